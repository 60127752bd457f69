/*
 * Builds an evaluation file line by line, loads it through the menu and walks the real screens
 * from Form1 to Form6, comparing what their boxes show with what was put on each line. One Fixture
 * carries the store and the navigation all the way, so the steps depend on their order: the file
 * is loaded first, and each menu entry is chosen on the screen that the one before it opened. Some
 * screens show their saved values only after a further pick, click or menu entry.
 */
#include "calculation/form5.h"
#include "results/form6.h"
#include "setup/form2.h"
#include "setup/form3.h"
#include "setup/form4.h"
#include "support/fixture.h"

#include <QFile>
#include <QTemporaryDir>

// A file made by hand from the layout (one workday, one task of two contaminants, a concluded day 1)
// read through "Recuperar datos" shows again on every screen.
namespace {

QByteArray handMadeFile()
{
    QByteArrayList lines;
    for (int i = 1; i <= 1524; ++i) {
        const bool text = i <= 19 || i >= 160 || (i >= 52 && ((i - 52) % 6 == 0 || (i - 52) % 6 == 5));
        lines << (i <= 19 ? "\"---\"" : text ? "\"\"" : "0");
    }
    // Latin-1 in octal escapes, which end after three digits
    lines[0] = "\"Qu\355micas del Sur S.A.\"";
    lines[19] = "1"; // NumJornadas
    lines[20] = "1"; // NumTareas
    lines[21] = "8"; // HorasExposicion(1, 1)
    lines[22] = "1"; // Muestras30(1, 1)
    lines[23] = "1"; // Muestras15(1, 1)
    lines[48] = "2"; // NumContaminantes(1)
    const QByteArrayList agent1 = {"\"Tolueno\"", "192", "384", "30", "1", "\"mg/m3\""};
    const QByteArrayList agent2 = {"\"Xileno\"", "0.5", "0", "15", "0", "\"ppm\""};
    for (int j = 0; j < 6; ++j) {
        lines[51 + j] = agent1[j];
        lines[57 + j] = agent2[j];
    }
    const auto day1 = [&](int element, const QByteArray &text) { lines[160 + 3 * (element - 1) - 1] = text; };
    day1(2, "\"Tolueno antiguo\"");
    day1(8, "\"100.5\"");
    day1(15, "\".52\"");
    day1(397, "\"0.52\"");
    // The A after \315 shows why octal is used: a hexadecimal escape would take it as one more
    // digit.
    day1(399, "\"DEBE PROCEDERSE A LA VALORACI\323N DE DOS D\315AS M\301S\"");
    day1(401, "\"NO\"");
    lines[1363 + 9 * 0 + 1 - 1] = "\"Tolueno\"";
    lines[1363 + 9 * 0 + 2 - 1] = "\"0.52\"";
    lines[1363 + 9 * 0 + 6 - 1] = "\"0.1\"";
    for (int g = 1; g <= 18; ++g)
        lines[1363 + 9 * (g - 1) - 1] = "\"\"";
    return lines.join("\r\n") + "\r\n";
}

} // namespace

class TestRestoredScreens : public QObject {
    Q_OBJECT
private slots:
    void everyScreenShowsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("evaluacion.doc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(handMadeFile());
        file.close();

        Fixture f;
        f.navigation.start(ScreenId::Form1);
        f.choose(QStringLiteral("Nuevaempresa"));
        // Expected before the entry is chosen, because the file is asked for during that call.
        f.dialogs.expectFile(path);
        f.choose(QStringLiteral("recuperardatos"));
        VERIFY_DIALOGS(f);
        auto &company = f.current<Form2>();
        QCOMPARE(company.Text1[1].text, QStringLiteral("Químicas del Sur S.A."));
        QCOMPARE(company.Text1[19].text, QStringLiteral("---"));

        f.choose(QStringLiteral("datosiniciales"));
        auto &plan = f.current<Form3>();
        QStringList row;
        for (int c = 0; c < 6; ++c)
            row << plan.Text1[c].text;
        QCOMPARE(row, QStringList({"1", "1", "8", "1", "1", "2"}));
        QVERIFY(plan.Text1[0].visible);
        // Boxes go six to a row, so number 6 opens the second row, which a single task leaves
        // hidden.
        QVERIFY(!plan.Text1[6].visible);

        f.choose(QStringLiteral("contaminantes"));
        auto &agents = f.current<Form4>();
        pick(agents.Combo1, QStringLiteral("1"));
        agents.Command3_Click();
        QCOMPARE(agents.cell(0, Form4::kName).text, QStringLiteral("Tolueno"));
        QCOMPARE(agents.cell(0, Form4::kED).text, QStringLiteral("192"));
        QCOMPARE(agents.cell(1, Form4::kED).text, QStringLiteral("0.5"));
        QCOMPARE(agents.Text3[1].text, QStringLiteral("15"));
        QCOMPARE(agents.Combo13[1].text, QStringLiteral("ppm"));

        f.choose(QStringLiteral("pagina5"));
        auto &calc = f.current<Form5>();
        f.choose(QStringLiteral("recupprimerdia"));
        QCOMPARE(calc.cell(1, 1, Form5::kName).text, QStringLiteral("Tolueno antiguo"));
        QCOMPARE(calc.cell(1, 1, Form5::kC1).text, QStringLiteral("100.5"));
        QCOMPARE(calc.cell(1, 1, Form5::kIndice).text, QStringLiteral(".52"));
        QCOMPARE(calc.Text2.text, QStringLiteral("0.52"));
        QCOMPARE(calc.Text5.text, QStringLiteral("DEBE PROCEDERSE A LA VALORACIÓN DE DOS DÍAS MÁS"));
        QCOMPARE(calc.Text7.text, QStringLiteral("NO"));
        QVERIFY(calc.Command8.visible);

        f.choose(QStringLiteral("resultadosfinales"));
        auto &results = f.current<Form6>();
        results.Command1_Click();
        QCOMPARE(results.Text1[1].text, QStringLiteral("Tolueno"));
        QCOMPARE(results.Text1[2].text, QStringLiteral("0.52"));
        QCOMPARE(results.Text1[6].text, QStringLiteral("0.1"));
        // Cell 3 is an empty text in the file, and the screen shows it as dashes.
        QCOMPARE(results.Text1[3].text, QStringLiteral("----"));
        QVERIFY(results.Text1[9].visible);   // row 2 shown
        QVERIFY(!results.Text1[18].visible); // row 3 is not a contaminant of the task
        VERIFY_DIALOGS(f);
    }
};

QTEST_GUILESS_MAIN(TestRestoredScreens)
#include "test_restored_screens.moc"
