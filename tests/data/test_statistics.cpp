/*
 * Checks the statistics of a series of up to six samples and the percentage classes derived from a
 * ratio and a geometric standard deviation (gsd). CalculaMMP uses the samples up to the first one
 * that is not positive, writes their geometric mean and gsd into the store at the three given
 * indices, and returns the mean multiplied by a factor for three or more samples. ProbSuperacion
 * needs no store. The expected figures are mostly built from the formulas, so a row also shows how
 * its result arises.
 */
#include "data/statistics.h"
#include "data/store.h"

#include <QTest>

#include <cmath>

// The test table carries its cells as Qt metatypes, so addColumn and QFETCH need this for Samples.
Q_DECLARE_METATYPE(Samples)

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void mmp_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("mg");
        QTest::addColumn<double>("gsd");
        QTest::addColumn<double>("mmp");
        // For 1 and 4 the logarithms lie ln 2 either side of their mean ln 2. The squares add up
        // to 2 ln²2, the divisor n-1 is 1, and the gsd is about 2.67.
        const double gsd14 = std::exp(std::sqrt(2.0) * std::log(2.0));
        QTest::newRow("three samples take the factor")
            << Samples{1, 2, 4, 0, 0, 0} << 3 << 2.0 << 2.0 << 2.0 * 0.7969 * std::exp(0.1964 * 2.0);
        QTest::newRow("two samples, no factor") << Samples{1, 4, 0, 0, 0, 0} << 2 << 2.0 << gsd14 << 2.0;
        // Only 2 and 8 count; the 5 behind the gap would change both mean and gsd. Their ratio is
        // 4, as for 1 and 4, hence the same gsd.
        QTest::newRow("samples after a 0 are ignored")
            << Samples{2, 8, 0, 5, 0, 0} << 2 << 4.0 << std::exp(std::sqrt(2.0) * std::log(2.0)) << 4.0;
        // Equal samples have a gsd of 1, and the six-sample factor would be 0.7477 * exp(0.251),
        // about 0.96. It is held at 1, so the result is not below the mean.
        QTest::newRow("factor below 1 is raised") << Samples{1, 1, 1, 1, 1, 1} << 6 << 1.0 << 1.0 << 1.0;
        // With one sample n-1 is 0, so the gsd cannot come from the formula and is set to 1.
        QTest::newRow("one sample: gsd 1") << Samples{7, 0, 0, 0, 0, 0} << 1 << 7.0 << 1.0 << 7.0;
        QTest::newRow("negative ends the series")
            << Samples{3, 12, -1, 5, 0, 0} << 2 << 6.0 << std::exp(std::sqrt(2.0) * std::log(2.0)) << 6.0;
        // Four samples with a known spread: ln values 0, ln2, ln4, ln8 -> m = 1.5 ln2.
        const double s4 = std::sqrt((2.25 + 0.25 + 0.25 + 2.25) / 3.0) * std::log(2.0);
        QTest::newRow("four samples, n-1 divisor")
            << Samples{1, 2, 4, 8, 0, 0} << 4 << std::pow(2.0, 1.5) << std::exp(s4)
            << std::pow(2.0, 1.5) * 0.763 * std::exp(0.228 * std::exp(s4));
        // In units of ln 2 the samples are 0 to 4 with mean 2; the squared distances 4, 1, 0, 1, 4
        // add up to 10, divided by n-1 = 4.
        const double s5 = std::sqrt(10.0 / 4.0) * std::log(2.0);
        QTest::newRow("five samples") << Samples{1, 2, 4, 8, 16, 0} << 5 << 4.0 << std::exp(s5)
                                      << 4.0 * 0.7593 * std::exp(0.2393 * std::exp(s5));
        // Here the units run from 0 to 5 with mean 2.5, the squares add up to 17.5 and the divisor
        // is 5.
        const double s6 = std::sqrt(17.5 / 5.0) * std::log(2.0);
        QTest::newRow("six samples") << Samples{1, 2, 4, 8, 16, 32} << 6 << std::pow(2.0, 2.5) << std::exp(s6)
                                     << std::pow(2.0, 2.5) * 0.7477 * std::exp(0.251 * std::exp(s6));
    }
    void mmp()
    {
        QFETCH(Samples, samples);
        QFETCH(int, count);
        QFETCH(double, mg);
        QFETCH(double, gsd);
        QFETCH(double, mmp);
        Store store;
        const double result = CalculaMMP(store, samples, 2, 3, 4);
        QCOMPARE(seriesStatistics(samples).count, count);
        QVERIFY(qFuzzyCompare(result, mmp));
        QVERIFY(qFuzzyCompare(store.MediaGeometrica(2, 3, 4), mg));
        QVERIFY(qFuzzyCompare(store.DesviacionGeometrica(2, 3, 4), gsd));
        QCOMPARE(store.MediaGeometrica(1, 1, 1), 0.0); // nothing else written
    }

    void oneSampleIsItsOwnMean_data()
    {
        QTest::addColumn<double>("sample");
        QTest::newRow("7") << 7.0; // e^(ln 7) is 6.9999999999999991
        QTest::newRow("0.3") << 0.3;
        // Near the ends of the double range a detour through logarithm and exponential loses
        // digits, so these rows need the sample itself to come back.
        QTest::newRow("tiny") << 1e-300;
        QTest::newRow("huge") << 1.7976931348623157e308;
    }
    void oneSampleIsItsOwnMean()
    {
        QFETCH(double, sample);
        // QCOMPARE would take two doubles within 12 digits as equal.
        const auto exact = [](double x) { return QByteArray::number(x, 'g', 17); };
        Store store;
        // Seventeen significant digits tell any two doubles apart, so equal texts here mean equal
        // values.
        QCOMPARE(exact(CalculaMMP(store, Samples{sample, 0, 0, 0, 0, 0}, 1, 2, 3)), exact(sample));
        QCOMPARE(exact(store.MediaGeometrica(1, 2, 3)), exact(sample));
        QCOMPARE(store.DesviacionGeometrica(1, 2, 3), 1.0);
    }

    void noSampleKeepsEarlierStatistics()
    {
        Store store;
        store.MediaGeometrica(1, 2, 3) = 5.5;
        store.DesviacionGeometrica(1, 2, 3) = 1.5;
        // The leading 0 ends the series before it starts, although two 4s follow. The result is 0,
        // and the values set above must survive.
        QCOMPARE(CalculaMMP(store, Samples{0, 4, 4, 0, 0, 0}, 1, 2, 3), 0.0);
        QCOMPARE(store.MediaGeometrica(1, 2, 3), 5.5);
        QCOMPARE(store.DesviacionGeometrica(1, 2, 3), 1.5);
    }

    void probability_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("gsd");
        QTest::addColumn<double>("percent");
        QTest::newRow("ratio 0") << 0.0 << 2.0 << 0.0;
        QTest::newRow("negative ratio") << -3.0 << 0.5 << 0.0;
        // At ratio 10 a wider spread gives a higher percentage: gsd 1.5 gives 0.001, 2 gives 0.1,
        // 2.5 gives 1 and 3.5 gives 5.
        QTest::newRow("ratio 10, gsd 2: third threshold") << 10.0 << 2.0 << 0.1;
        QTest::newRow("ratio 10, gsd 1.5") << 10.0 << 1.5 << 0.001;
        QTest::newRow("ratio 100, gsd 3") << 100.0 << 3.0 << 0.01;
        QTest::newRow("ratio 3, gsd 3: none above") << 3.0 << 3.0 << 50.0;
        QTest::newRow("ratio 1, gsd 1") << 1.0 << 1.0 << 0.001;
        QTest::newRow("ratio 1, gsd 1.01") << 1.0 << 1.01 << 50.0;
        // Meeting a threshold is not enough, it has to be exceeded; this row therefore ends at 50,
        // as do the rows that pass none.
        QTest::newRow("equal threshold does not select") << 1.0 << 1.0026 << 50.0;
        QTest::newRow("fourth class") << 10.0 << 2.5 << 1.0;
        QTest::newRow("fifth class") << 10.0 << 3.5 << 5.0;
    }
    void probability()
    {
        QFETCH(double, ratio);
        QFETCH(double, gsd);
        QFETCH(double, percent);
        QCOMPARE(ProbSuperacion(ratio, gsd), percent);
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
