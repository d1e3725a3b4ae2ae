# SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every case of this folder is one that ctest runs (CMakeLists.txt), and every case ctest names
is here: a case missing from the list would never run, and nothing would say so."""

import os
import re
import unittest

CARPETA = os.path.dirname(os.path.abspath(__file__))


def casos(suite):
    for t in suite:
        if isinstance(t, unittest.TestSuite):
            yield from casos(t)
        elif not getattr(t, "lanzado_por_otro", False):
            yield t.id()


class Registro(unittest.TestCase):
    def test_cada_caso_en_ctest(self):
        with open(os.path.join(CARPETA, "CMakeLists.txt")) as f:
            en_ctest = re.findall(r"^\s*hanoi_prueba_e2e\(\w+ ([\w.]+)\)", f.read(), re.M)
        hallados = list(casos(unittest.defaultTestLoader.discover(CARPETA, "prueba_*.py", top_level_dir=CARPETA)))
        self.assertEqual([t for t in hallados if t.startswith("unittest.loader.")], [], "a case module does not load")
        self.assertEqual(sorted(hallados), sorted(set(en_ctest)))
        self.assertEqual(len(en_ctest), len(set(en_ctest)), "a case registered twice")
