#pragma once

#include "data/store.h"
#include "frame/screen.h"

// Final three-day table; saves the evaluation file.
class Form6 : public Screen {
public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = kResultRows;
    static constexpr int kNumber = 0; // "Nº"
    static constexpr int kName = 1;
    static constexpr int kI1 = 2;
    static constexpr int kIG = 5;
    static constexpr int kP1 = 6;
    // Shown in every cell left empty by the button.
    static constexpr const char16_t *kNoValue = u"----";

    explicit Form6(ScreenContext &context); // form6layout.cpp

    void Form_Load() override;
    void Command1_Click();
    void guardararchivo_Click();

    // Table row 1..18 (the final table's row), column 0..8.
    static int cellIndex(int row, int column) { return kColumns * (row - 1) + column; }
    TextBox &cell(int row, int column) { return Text1[cellIndex(row, column)]; }

    ControlArray<TextBox> Text1;
    ControlArray<Label> Label4; // column headers
    Label Label3;               // block captions of tasks 1, 2 and 3
    Label Label5;
    Label Label6;
    Button Command1;
    Label Label2; // clock

private:
    void geometricMean(int row);

    QString dialogFileName; // the file dialog's name, kept while the screen is open
};
