/*
 * Moves the company data between the boxes and the store. Loading fills the boxes if a company
 * name is stored; moving forward demands a name, writes the boxes back and then changes screen.
 * Reading a file refreshes the boxes only when it replaced the stored data.
 */
#include "form2.h"

#include "data/store.h"
#include "storage/evaluationfile.h"

namespace {

const QString kNameRequired = QStringLiteral("Debe cumplimentarse por lo menos el nombre de la empresa");
const QString kEmptyField = QStringLiteral("---");

} // namespace

void Form2::Form_Load()
{
    // Only the name tells whether the company was ever stored.
    if (store.DatosEmpresa(1).isEmpty())
        return;
    showStoredFields();
}

void Form2::showStoredFields()
{
    for (int i = 1; i <= kCompanyFields; ++i)
        Text1[i].text = store.DatosEmpresa(i);
}

void Form2::forward(ScreenId target)
{
    // Blanks count as a name: only a box left exactly empty is refused.
    if (Text1[1].text.isEmpty()) {
        dialogs.message(kNameRequired);
        return;
    }
    // The store must be written before the move. An empty optional box is stored as "---" and
    // shows that text next time; field 1 cannot get it, having passed the test above.
    for (int i = 1; i <= kCompanyFields; ++i)
        store.DatosEmpresa(i) = Text1[i].text.isEmpty() ? kEmptyField : Text1[i].text;
    navigator.moveTo(target);
}

void Form2::regresar_Click()
{
    const QString text = QStringLiteral("Si regresa perderá todos los datos introducidos hasta el momento\n"
                                        "¿Está seguro de que quiere regresar?");
    if (dialogs.question(text, Icon::Information, Answer::No) == Answer::Yes)
        navigator.moveTo(ScreenId::Form1);
}

void Form2::recuperardatos_Click()
{
    if (readEvaluation(store, dialogs, dialogFileName) == ReadOutcome::Replaced)
        showStoredFields();
}
