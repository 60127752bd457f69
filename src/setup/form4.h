#pragma once

#include "frame/screen.h"

// Contaminants of each task.
class Form4 : public Screen {
public:
    explicit Form4(ScreenContext &context);

    void Form_Load() override;

    Label Label1; // clock
};
