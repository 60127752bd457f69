/*
 * Drives the six screens through their menus and checks what the user meets: menu bars, captions,
 * sizes, the exit and print questions, and which data survive a move between screens. Each test
 * builds its own Fixture, which bundles store, navigation and scripted dialogs, so no state passes
 * from one row to the next. Navigation opens a screen, choose() triggers a menu entry by its name,
 * and the effects are read from the store, the navigation or the record of dialogs. An expected
 * question has to be queued together with its answer before the choice that raises it.
 */
#include "calculation/form5.h"
#include "frame/clock.h"
#include "results/form6.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "setup/form3.h"
#include "setup/form4.h"
#include "support/fixture.h"

#include <QTest>

// Needed for ScreenId to serve as a column type in the test tables.
Q_DECLARE_METATYPE(ScreenId)

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void menuBars_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QStringList>("menu");
        // Expected entries are written as name=caption, with the children of a drop-down in square
        // brackets. Entries with nothing after the equals sign have an empty caption.
        QTest::newRow("Form1") << ScreenId::Form1 << QStringList{"vacio1=", "vacio2=", "Nuevaempresa=Iniciar",
                                                                 "vacio3=", "vacio4=", "salir=Salir"};
        // Neighbouring string literals without a comma between them join into one entry, which is
        // how the long drop-down is spread over lines. A lost comma would silently merge two
        // entries.
        QTest::newRow("Form2") << ScreenId::Form2
                               << QStringList{
                                      "vacio1=",
                                      "vacio2=",
                                      "continuar=Continuar [datosiniciales=Datos iniciales: Jornadas y "
                                      "Tareas, contaminantes=Contaminantes, calculos=Cálculos, "
                                      "resulatadofinal=Resultado final]",
                                      "vacio30=",
                                      "vacio32=",
                                      "regresar=Regresar",
                                      "vacio40=",
                                      "vacio50=",
                                      "recuperardatos=Recuperar datos",
                                      "vacio51=",
                                      "vacio52=",
                                      "imprimir=Imprimir",
                                      "vacio53=",
                                      "vacio54=",
                                      "salir=Salir"};
        // The same destination can have another name on another screen: the calculations are
        // pagina5 here and on Form4, but calculos on Form2 and Form6. A test that calls choose()
        // must use the name of the screen it is on.
        QTest::newRow("Form3") << ScreenId::Form3
                               << QStringList{"vacio1=",
                                              "vacio2=",
                                              "continuar=Continuar/Regresar [contaminantes=Contaminantes, "
                                              "pagina5=Cálculos, datosdeempresa=Datos de empresa, "
                                              "resultadofinal=Resultado final]",
                                              "vacio8=",
                                              "vacio9=",
                                              "imprimir=Imprimir",
                                              "vacio20=",
                                              "vacio22=",
                                              "salir=Salir"};
        QTest::newRow("Form4") << ScreenId::Form4
                               << QStringList{"vacio1=",
                                              "vacio7=",
                                              "continuar=Continuar/Regresar [pagina5=Cálculos, "
                                              "datosiniciales=Datos iniciales: Jornadas y Tareas, "
                                              "datosdeempresa=Datos de empresa, resultadosfinales=Resultado "
                                              "final]",
                                              "vacio10=",
                                              "vacio11=",
                                              "imprimir=Imprimir",
                                              "vacio22=",
                                              "vacio23=",
                                              "salir=Salir"};
        // Two of the drop-downs have one child per day, for entering and for recovering data; the
        // third leads to other screens.
        QTest::newRow("Form5") << ScreenId::Form5
                               << QStringList{
                                      "vacio1=",
                                      "vacio2=",
                                      "introducirdatos=Introducir datos [introprimero=Primer dia, "
                                      "introsegundo=Segundo dia, introtercero=Tercer dia]",
                                      "vacio3=",
                                      "vacio4=",
                                      "recuperar=Recuperar datos/cálculos [recupprimerdia=Primer dia, "
                                      "recupsegundodia=Segundo dia, recuptercerdia=Tercer dia]",
                                      "vacio5=",
                                      "vacio6=",
                                      "continuar=Continuar/Regresar [datosiniciales=Datos iniciales: "
                                      "Jornadas y Tareas, contaminantes=Contaminantes, "
                                      "resultadosfinales=Resultado final, datosempresa=Datos de empresa]",
                                      "vacio9=",
                                      "vacio14=",
                                      "imprimir=Imprimir",
                                      "vacio15=",
                                      "salir=Salir"};
        // Captions are compared character by character, so the double blank in "Datos  iniciales"
        // and the blank after "disco" belong to the expectation.
        QTest::newRow("Form6") << ScreenId::Form6
                               << QStringList{"vacio1=",
                                              "vacio2=",
                                              "regresar=Continuar/Regresar [calculos=Cálculos, "
                                              "contaminantes=Contaminantes, datosiniciales=Datos  iniciales: "
                                              "Jornadas y Tareas, datosdeempresa=Datos de empresa]",
                                              "vacio10=",
                                              "vacio11=",
                                              "guardararchivo=Guardar en disco ",
                                              "vacio21=",
                                              "vacio22=",
                                              "imprimir=Imprimir",
                                              "vacio30=",
                                              "vacio32=",
                                              "salir=Salir"};
    }
    void menuBars()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QStringList, menu);
        Fixture f;
        f.navigation.moveTo(screen);
        QCOMPARE(describe(f.navigation.current()->menuBar), menu);
        // Blank entries and drop-down titles do nothing; every other entry acts.
        for (const MenuEntry &e : f.navigation.current()->menuBar) {
            // Comparing both sides as booleans checks both directions: vacio1 or a drop-down title
            // with a handler fails, and so does salir without one.
            QCOMPARE(bool(e.onClick), !e.caption.isEmpty() && e.children.empty());
            for (const MenuEntry &child : e.children)
                QVERIFY(bool(child.onClick));
        }
    }

    void captionsAndSizes_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Leading dots and blanks are part of the caption and are compared too.
        QTest::newRow("Form1") << ScreenId::Form1 << ".     Evaluación de Agentes Químicos / h1" << 11355
                               << 8310;
        QTest::newRow("Form2") << ScreenId::Form2 << "     Evaluación de Agentes Químicos / h2" << 11715
                               << 8310;
        QTest::newRow("Form3") << ScreenId::Form3 << "    Evaluación de Agentes Químicos / h3" << 11880
                               << 8250;
        QTest::newRow("Form4") << ScreenId::Form4 << " Evaluación de Agentes Químicos / h4" << 11880 << 8310;
        QTest::newRow("Form5")
            << ScreenId::Form5
            << "Evaluación de Agentes Químicos / h5                          CÁLCULOS   Y   "
               "RESULTADOS "
            << 11880 << 8310;
        QTest::newRow("Form6") << ScreenId::Form6 << " Evaluación de Agentes Químicos / h6" << 11880 << 8310;
    }
    void captionsAndSizes()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, height);
        Fixture f;
        f.navigation.moveTo(screen);
        // Fetched after the move, since the move is what makes the requested screen the current
        // one.
        Screen *s = f.navigation.current();
        QCOMPARE(s->caption, caption);
        QCOMPARE(s->clientWidth, width);
        QCOMPARE(s->clientHeight, height);
        // Form1 must have no background and the other five must have one; the single comparison
        // covers both cases.
        QCOMPARE(s->background.isEmpty(), screen == ScreenId::Form1);
        // The clock ticks once as the screen opens.
        QCOMPARE(s->clockLabel->caption, QStringLiteral("05:03:24     21:07:03"));
    }

    void exitQuestion_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<Answer>("defaultButton");
        // The preselected button differs by screen: No on Form2 and Form3, Yes on the other four.
        QTest::newRow("Form1") << ScreenId::Form1 << Answer::Yes;
        QTest::newRow("Form2") << ScreenId::Form2 << Answer::No;
        QTest::newRow("Form3") << ScreenId::Form3 << Answer::No;
        QTest::newRow("Form4") << ScreenId::Form4 << Answer::Yes;
        QTest::newRow("Form5") << ScreenId::Form5 << Answer::Yes;
        QTest::newRow("Form6") << ScreenId::Form6 << Answer::Yes;
    }
    void exitQuestion()
    {
        QFETCH(ScreenId, screen);
        QFETCH(Answer, defaultButton);
        Fixture f;
        f.navigation.moveTo(screen);
        const QString text = QStringLiteral("¿Está seguro de que quiere salir?");
        // The refusal comes first because it has to leave the quit request unset; after the
        // acceptance that could no longer be seen.
        f.dialogs.expectQuestion(text, Answer::No);
        f.choose(QStringLiteral("salir"));
        QVERIFY(!f.navigation.quitRequested());
        f.dialogs.expectQuestion(text, Answer::Yes);
        f.choose(QStringLiteral("salir"));
        // Quitting is only recorded as a request, so the test can go on and look at the questions
        // asked.
        QVERIFY(f.navigation.quitRequested());
        // The record keeps the questions in order, so front() is the one answered No. The
        // preselected button belongs to the question and does not depend on the answer given.
        QCOMPARE(f.dialogs.asked.front().icon, Icon::Information);
        QCOMPARE(f.dialogs.asked.front().defaultButton, defaultButton);
        QVERIFY(f.dialogs.asked.front().title.isEmpty());
        VERIFY_DIALOGS(f);
    }

    void printPrompt_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Form1 has no row because its menu has no imprimir entry. The two numbers are the pair
        // handed on when printing: Form2 ends at 2 and Form6 starts at 1, while the others use 0
        // and 1000.
        QTest::newRow("Form2") << ScreenId::Form2 << "Se imprimirá la pantalla" << 0 << 2;
        QTest::newRow("Form3") << ScreenId::Form3 << "Se imprimirá la pantalla" << 0 << 1000;
        QTest::newRow("Form4") << ScreenId::Form4 << "Se imprimirá pantalla" << 0 << 1000;
        QTest::newRow("Form5") << ScreenId::Form5 << "Se imprimirán todos los datos en pantalla" << 0 << 1000;
        QTest::newRow("Form6") << ScreenId::Form6 << "Se imprimirán los resultados en  pantalla" << 1 << 1000;
    }
    void printPrompt()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, firstLine);
        QFETCH(int, from);
        QFETCH(int, to);
        Fixture f;
        f.navigation.moveTo(screen);
        // Only the first line varies between screens. The rest is shared, including the line that
        // holds a single blank.
        const QString prompt =
            firstLine + QStringLiteral("\n¿Desea continuar?\n \nPulsar 'Si' no admite cancelación posterior");
        f.dialogs.expectQuestion(prompt, Answer::No);
        f.choose(QStringLiteral("imprimir"));
        // Checked between the two rounds, so that a print made in spite of the answer No is
        // noticed.
        QVERIFY(f.dialogs.printed.empty());
        f.dialogs.expectQuestion(prompt, Answer::Yes);
        // The print is expected only after the question has been answered Yes, so it is queued
        // behind it.
        f.dialogs.expectPrint();
        f.choose(QStringLiteral("imprimir"));
        // A count of one covers both rounds: the refused one added nothing and the accepted one
        // printed once.
        QCOMPARE(f.dialogs.printed.size(), std::size_t(1));
        QCOMPARE(f.dialogs.printed.front(), std::make_pair(from, to));
        // Unlike the exit question, this one has no icon, and Yes is preselected on every screen
        // that can print.
        QCOMPARE(f.dialogs.asked.front().icon, Icon::None);
        QCOMPARE(f.dialogs.asked.front().defaultButton, Answer::Yes);
        VERIFY_DIALOGS(f);
    }

    void clockText()
    {
        // The leading :: selects the free function. Without it the name would find this test slot,
        // which takes no arguments, and the call would not compile. The date is written as day,
        // month and two-digit year, so 5 March 2024 gives 05:03:24, followed by five blanks and
        // the time on a 24-hour clock.
        QCOMPARE(::clockText(QDateTime(QDate(2024, 3, 5), QTime(21, 7, 3))), "05:03:24     21:07:03");
    }

    // Starting a new company clears its own fields but keeps the counts, names and calculated
    // texts already in the store.
    void iniciarEmptiesTheCompanyFieldsOnly()
    {
        Fixture f;
        // Each field gets its own non-empty text first, since a new store is empty and the check
        // below would otherwise prove nothing.
        for (int i = 1; i <= kCompanyFields; ++i)
            f.store.DatosEmpresa(i) = QStringLiteral("campo %1").arg(i);
        // Three samples of data outside the company fields: a number, a name from a table and a
        // calculated text.
        f.store.NumJornadas = 3;
        f.store.NombreContaminante(2, 3) = QStringLiteral("Tolueno");
        f.store.CalculosDia1(5) = QStringLiteral("x");
        f.navigation.start(ScreenId::Form1);
        f.choose(QStringLiteral("Nuevaempresa"));
        // The cast gives null for a screen of another type, so this also proves that the entry
        // leads on to Form2.
        QVERIFY(dynamic_cast<Form2 *>(f.navigation.current()) != nullptr);
        for (int i = 1; i <= kCompanyFields; ++i)
            QVERIFY(f.store.DatosEmpresa(i).isEmpty());
        QCOMPARE(f.store.NumJornadas, qint16(3));
        QCOMPARE(f.store.NombreContaminante(2, 3), QStringLiteral("Tolueno"));
        QCOMPARE(f.store.CalculosDia1(5), QStringLiteral("x"));
        VERIFY_DIALOGS(f);
    }

    // What was typed on a screen but not put in the store lives only in that screen object and is
    // gone after leaving it.
    void moveDiscardsTheScreenLeft()
    {
        Fixture f;
        // This reference is for the screen about to be left, so it must not be used once that
        // screen has been discarded.
        auto &calc = f.open<Form5>(ScreenId::Form5);
        // Both values differ from those of a fresh screen, 0 and an empty cell, so a screen that
        // was kept would be recognised.
        calc.comba = 2;
        calc.cell(1, 1, Form5::kC1).text = QStringLiteral("4.5");
        // Leads from Form5 to the results screen, whose menu has the calculos entry used for the
        // way back.
        f.choose(QStringLiteral("resultadosfinales"));
        // Placed between the two moves, so the first Form5 is already gone when the second one is
        // opened.
        f.navigation.discardLeft();
        f.choose(QStringLiteral("calculos"));
        // A new reference is needed because the way back opens a new Form5 object.
        auto &again = f.current<Form5>();
        QCOMPARE(again.comba, qint16(0));
        QVERIFY(again.cell(1, 1, Form5::kC1).text.isEmpty());
        VERIFY_DIALOGS(f);
    }
};

QTEST_GUILESS_MAIN(TestFrame)
#include "test_frame.moc"
