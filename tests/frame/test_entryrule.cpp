/*
 * Feeds scripted key presses to NumericEntryRule and compares the text that results. The rule
 * decides on each key from its own counts of digits and points for the current cell, without
 * seeing the text; run() plays the part of the cells and carries out its answer. A change of cell
 * reaches the rule with the next key, and it restarts the counts.
 */
#include "frame/entryrule.h"

#include <QTest>

// Keys are written as text; "\b" is Backspace and "|n" moves to cell n.
struct Cell {
    QString text;
};

// Returns the text of cell 1 alone, so keys sent to another cell matter only through their effect
// on the rule.
static QString run(NumericEntryRule &rule, std::map<int, Cell> &cells, const QString &keys)
{
    int cell = 1;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'|') {
            // The increment also consumes the digit, so a '|' in a script must be followed by one.
            // The rule is not told of the move here.
            cell = keys[++i].digitValue();
            continue;
        }
        const int code = keys[i] == u'\b' ? kBackspace : keys[i].unicode();
        switch (rule.key(cell, code)) {
        case KeyAction::Cancel:
            break;
        case KeyAction::EmptyPass:
            // Backspace clears the whole cell, not just its last character.
            cells[cell].text.clear();
            break;
        case KeyAction::Pass:
            cells[cell].text.append(QChar(code));
            break;
        }
    }
    return cells[1].text;
}

class TestEntryRule : public QObject {
    Q_OBJECT
private slots:
    void sequences_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("digits and a point") << ""
                                            << "1.5"
                                            << "1.5";
        QTest::newRow("point first refused") << ""
                                             << ".5"
                                             << "5";
        QTest::newRow("second point refused") << ""
                                              << "1.2."
                                              << "1.2";
        QTest::newRow("backspace empties the cell") << "12.5"
                                                    << "\b"
                                                    << "";
        // Backspace resets the counts as well, so the next point has no digit before it and is
        // refused while the 3 is accepted.
        QTest::newRow("point after backspace refused") << ""
                                                       << "12.5\b.3"
                                                       << "3";
        QTest::newRow("letters, blank, minus, comma refused") << ""
                                                              << "a-, 7"
                                                              << "7";
        // The 2.5 was not typed, so the rule has counted no digit and refuses the point.
        QTest::newRow("written text leaves the counters") << "2.5"
                                                          << "."
                                                          << "2.5";
        // The typed 1 permits a point although the text already holds one, because only typed
        // points are counted.
        QTest::newRow("one point per visit") << "2.5"
                                             << "1."
                                             << "2.51.";
        // Cell 1 gets 1, cell 2 gets 3, and back in cell 1 the count starts from zero, so the
        // point is refused.
        QTest::newRow("another cell restarts the counters") << ""
                                                            << "1|23|1."
                                                            << "1";
        QTest::newRow("coming back allows a point after a digit") << ""
                                                                  << "1.|21|11."
                                                                  << "1.1.";
    }
    void sequences()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        NumericEntryRule rule;
        std::map<int, Cell> cells;
        cells[1].text = start;
        // Names the current cell before the first key, as if the user had just entered it.
        rule.noteCell(1);
        QCOMPARE(run(rule, cells, keys), result);
    }

    void countersSaturate()
    {
        NumericEntryRule rule;
        // 40000 digits exceed the largest qint16. A wrapped count would be negative and the point
        // below could be refused as if no digit had been typed.
        for (int i = 0; i < 40000; ++i)
            QCOMPARE(rule.key(3, '7'), KeyAction::Pass);
        QCOMPARE(rule.digits(), qint16(32767));
        QCOMPARE(rule.key(3, '.'), KeyAction::Pass);
        // The point count must still work when the digit count is at its limit.
        QCOMPARE(rule.key(3, '.'), KeyAction::Cancel);
    }
};

QTEST_GUILESS_MAIN(TestEntryRule)
#include "test_entryrule.moc"
