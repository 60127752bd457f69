/*
 * Blanks the stored company fields, then opens Form2, which reads them.
 */
#include "form1.h"

#include "data/store.h"

void Form1::Nuevaempresa_Click()
{
    for (int i = 1; i <= kCompanyFields; ++i)
        store.DatosEmpresa(i) = QString();
    navigator.moveTo(ScreenId::Form2);
}
