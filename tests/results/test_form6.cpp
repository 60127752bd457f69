/*
 * Checks the table of final results by filling a store, opening Form6 through the Fixture and
 * calling its click handler or menu entries directly, without any real window. Data goes from the
 * store's result table into the cells when Command1 is clicked; the same click works out the
 * geometric mean of the three workday indices and writes it back into column 6 of the store. Store
 * columns count from 1 and form cells from 0, so store column 6 is cell 5. The table has six rows
 * per task, and a row is shown only for a planned contaminant. The last test follows the mean into
 * the saved file and watches which file name the dialog offers.
 */
#include "data/store.h"
#include "results/form6.h"
#include "storage/evaluationfile.h"
#include "support/fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Stands in a cell for an empty value and for a mean that cannot be formed; it is display text and
// is not written to the mean's column in the store.
const QString kNoValue = QStringLiteral("----");

// Includes hidden cells, so comparing two lists also notices changes in rows that are not on show.
QStringList cellTexts(Form6 &form)
{
    QStringList texts;
    for (auto &[index, box] : form.Text1)
        texts << box.text;
    return texts;
}

// Fully hidden rows are left out. A row with 8 of its 9 cells showing is listed as a negative
// number, for example -4, and since rows start at 1 this cannot be mistaken for a real row.
QList<int> visibleRows(Form6 &form)
{
    QList<int> rows;
    for (int row = 1; row <= Form6::kRows; ++row) {
        int shown = 0;
        for (int c = 0; c < Form6::kColumns; ++c)
            shown += form.cell(row, c).visible ? 1 : 0;
        if (shown != 0)
            rows << (shown == Form6::kColumns ? row : -row); // a partly shown row fails the comparison
    }
    return rows;
}

} // namespace

