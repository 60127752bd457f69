#pragma once

#include "frame/screen.h"

#include <QtGlobal>

// Calculation of one workday.
class Form5 : public Screen {
public:
    explicit Form5(ScreenContext &context);

    void Form_Load() override;
    void introprimero_Click() {}
    void introsegundo_Click() {}
    void introtercero_Click() {}
    void recupprimerdia_Click() {}
    void recupsegundodia_Click() {}
    void recuptercerdia_Click() {}

    qint16 comba = 0;
    Label Label5; // clock
};
