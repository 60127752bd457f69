#pragma once

#include "frame/screen.h"

// Company and evaluation data.
class Form2 : public Screen {
public:
    explicit Form2(ScreenContext &context);

    void Form_Load() override;
    void datosiniciales_Click() { forward(ScreenId::Form3); }
    void contaminantes_Click() { forward(ScreenId::Form4); }
    void calculos_Click() { forward(ScreenId::Form5); }
    void resulatadofinal_Click() { forward(ScreenId::Form6); }
    void regresar_Click();
    void recuperardatos_Click();

    Label Label3; // clock

private:
    void forward(ScreenId target);
};
