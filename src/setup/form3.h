#pragma once

#include "frame/screen.h"

// Sampling plan: workdays, tasks and one line per (workday, task).
//
// Selection mode: only the two count lists and the first "Validar". Entry mode (after it, or on opening
// with both counts stored): the entry line and one grid row per plan line.
class Form3 : public Screen {
public:
    explicit Form3(ScreenContext &context); // form3layout.cpp

    void Form_Load() override;
    void Combo1_Click(int index);
    void Text1_KeyPress(int index, int &key);
    void Command1_Click();
    void Command2_Click();
    void contaminantes_Click() { leave(ScreenId::Form4); }
    void pagina5_Click() { leave(ScreenId::Form5); }
    void resultadofinal_Click() { leave(ScreenId::Form6); }
    void datosdeempresa_Click();

    static constexpr int kGridRows = 9;
    static constexpr int kGridColumns = 6;
    enum Column { kDay = 0, kTask, kHours, kSamples30, kSamples15, kAgentsCount };
    enum List {
        kDaysList = 0,
        kTasksList,
        kDayLine,
        kTaskLine,
        kHoursLine,
        kSamples30Line,
        kSamples15Line,
        kAgentsLine
    };

    static constexpr int kFirstEntryList = kDayLine;
    static constexpr int kLastEntryList = kAgentsLine;
    static constexpr int kHeaderCount = 12; // Label3
    static inline const QString kValidar = QStringLiteral("Validar");

    // Grid cell of row r (1..9), column c (0..5).
    static constexpr int cellIndex(int row, int column) { return kGridColumns * (row - 1) + column; }
    TextBox &cell(int row, int column) { return Text1[cellIndex(row, column)]; }

    ControlArray<Label> Label1;    // 2, 3: captions of the count lists
    ControlArray<ComboBox> Combo1; // 0, 1 the counts; 2..7 the entry line
    Button Command1;               // first "Validar"
    ControlArray<Label> Label3;    // 0..5 entry-line headers, 6..11 grid headers
    Button Command2;               // the entry line's "Validar"
    ControlArray<TextBox> Text1;   // 0..53, the grid
    Label Label2;                  // clock

private:
    void leave(ScreenId target);
    bool planIncomplete() const;
    void closeGrid();
    void openRows();
    void showLine(int row, int day, int task);
    void selectionMode();
    void showEntryLine(bool shown);
};
