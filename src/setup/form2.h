#pragma once

#include "frame/screen.h"

// Company and evaluation data.
class Form2 : public Screen {
public:
    explicit Form2(ScreenContext &context); // form2layout.cpp

    void Form_Load() override;
    void datosiniciales_Click() { forward(ScreenId::Form3); }
    void contaminantes_Click() { forward(ScreenId::Form4); }
    void calculos_Click() { forward(ScreenId::Form5); }
    void resulatadofinal_Click() { forward(ScreenId::Form6); }
    void regresar_Click();
    void recuperardatos_Click();

    // Sets the 19 boxes from DatosEmpresa, whatever field 1 holds.
    void showStoredFields();

    ControlArray<TextBox> Text1; // 1..19, field i is DatosEmpresa(i)
    ControlArray<Label> Label1;  // captions 0..16, 18, 19
    Label Label2;                // heading of the company column
    Label Label4;                // heading of the evaluation column
    Label Label3;                // clock

private:
    void forward(ScreenId target);

    QString dialogFileName; // the file dialog's name, kept while the screen is open
};
