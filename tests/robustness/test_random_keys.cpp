/*
 * Types seeded random keys into the cells of two screens and checks after a burst that the text
 * still obeys the cell's typing rule. The seed fixes the whole sequence of cells and keys, so a
 * failing row can be replayed. Cells are not cleared between steps, so later bursts land on text
 * that earlier ones left behind.
 */
#include "calculation/form5.h"
#include "setup/form4.h"
#include "support/fixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>

// Whatever the keys, a filtered cell only ever holds what the typing rules allow.
namespace {

// Digits, with single points between them, never a point first: what the numeric rule lets through,
// visit after visit.
const QRegularExpression kNumeric(QStringLiteral("^([0-9]+\\.?)*$"));
// Empty passes too, since a backspace may clear the cell.
const QRegularExpression kOneDigit(QStringLiteral("^[0-9]?$"));

// Points and backspaces are repeated and so drawn more often: 4 and 2 of the 27 keys, against 1
// for a given digit.
const QString kKeys = QStringLiteral("0123456789....,-+eE a\b\b\r\tñé");

QChar randomKey(QRandomGenerator &rng)
{
    // The bound is exclusive, so the index stays inside the string.
    return kKeys[int(rng.bounded(kKeys.size()))];
}

} // namespace

class TestRandomKeys : public QObject {
    Q_OBJECT
private slots:
    void contaminantCells_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void contaminantCells()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        Fixture f;
        f.store.NumTareas = 1;
        f.store.NumContaminantes(1) = 6;
        auto &form = f.open<Form4>(ScreenId::Form4);
        pick(form.Combo1, QStringLiteral("1"));
        for (int step = 0; step < 3000; ++step) {
            // Rows run from 0 to 5, matching the six contaminants set above.
            const int row = int(rng.bounded(6));
            const int column = int(rng.bounded(Form4::kColumns));
            TextBox &box = form.cell(row, column);
            const int burst = 1 + int(rng.bounded(6));
            for (int k = 0; k < burst; ++k)
                type(box, QString(randomKey(rng)));
            // Columns not named in this chain receive keys but are not checked.
            if (column == Form4::kED || column == Form4::kEC)
                QVERIFY2(kNumeric.match(box.text).hasMatch(), qPrintable(box.text));
            else if (column == Form4::kAdd)
                QVERIFY2(kOneDigit.match(box.text).hasMatch(), qPrintable(box.text));
            else if (column == Form4::kNo)
                QCOMPARE(box.text, QString::number(row + 1));
        }
        VERIFY_DIALOGS(f);
    }

    void calculationGrid_data() { contaminantCells_data(); }
    void calculationGrid()
    {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        Fixture f;
        f.store.NumJornadas = 1;
        f.store.NumTareas = 2;
        f.store.Muestras30(1, 1) = 4;
        f.store.Muestras15(1, 2) = 3;
        f.store.NumContaminantes(1) = 4;
        f.store.NumContaminantes(2) = 3;
        f.store.NombreContaminante(1, 1) = QStringLiteral("Tolueno");
        auto &form = f.open<Form5>(ScreenId::Form5);
        f.choose(QStringLiteral("introprimero"));
        QStringList locked;
        // Editable boxes get an empty entry, so that a position in the list stays the box index.
        for (int i = 0; i < 324; ++i)
            locked << (form.Text1[i].locked ? form.Text1[i].text : QString());
        for (int step = 0; step < 3000; ++step) {
            const int index = int(rng.bounded(324));
            TextBox &box = form.Text1[index];
            const int burst = 1 + int(rng.bounded(6));
            for (int k = 0; k < burst; ++k)
                type(box, QString(randomKey(rng)));
            // A locked box must still show its text from before the first key.
            if (box.locked)
                QCOMPARE(box.text, locked[index]);
            else
                QVERIFY2(kNumeric.match(box.text).hasMatch(), qPrintable(box.text));
        }
        VERIFY_DIALOGS(f);
    }
};

QTEST_GUILESS_MAIN(TestRandomKeys)
#include "test_random_keys.moc"