// Each test and each data row creates its own Fixture, so nothing placed in the store carries over
// to the next.
class TestForm6 : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheTableHidden()
    {
        Fixture f;
        f.store.NumTareas = 3;
        // Given a value so that the test can tell that opening alone does not fill the table: the
        // name cell must still be empty below.
        f.store.TablaResultados(1, 2) = QStringLiteral("Tolueno");
        Form6 &form = f.open<Form6>(ScreenId::Form6);
        QVERIFY(form.Command1.visible);
        QCOMPARE(form.Command1.caption, QStringLiteral("RESULTADOS FINALES :    VALIDAR"));
        QCOMPARE(form.Command1.geometry, Rect({2160, 120, 7575, 375}));
        QVERIFY(!form.Label3.visible && !form.Label5.visible && !form.Label6.visible);
        QCOMPARE(form.Label3.caption, QStringLiteral("Primera Jornada"));
        QCOMPARE(form.Label5.caption, QStringLiteral("Segunda  Jornada"));
        QCOMPARE(form.Label6.caption, QStringLiteral("Tercera  Jornada"));
        QCOMPARE(form.Label6.geometry, Rect({600, 5520, 1455, 255}));
        QStringList headers;
        for (auto &[index, header] : form.Label4) {
            QVERIFY(!header.visible);
            headers << header.caption;
        }
        // The captions are compared as a list, so their order by index is checked along with the
        // wording.
        QCOMPARE(headers,
                 QStringList({"Nº", "Nombre del contaminante", "I1", "I2", "I3", "IG", "P1", "P2", "P3"}));
        for (auto &[index, box] : form.Text1) {
            QVERIFY(!box.visible);
            QVERIFY(box.readOnly);
            const int row = index / Form6::kColumns + 1;
            const int column = index % Form6::kColumns;
            // The first column numbers the contaminants within their task. Index 54 is row 54 / 9
            // + 1 = 7, the first of task 2, and shows (7 - 1) % 6 + 1 = 1 again.
            QCOMPARE(box.text, column == 0 ? QString::number((row - 1) % 6 + 1) : QString());
        }
        QCOMPARE(form.cell(14, 1).geometry, Rect({2640, 5880, 2055, 285}));
        QCOMPARE(form.cell(12, 8).geometry, Rect({9120, 5040, 615, 285}));
        QCOMPARE(int(form.cell(3, 1).align), int(Align::Left));
        QCOMPARE(int(form.cell(3, 2).align), int(Align::Center));
    }

    void geometricMeanOfTheThreeWorkdays_data()
    {
        QTest::addColumn<QString>("i1");
        QTest::addColumn<QString>("i2");
        QTest::addColumn<QString>("i3");
        // Kept apart from the stored value because they differ when there is no mean: the cell
        // then shows "----" while the store keeps its earlier "9.9".
        QTest::addColumn<QString>("shown");  // in the "IG" cell
        QTest::addColumn<QString>("stored"); // in column 6, which held "9.9"
        // The product is 8 and its cube root 2, printed without decimals.
        QTest::newRow("2 x 4 x 1 gives 2") << "2"
                                           << "4"
                                           << "1"
                                           << "2"
                                           << "2";
        QTest::newRow("1.2, 0.8, 0.5") << "1.2"
                                       << "0.8"
                                       << "0.5"
                                       << "0.782973528233773"
                                       << "0.782973528233773";
        QTest::newRow("small indices") << "0.001"
                                       << "0.008"
                                       << "0.027"
                                       << "0.006"
                                       << "0.006";
        // An index that is empty, zero or negative rules out a geometric mean, so this case and
        // the next three expect no new value.
        QTest::newRow("empty I1") << ""
                                  << "4"
                                  << "1" << kNoValue << "9.9";
        QTest::newRow("I2 0") << "0.5"
                              << "0"
                              << "1" << kNoValue << "9.9";
        QTest::newRow("empty I3: third workday not concluded") << "2"
                                                               << "4"
                                                               << "" << kNoValue << "9.9";
        QTest::newRow("negative I3") << "2"
                                     << "4"
                                     << "-1" << kNoValue << "9.9";
        // The product leaves the range of a double; the mean does not.
        QTest::newRow("three huge indices") << "1e200"
                                            << "1e200"
                                            << "1e200"
                                            << "1e+200"
                                            << "1e+200";
        QTest::newRow("three tiny indices") << "1e-200"
                                            << "2e-200"
                                            << "4e-200"
                                            << "2e-200"
                                            << "2e-200";
        // Three equal values must give themselves back, even at the upper end of the range; the
        // text is rounded to 15 significant digits.
        QTest::newRow("largest doubles") << "1.7976931348623157e308"
                                         << "1.7976931348623157e308"
                                         << "1.7976931348623157e308"
                                         << "1.79769313486232e+308"
                                         << "1.79769313486232e+308";
        // "5e-324" is read as the smallest positive double, and 15 digits of that same number are
        // 4.94065645841247e-324, so the texts differ though the value does not.
        QTest::newRow("smallest doubles") << "5e-324"
                                          << "5e-324"
                                          << "5e-324"
                                          << "4.94065645841247e-324"
                                          << "4.94065645841247e-324";
    }
    void geometricMeanOfTheThreeWorkdays()
    {
        QFETCH(QString, i1);
        QFETCH(QString, i2);
        QFETCH(QString, i3);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        Fixture f;
        f.store.NumTareas = 2;
        f.store.NumContaminantes(2) = 2;
        // Six rows belong to task 1, so the second contaminant of task 2 is row 8.
        const int row = globalRow(2, 2);
        // "Nº?" must not reach the screen, as the first cell keeps its own number. "9.9" is an old
        // mean that is either replaced or left alone, and the final empty text must show as
        // "----".
        const QStringList table = {"Nº?", "Benceno", i1, i2, i3, "9.9", "5", "0.1", ""};
        for (int c = 1; c <= kResultColumns; ++c)
            f.store.TablaResultados(row, c) = table[c - 1];
        Form6 &form = f.open<Form6>(ScreenId::Form6);
        form.Command1_Click();

        QCOMPARE(form.cell(row, Form6::kIG).text, shown);
        QCOMPARE(f.store.TablaResultados(row, 6), stored);
        const QStringList expected = {
            "2",   "Benceno", i1.isEmpty() ? kNoValue : i1, i2, i3.isEmpty() ? kNoValue : i3, shown, "5",
            "0.1", kNoValue};
        for (int c = 0; c < Form6::kColumns; ++c)
            QCOMPARE(form.cell(row, c).text, expected[c]);

        // A second click must change nothing: the mean is formed again from the stored indices,
        // and neither the "----" on display nor the earlier mean may feed into it.
        const QStringList first = cellTexts(form);
        form.Command1_Click();
        QCOMPARE(cellTexts(form), first);
        QCOMPARE(f.store.TablaResultados(row, 6), stored);
        VERIFY_DIALOGS(f);
    }

    void rowsShownPerTask_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("captions"); // Label3, Label5, Label6
        // The captions string has one letter for each of the three labels in task order, "y" for
        // visible and "n" for hidden.
        QTest::newRow("one task with three") << 1 << QList<int>{3, 0, 0} << QList<int>{1, 2, 3} << "ynn";
        QTest::newRow("two tasks with 6 and 2")
            << 2 << QList<int>{6, 2, 5} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << "yyn";
        // A task without contaminants has no rows but still gets its caption, and task 3 starts at
        // row 13 whatever the earlier counts are.
        QTest::newRow("three tasks, one without contaminants")
            << 3 << QList<int>{1, 0, 6} << QList<int>{1, 13, 14, 15, 16, 17, 18} << "yyy";
        // The counts are filled in although no task is planned, so the number of tasks alone must
        // keep the rows hidden.
        QTest::newRow("no plan") << 0 << QList<int>{6, 6, 6} << QList<int>{} << "nnn";
    }
    void rowsShownPerTask()
    {
        QFETCH(int, tasks);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, rows);
        QFETCH(QString, captions);
        Fixture f;
        f.store.NumTareas = qint16(tasks);
        // Sets the count for tasks beyond the plan too, such as the 5 in the two-task case, which
        // must not make any row visible.
        for (int t = 1; t <= kTasks; ++t)
            f.store.NumContaminantes(t) = qint16(counts[t - 1]);
        Form6 &form = f.open<Form6>(ScreenId::Form6);
        form.Command1_Click();
        QCOMPARE(visibleRows(form), rows);
        const QString shown = QString(form.Label3.visible ? "y" : "n") + (form.Label5.visible ? "y" : "n") +
                              (form.Label6.visible ? "y" : "n");
        QCOMPARE(shown, captions);
        // The headers appear with the click even when there is no task and so no row beneath them.
        for (auto &[index, header] : form.Label4)
            QVERIFY(header.visible);
        // Every cell but "Nº" of an empty store shows "----", shown or not.
        for (int row = 1; row <= Form6::kRows; ++row) {
            for (int c = 1; c < Form6::kColumns; ++c)
                QCOMPARE(form.cell(row, c).text, kNoValue);
        }
        QCOMPARE(form.cell(18, 0).text, QStringLiteral("6"));
    }

    void savesTheEvaluationFromItsMenu()
    {
        Fixture f;
        f.store.DatosEmpresa(1) = QStringLiteral("Talleres Norte");
        f.store.TablaResultados(1, 3) = QStringLiteral("2");
        f.store.TablaResultados(1, 4) = QStringLiteral("4");
        f.store.TablaResultados(1, 5) = QStringLiteral("1");
        Form6 &form = f.open<Form6>(ScreenId::Form6);
        // The click has to come before saving, because it is what puts the mean of 2, 4 and 1 into
        // the store.
        form.Command1_Click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("e.doc"));
        // No file name stands for a cancelled dialog, after which nothing may have been written.
        f.dialogs.expectFile(std::nullopt);
        f.choose(QStringLiteral("guardararchivo"));
        QVERIFY(!QFile::exists(path));
        f.dialogs.expectFile(path);
        f.dialogs.expectQuestion(QStringLiteral("El archivo no existe. ¿Desea crearlo?"), Answer::Yes);
        f.choose(QStringLiteral("guardararchivo"));
        VERIFY_DIALOGS(f);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, encodeEvaluation(f.store).bytes);
        // The four lines are columns 3 to 6 of row 1: the three indices and their mean, the cube
        // root of 8.
        QVERIFY(bytes.contains("\r\n\"2\"\r\n\"4\"\r\n\"1\"\r\n\"2\"\r\n")); // the mean is saved with its row

        // The dialog starts with the name confirmed last on this screen, and a cancel keeps it.
        f.dialogs.expectFile(std::nullopt);
        f.choose(QStringLiteral("guardararchivo"));
        f.dialogs.expectFile(path);
        f.choose(QStringLiteral("guardararchivo"));
        VERIFY_DIALOGS(f);
        // The dialogs are recorded in order: 0 was cancelled and 1 confirmed the path, so 2 and 3
        // start with it, although 2 was cancelled as well.
        QCOMPARE(f.dialogs.fileDialogs.front().fileName, QString());
        QCOMPARE(f.dialogs.fileDialogs[2].fileName, path);
        QCOMPARE(f.dialogs.fileDialogs[3].fileName, path);
        // A new visit of the screen starts with an empty name.
        f.choose(QStringLiteral("calculos"));
        f.choose(QStringLiteral("resultadosfinales"));
        f.dialogs.expectFile(std::nullopt);
        f.choose(QStringLiteral("guardararchivo"));
        QCOMPARE(f.dialogs.fileDialogs.back().fileName, QString());
        VERIFY_DIALOGS(f);
    }
};

// No QApplication is created, which is enough because the controls of Form6 are read here as plain
// values such as text, visible and geometry.
QTEST_GUILESS_MAIN(TestForm6)
#include "test_form6.moc"
