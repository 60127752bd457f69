/*
 * Drives the company data screen through a Fixture and checks what it shows, what it stores and
 * when it refuses to move on. Boxes are filled directly, a menu entry is chosen, and the store and
 * the current screen are then read back. A dialog has to be announced to the scripted dialogs
 * before the entry that raises it, and VERIFY_DIALOGS closes such a case. Every test builds its
 * own Fixture, so stored data does not pass from one to another.
 */
#include "setup/form2.h"
#include "support/fixture.h"

#include <QTest>

// Lets a ScreenId be used as a column type in the data tables.
Q_DECLARE_METATYPE(ScreenId)

namespace {

const QString kNameRequired = QStringLiteral("Debe cumplimentarse por lo menos el nombre de la empresa");
const QString kReturnQuestion = QStringLiteral(
    "Si regresa perderá todos los datos introducidos hasta el momento\n¿Está seguro de que quiere regresar?");

// Sets the text directly, without key handling, and gives each box a different value: with the
// prefix "typed ", box 19 holds "typed 19".
void fillAll(Form2 &form, const QString &prefix)
{
    for (int i = 1; i <= kCompanyFields; ++i)
        form.Text1[i].text = prefix + QString::number(i);
}

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    // Each box stands beside its own caption; focus goes down the left column, then the right one.
    void captionsAndFocusOrder()
    {
        Fixture f;
        Form2 &form = f.open<Form2>(ScreenId::Form2);
        // Position is the tab index and value is the box number: tab 1 is box 4, tab 2 is box 3.
        const QList<int> expectedOrder{1, 4, 3, 5, 2, 6, 7, 11, 10, 12, 13, 15, 14, 16, 18, 19, 8, 17, 9};
        // The list starts as zeros. If two boxes shared a tab index, one position would stay 0,
        // which is no box number, and the comparison would fail.
        QList<int> order(kCompanyFields);
        for (int i = 1; i <= kCompanyFields; ++i) {
            const int tab = form.Text1[i].tabIndex;
            // Must come before the write below, which uses the tab index as a list position.
            QVERIFY(tab >= 0 && tab < kCompanyFields);
            order[tab] = i;
        }
        QCOMPARE(order, expectedOrder);

        // Box and label numbers have to be paired by hand: boxes 1, 9, 15 and 16 go with the label
        // one lower, but box 18 goes with label 19 and box 19 with label 18.
        const struct {
            int field;
            int label;
            const char *caption;
            Rect box;
        } rows[] = {
            {1, 0, "Nombre de la empresa ", {2640, 480, 3495, 285}},
            {15, 14, "Número de centros de trabajo", {2640, 4440, 3495, 270}},
            {16, 15, " Evaluación: Centro de trabajo ", {8520, 840, 3255, 285}},
            {18, 19, " Identificación de la evaluacion:", {8520, 1200, 3135, 285}},
            {19, 18, " Código de evaluación:", {8520, 1560, 3135, 270}},
            {9, 8, "Responsable de la empresa ", {8520, 2640, 3135, 285}},
        };
        for (const auto &row : rows) {
            const Label &label = form.Label1[row.label];
            QCOMPARE(label.caption, QString::fromUtf8(row.caption));
            QCOMPARE(form.Text1[row.field].geometry, row.box);
            // Only the top edge is compared, which is enough to put the caption on the same line
            // as its box.
            QCOMPARE(label.geometry.top, row.box.top);
        }
        QVERIFY(!form.Label1.contains(17));

        QCOMPARE(form.Label1[0].fore, Colour::rgb(255, 0, 0));
        QVERIFY(form.Label1[0].font.bold);
        for (int label : {8, 15, 18, 19})
            QCOMPARE(form.Label1[label].fore, Colour::rgb(0, 0, 255));
        QCOMPARE(form.Label1[1].fore, Colour::rgb(0, 0, 192));
        QVERIFY(!form.Label1[1].font.bold);

        QCOMPARE(form.Label1[0].toolTip, QStringLiteral(" El nombre de la empresa es imprescindible."));
        QCOMPARE(form.Text1[1].toolTip, form.Label1[0].toolTip);
        QCOMPARE(form.Text1[9].toolTip, QStringLiteral(" "));
        QCOMPARE(form.Label2.toolTip,
                 QStringLiteral("Solamente los datos requeridos en color rojo son imprescindibles."));
        // Box 9 is left out because its tooltip is a single blank, which does not count as empty.
        for (int i = 2; i <= kCompanyFields; ++i) {
            if (i != 9)
                QVERIFY(form.Text1[i].toolTip.isEmpty());
        }
    }

