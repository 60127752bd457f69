#pragma once

#include "frame/screen.h"

// Sampling plan: workdays, tasks and one line per (workday, task).
class Form3 : public Screen {
public:
    explicit Form3(ScreenContext &context);

    void Form_Load() override;
    void contaminantes_Click() { leave(ScreenId::Form4); }
    void pagina5_Click() { leave(ScreenId::Form5); }
    void resultadofinal_Click() { leave(ScreenId::Form6); }
    void datosdeempresa_Click();

    Label Label2; // clock

private:
    void leave(ScreenId target);
};
