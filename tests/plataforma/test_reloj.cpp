// SPDX-FileCopyrightText: 2026 Los autores de Las Daziva za Zurov
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick and the pause.
#include "reloj.h"

#include <QtTest>
#include <limits>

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
    void sinPausaConCeroOMenos_data() {
        QTest::addColumn<int>("ms");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("-5") << -5;
        QTest::newRow("el menor int") << std::numeric_limits<int>::min();
    }
    // A thousand of them and the tick barely moves: a pause of even 1 ms each would add up to
    // a second, far more than a busy machine steals from a loop that does nothing.
    void sinPausaConCeroOMenos() {
        QFETCH(int, ms);
        const std::uint32_t antes = GetTickCount();
        for (int i = 0; i < 1000; ++i)
            Sleep(ms);
        const std::uint32_t pasado = GetTickCount() - antes;
        QVERIFY2(pasado < 250u,
                 qPrintable(QString("1000 × Sleep(%1) tardaron %2 ms").arg(ms).arg(pasado)));
    }
};

QTEST_GUILESS_MAIN(PruebaReloj)
#include "test_reloj.moc"
