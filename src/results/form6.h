#pragma once

#include "frame/screen.h"

// Final three-day table; saves the evaluation file.
class Form6 : public Screen {
public:
    explicit Form6(ScreenContext &context);

    void Form_Load() override;
    void guardararchivo_Click();

    Label Label2; // clock
};
