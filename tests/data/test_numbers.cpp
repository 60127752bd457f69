/*
 * Pins down how text becomes a number and how a number becomes text or a 16-bit integer. Qt Test
 * runs a slot such as parse_data first to fill a table, then runs parse once per row, fetching the
 * columns by name and type. The whole class runs while its locale member is alive, so the points
 * in the expected texts show that the conversions do not follow the locale. The writing functions
 * are also fed back through num::parse, which ties the two directions together.
 */
#include "data/numbers.h"
#include "support/commalocale.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test, when the object and its locale member already
    // exist.
    void initTestCase() { VERIFY_COMMA_DECIMALS(); }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        // A blank is skipped, but another foreign character ends the number: the 1 and the 2.5
        // join into 12.5, and the x stops the reading.
        QTest::newRow("blanks inside are ignored") << " 1 2.5x" << 12.5;
        QTest::newRow("point first") << ".46" << 0.46;
        QTest::newRow("point last") << "12." << 12.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("negative") << "-3.5" << -3.5;
        QTest::newRow("negative point first") << "-.5" << -0.5;
        QTest::newRow("comma stops") << "0,5" << 0.0;
        QTest::newRow("exponent") << "1e-05" << 1e-05;
        QTest::newRow("exponent plus") << "1E+15" << 1e15;
        // An exponent letter with no digits behind it is dropped and the 3 before it still counts.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("second point stops") << "2.5.3" << 2.5;
        // Too large for a double gives 0, not infinity. The limit is near 1.8e308, which both 400
        // nines and 1e400 exceed.
        QTest::newRow("400 digits") << QString(400, u'9') << 0.0;
        QTest::newRow("huge exponent") << "1e400" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("fifteen digits") << "0.333333333333333" << 0.333333333333333;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(num::parse(text), value);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A whole part of 0 is left out, as are trailing zeros, but the point stays, even when it
        // is all that remains.
        QTest::newRow("below one") << 0.456 << ".46";
        QTest::newRow("whole") << 12.0 << "12.";
        QTest::newRow("one decimal") << 12.5 << "12.5";
        QTest::newRow("zero") << 0.0 << ".";
        QTest::newRow("rounds to zero") << 0.004 << ".";
        QTest::newRow("half up at 0.125") << 0.125 << ".13";
        // The double nearest to 2.675 lies slightly below it, so rounding the exact binary value
        // would give 2.67. The expected 2.68 asks for rounding by the decimal digits, and 1.005 is
        // the same case.
        QTest::newRow("binary below half 2.675") << 2.675 << "2.68";
        QTest::newRow("binary below half 1.005") << 1.005 << "1.01";
        QTest::newRow("carry to a new digit") << 9.999 << "10.";
        QTest::newRow("carry into the point") << 0.995 << "1.";
        QTest::newRow("negative") << -1.234 << "-1.23";
        // The sign must go when no digit is left, so this gives "." and not "-.".
        QTest::newRow("negative rounds to zero") << -0.004 << ".";
        QTest::newRow("large") << 123456.789 << "123456.79";
        QTest::newRow("tiny") << 1e-10 << ".";
        QTest::newRow("0.1 + 0.2") << (0.1 + 0.2) << ".3";
        QTest::newRow("exactly 0.005") << 0.005 << ".01";
    }
    void twoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(num::twoDecimals(value), text);
        // Rounding may move a value by up to 0.005, as from 0.125 to .13; the extra 1e-12 absorbs
        // binary error.
        if (std::fabs(value) < 1e6) // what "#.##" writes, the parse reads back to two decimals
            QVERIFY(std::fabs(num::parse(text) - value) <= 0.005 + 1e-12);
    }

    void plain_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("thousandth") << 0.001 << "0.001";
        QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("small exponent") << 1e-05 << "1e-05";
        QTest::newRow("large exponent") << 1e15 << "1e+15";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -2.25 << "-2.25";
        // The sum is stored as about 0.30000000000000004. Fifteen significant digits hide that
        // tail.
        QTest::newRow("0.1 + 0.2") << (0.1 + 0.2) << "0.3";
        // Infinity and NaN have no text form here; the empty text would be parsed as 0.
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void plain()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(num::plain(value), text);
    }

    void plainRoundTrip_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("0.25") << 0.25;
        QTest::newRow("cube root") << std::cbrt(0.48);
        QTest::newRow("1e-300") << 1e-300;
        QTest::newRow("1.7e308") << 1.7e308;
    }
    void plainRoundTrip()
    {
        QFETCH(double, value);
        const QString text = num::plain(value);
        // Texts are compared, not doubles: fifteen digits cannot hold the full cube root, so the
        // parsed value may differ slightly, yet writing it again must give the same text.
        QCOMPARE(num::plain(num::parse(text)), text);
    }

    void toInt16_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
        QTest::newRow("half to even down") << 2.5 << 2;
        QTest::newRow("half to even up") << 3.5 << 4;
        QTest::newRow("nearest") << 29.6 << 30;
        // Out-of-range values stop at the 16-bit limits instead of wrapping round.
        QTest::newRow("saturates") << 1e9 << 32767;
        QTest::newRow("saturates low") << -1e9 << -32768;
    }
    void toInt16()
    {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(int(num::toInt16(value)), result);
    }

private:
    const CommaLocale spanish; // every case under comma decimals
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