    // A target of Form2 means that the move is refused and the screen stays.
    void forward_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("companyName");
        QTest::addColumn<ScreenId>("target");
        QTest::newRow("empty name refused") << "datosiniciales"
                                            << "" << ScreenId::Form2;
        QTest::newRow("empty name refused on Resultado final") << "resulatadofinal"
                                                               << "" << ScreenId::Form2;
        // The name is tested for emptiness without trimming, so a single blank is accepted.
        QTest::newRow("one blank is a name") << "datosiniciales"
                                             << " " << ScreenId::Form3;
        // The outer blanks are there to show that the name is stored untrimmed.
        QTest::newRow("Contaminantes") << "contaminantes"
                                       << "  Acme, S.A. " << ScreenId::Form4;
        QTest::newRow("Cálculos") << "calculos"
                                  << "Acme" << ScreenId::Form5;
        QTest::newRow("Resultado final") << "resulatadofinal"
                                         << "Acme" << ScreenId::Form6;
    }
    void forward()
    {
        QFETCH(QString, entry);
        QFETCH(QString, companyName);
        QFETCH(ScreenId, target);
        Fixture f;
        // Tells the two outcomes apart: a refused move leaves this value alone, while an accepted
        // one replaces it with "---", because box 4 is empty.
        f.store.DatosEmpresa(4) = QStringLiteral("stored before");
        Form2 &form = f.open<Form2>(ScreenId::Form2);
        form.Text1[1].text = companyName;
        form.Text1[7].text = QStringLiteral(" Sevilla ");
        const bool refused = target == ScreenId::Form2;
        if (refused)
            f.dialogs.expectMessage(kNameRequired);
        f.choose(entry);
        VERIFY_DIALOGS(f);
        // The screen name is built from the enum value, so ScreenId::Form3 has to convert to 3.
        QCOMPARE(f.navigation.current()->name, QStringLiteral("Form%1").arg(int(target)));
        if (refused) {
            // Comparing addresses shows that the same form is still open, not a fresh one with the
            // same name.
            QCOMPARE(&f.current<Form2>(), &form);
            QCOMPARE(form.Text1[7].text, QStringLiteral(" Sevilla "));
            QVERIFY(f.store.DatosEmpresa(1).isEmpty());
            QCOMPARE(f.store.DatosEmpresa(4), QStringLiteral("stored before"));
            return;
        }
        // Stored as typed, empty boxes as "---".
        for (int i = 1; i <= kCompanyFields; ++i) {
            const QString expected = i == 1   ? companyName
                                     : i == 7 ? QStringLiteral(" Sevilla ")
                                              : QStringLiteral("---");
            QCOMPARE(f.store.DatosEmpresa(i), expected);
        }
    }

    // The marker written for an empty box is ordinary text on the next visit: it fills the box,
    // and leaving again stores it unchanged.
    void emptyMarkerComesBackAndIsStoredAgain()
    {
        Fixture f;
        Form2 &first = f.open<Form2>(ScreenId::Form2);
        first.Text1[1].text = QStringLiteral("Acme");
        f.choose(QStringLiteral("datosiniciales"));
        Form2 &again = f.open<Form2>(ScreenId::Form2);
        QCOMPARE(again.Text1[1].text, QStringLiteral("Acme"));
        for (int i = 2; i <= kCompanyFields; ++i)
            QCOMPARE(again.Text1[i].text, QStringLiteral("---"));
        again.Text1[3].text = QStringLiteral("Parcela 7");
        f.choose(QStringLiteral("contaminantes"));
        QCOMPARE(f.store.DatosEmpresa(3), QStringLiteral("Parcela 7"));
        QCOMPARE(f.store.DatosEmpresa(2), QStringLiteral("---"));
        VERIFY_DIALOGS(f);
    }

    // Field 1 alone decides. With "" stored there, the boxes stay empty even though fields 2 to 19
    // hold "f2" to "f19".
    void openingRefillsOnlyWhenTheNameIsStored_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<bool>("refilled");
        QTest::newRow("name stored") << "Acme" << true;
        QTest::newRow("one blank") << " " << true;
        QTest::newRow("name empty, other fields stored") << "" << false;
    }
    void openingRefillsOnlyWhenTheNameIsStored()
    {
        QFETCH(QString, storedName);
        QFETCH(bool, refilled);
        Fixture f;
        for (int i = 2; i <= kCompanyFields; ++i)
            f.store.DatosEmpresa(i) = QStringLiteral("f%1").arg(i);
        f.store.DatosEmpresa(1) = storedName;
        Form2 &form = f.open<Form2>(ScreenId::Form2);
        for (int i = 1; i <= kCompanyFields; ++i)
            QCOMPARE(form.Text1[i].text, refilled ? f.store.DatosEmpresa(i) : QString());
    }

    // The first visit stores "Acme" and the markers; the second only types over them, so the store
    // shows whether going back saves anything.
    void regresarAsksFirst()
    {
        Fixture f;
        Form2 &form = f.open<Form2>(ScreenId::Form2);
        form.Text1[1].text = QStringLiteral("Acme");
        f.choose(QStringLiteral("datosiniciales"));
        Form2 &back = f.open<Form2>(ScreenId::Form2);
        fillAll(back, QStringLiteral("typed "));

        f.dialogs.expectQuestion(kReturnQuestion, Answer::No);
        f.choose(QStringLiteral("regresar"));
        // After No the form is the same object and keeps what was typed.
        QCOMPARE(&f.current<Form2>(), &back);
        QCOMPARE(back.Text1[19].text, QStringLiteral("typed 19"));
        const ScriptedDialogs::Question &asked = f.dialogs.asked.front();
        QCOMPARE(asked.icon, Icon::Information);
        QCOMPARE(asked.defaultButton, Answer::No);
        QVERIFY(asked.title.isEmpty());

        f.dialogs.expectQuestion(kReturnQuestion, Answer::Yes);
        f.choose(QStringLiteral("regresar"));
        QCOMPARE(f.navigation.current()->name, QStringLiteral("Form1"));
        // Going back drops the typed text: box 1 held "typed 1" and box 19 "typed 19", yet the
        // store keeps the values from the first visit.
        QCOMPARE(f.store.DatosEmpresa(1), QStringLiteral("Acme"));
        QCOMPARE(f.store.DatosEmpresa(19), QStringLiteral("---"));
        VERIFY_DIALOGS(f);
    }
};

QTEST_GUILESS_MAIN(TestForm2)
#include "test_form2.moc"
