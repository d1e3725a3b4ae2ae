# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the newest entry of the Debian changelog and the newest release
# of the metainfo name VERSION, the version of project().
# cmake -DVERSION=… -DCHANGELOG=… -DMETAINFO=… -P version.cmake

file(STRINGS ${CHANGELOG} primera LIMIT_COUNT 1)
# "paquete (epoch:version-revision) distribución; urgency=…": the version
# without an epoch or a Debian revision.
if(NOT primera MATCHES "^[a-z0-9.+-]+ \\(([0-9]+:)?([^ )-]+)(-[^ )]+)?\\) ")
  message(FATAL_ERROR "${CHANGELOG}: no version in its first line: ${primera}")
endif()
set(de_debian ${CMAKE_MATCH_2})

file(READ ${METAINFO} metainfo)
# Releases are listed newest first.
if(NOT metainfo MATCHES "<release[^>]* version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO}: no <release version=…>")
endif()
set(de_metainfo ${CMAKE_MATCH_1})

set(fallos "")
if(NOT de_debian STREQUAL VERSION)
  string(APPEND fallos "debian/changelog names ${de_debian}; ")
endif()
if(NOT de_metainfo STREQUAL VERSION)
  string(APPEND fallos "the metainfo's newest release is ${de_metainfo}; ")
endif()
if(fallos)
  message(FATAL_ERROR "project() says ${VERSION}, but ${fallos}")
endif()
message(STATUS "version ${VERSION} in project(), debian/changelog and the metainfo")
