#pragma once

#include "frame/entryrule.h"
#include "frame/screen.h"

// Contaminants of each task: one row per contaminant of the chosen task, validated into the store and
// brought back from it on request. The screen opens empty and reads nothing when it opens.
class Form4 : public Screen {
public:
    explicit Form4(ScreenContext &context); // form4layout.cpp

    // Columns of a grid row; the Text1 cell of row r (0..5), column c is 5r + c.
    enum Column { kNo = 0, kName = 1, kED = 2, kEC = 3, kAdd = 4 };
    static constexpr int kColumns = 5;
    static constexpr int cellIndex(int row, int column) { return kColumns * row + column; }
    TextBox &cell(int row, int column) { return Text1[cellIndex(row, column)]; }

    void Form_Load() override;
    void Combo1_Click();
    void Text1_KeyPress(int index, int &key);
    void Text3_KeyPress(int row, int &key);
    void Text3_DblClick(int row);
    void Command1_Click();
    void Command3_Click();

    Label Label2;                   // title
    ControlArray<Label> Label3;     // 0: "Tarea"
    ComboBox Combo1;                // task
    Button Command3;                // "Visualizar / Modificar"
    Button Command1;                // "Validar"
    ControlArray<Label> Label4;     // column headers
    Label Label5;                   // "TM" header
    ControlArray<TextBox> Text1;    // 0..29, five cells per row
    ControlArray<TextBox> Text3;    // 0..5, "TM"
    ControlArray<ComboBox> Combo13; // 0..5, units
    Label Label1;                   // clock

    NumericEntryRule entryRule; // DigitosED/EC, PuntosED/EC and UltimoIndice

private:
    void hideGrid();
    void closeGrid();
    // Whether a task is chosen and within the plan; otherwise says so, with `refusal` for the latter.
    bool taskAccepted(const QString &refusal);
    int task() const { return Combo1.value(); }
    // Rows of the chosen task: its contaminant count, as many as the grid can show.
    int rows() const;
};
