#pragma once

#include "frame/screen.h"

// Start screen: fixed texts, the logo and the clock; "Iniciar" starts an evaluation.
class Form1 : public Screen {
public:
    explicit Form1(ScreenContext &context); // form1layout.cpp

    void Nuevaempresa_Click();

    Label Label1;
    Label Label6;
    Picture Picture1;
    Label Label4;
    Label Label7;
    Label Label5;
};
