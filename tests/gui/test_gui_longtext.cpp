// A text longer than a line edit's usual 32767 characters goes from a file through the company screen's
// box and "Continuar" into a saved file whole.

#include "frame/qt/application.h"
#include "guisupport.h"
#include "storage/evaluationfile.h"
#include "support/files.h"

#include <QLineEdit>
#include <QTemporaryDir>

// Compares the saved file with the bytes that were read, so a loss in loading, display or saving
// shows up even outside the long field.
class TestGuiLongText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void longNameFromAFileIsSavedWhole()
    {
        // Removes itself and both files when the test ends.
        QTemporaryDir dir;
        const QString read = dir.filePath(QStringLiteral("larga.doc"));
        const QString saved = dir.filePath(QStringLiteral("guardada.doc"));
        QString name;
        // The running number makes each piece different, so a lost or repeated stretch changes the
        // text, and the closing word shows a cut at the end.
        for (int i = 0; name.size() < 40000; ++i)
            name += QStringLiteral("Compañía %1 ").arg(i);
        name += QStringLiteral("final");
        auto source = std::make_unique<Store>();
        for (int i = 1; i <= kCompanyFields; ++i)
            source->DatosEmpresa(i) = QStringLiteral("Campo %1").arg(i);
        // Replaces the short value the loop gave to field 1.
        source->DatosEmpresa(1) = name;
        const QByteArray bytes = encodeEvaluation(*source).bytes;
        writeFile(read, bytes);

        WindowFixture f;
        f.navigation.start(ScreenId::Form2);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        // The answer is scripted before the trigger because the file is asked for while the
        // trigger runs.
        f.dialogs.expectFile(read);
        f.trigger(QStringLiteral("recuperardatos"));
        auto *box = f.widget<QLineEdit>(QStringLiteral("Text1_1"));
        QCOMPARE(box->text(), name);
        // A key in the box hands the box's text back to the screen.
        box->setFocus();
        // End only moves the caret, so any change in the text afterwards comes from the box
        // itself.
        QTest::keyClick(box, Qt::Key_End);

        f.trigger(QStringLiteral("resulatadofinal"));
        QCOMPARE(f.window().objectName(), QStringLiteral("Form6"));
        QCOMPARE(f.store.DatosEmpresa(1), name);
        f.dialogs.expectFile(saved);
        // The target does not exist yet, so saving asks first, and Yes lets it go on.
        f.dialogs.expectQuestion(QStringLiteral("El archivo no existe. ¿Desea crearlo?"), Answer::Yes);
        f.trigger(QStringLiteral("guardararchivo"));
        QCOMPARE(readAll(saved), bytes);
        f.settle();
        VERIFY_DIALOGS(f);
    }
};

QTEST_MAIN(TestGuiLongText)
#include "test_gui_longtext.moc"
