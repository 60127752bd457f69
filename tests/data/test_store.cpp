/*
 * Checks that a new Store is empty and that its accessors, which count from 1, reach separate
 * elements. The accessors can be assigned to, so a test writes through a call and reads back with
 * the same call.
 */
#include "data/store.h"

#include <QTest>

class TestStore : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        Store s;
        QCOMPARE(s.NumJornadas, qint16(0));
        QCOMPARE(s.NumTareas, qint16(0));
        for (int i = 1; i <= kCompanyFields; ++i)
            QVERIFY(s.DatosEmpresa(i).isEmpty());
        QCOMPARE(s.HorasExposicion(3, 3), 0.0);
        QCOMPARE(s.MediaGeometricaAditiva(3, 3, 6), 0.0);
        QVERIFY(s.CalculosDia3(401).isEmpty());
        QVERIFY(s.TablaResultados(18, 9).isEmpty());
    }

    // Neighbouring indices must be distinct elements, last index fastest, as the file expects.
    void indicesAreOneBasedAndDistinct()
    {
        Store s;
        // With six columns these are elements 6 and 7. A row length one too short would put both
        // on element 6, and the second write would overwrite the first.
        s.VLAED(1, 6) = 1;
        s.VLAED(2, 1) = 2;
        s.MediaGeometrica(1, 1, 6) = 3;
        s.MediaGeometrica(1, 2, 1) = 4;
        s.TablaResultados(1, 9) = QStringLiteral("a");
        s.TablaResultados(2, 1) = QStringLiteral("b");
        QCOMPARE(s.VLAED(1, 6), 1.0);
        QCOMPARE(s.VLAED(2, 1), 2.0);
        QCOMPARE(s.MediaGeometrica(1, 1, 6), 3.0);
        QCOMPARE(s.MediaGeometrica(1, 2, 1), 4.0);
        QCOMPARE(s.TablaResultados(1, 9), QStringLiteral("a"));
        QCOMPARE(s.TablaResultados(2, 1), QStringLiteral("b"));
        // A snapshot chosen by day number and the accessor named after that day share the same
        // storage.
        s.snapshot(2)(401) = QStringLiteral("SI");
        QCOMPARE(s.CalculosDia2(401), QStringLiteral("SI"));
        // Six rows per block: (3, 6) is 2 * 6 + 6 = 18.
        QCOMPARE(globalRow(3, 6), 18);
        QCOMPARE(globalRow(2, 1), 7);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
