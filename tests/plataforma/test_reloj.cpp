// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick and the pause.
#include "reloj.h"

#include <QtTest>

class PruebaReloj : public QObject {
    Q_OBJECT
  private slots:
    void laPausaAvanzaElTic() {
        const std::uint32_t antes = GetTickCount();
        Sleep(30);
        const std::uint32_t despues = GetTickCount();
        // Unsigned difference: right across a wrap of the counter as well.
        QVERIFY(std::uint32_t(despues - antes) >= 30u);
        QVERIFY(std::uint32_t(despues - antes) < 60000u);
    }
    void sinPausaConCeroOMenos() {
        Sleep(0);
        Sleep(-5);
    }
};

QTEST_GUILESS_MAIN(PruebaReloj)
#include "test_reloj.moc"
