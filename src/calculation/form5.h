#pragma once

#include "data/store.h"
#include "frame/entryrule.h"
#include "frame/screen.h"

#include <QtGlobal>

// Calculation of one workday: three task blocks of six rows, the short-term cells beside them, a chain
// of eight step buttons and the conclusion area. Between steps the values live in the cells: each step
// reads the earlier steps' results back from the cell texts.
class Form5 : public Screen {
public:
    explicit Form5(ScreenContext &context); // form5layout.cpp

    // Columns of a grid row.
    enum Column {
        kNo = 0,
        kName = 1,
        kED = 2,
        kEC = 3,
        kUnit = 4,
        kTM = 5,
        kAdd = 6,
        kC1 = 7, // "C1" to "C6" are kC1 to kC1 + 5
        kMMP = 13,
        kIndice = 14,
        kIndicAdd = 15,
        kMG = 16,
        kGSD = 17,
    };
    static constexpr int kColumns = 18;
    static constexpr int kSampleColumns = 6;
    // Columns of the short-term cells.
    enum ShortColumn { kECplus = 0, kMGplus = 1, kGSDplus = 2, kProb = 3 };
    static constexpr int kShortColumns = 4;

    // The grid and the short-term cells hold one line per global row; a snapshot keeps every cell.
    static constexpr int kGridCells = kColumns * kGlobalRows;
    static constexpr int kShortCells = kShortColumns * kGlobalRows;
    static_assert(kGridCells == kSnapshotGridItems && kShortCells == kSnapshotShortTermItems);

    // Index of the grid cell Text1 of task t (1..3), row r (1..6), column c.
    static constexpr int cellIndex(int task, int row, int column)
    {
        return kColumns * (globalRow(task, row) - 1) + column;
    }
    // Index of the short-term cell Text3 of task t, row r, column k.
    static constexpr int shortIndex(int task, int row, int column)
    {
        return kShortColumns * (globalRow(task, row) - 1) + column;
    }

    // Label7 holds the column headers of the three blocks, then their titles; Label3 the short-term headers.
    static constexpr int headerIndex(int task, int column) { return kColumns * (task - 1) + column; }
    static constexpr int titleIndex(int task) { return headerIndex(kTasks, kColumns - 1) + task; }
    static constexpr int shortHeaderIndex(int task, int column)
    {
        return kShortColumns * (task - 1) + column;
    }

    TextBox &cell(int task, int row, int column) { return Text1[cellIndex(task, row, column)]; }
    TextBox &shortCell(int task, int row, int column) { return Text3[shortIndex(task, row, column)]; }
    // The cell's number, read with the lenient parse (an empty cell reads 0).
    double value(int task, int row, int column);
    double shortValue(int task, int row, int column);

    void Form_Load() override;
    void introprimero_Click();
    void introsegundo_Click();
    void introtercero_Click();
    void recupprimerdia_Click();
    void recupsegundodia_Click();
    void recuptercerdia_Click();

    void limpia(qint16 c);
    void intro(qint16 n);
    void recupera(qint16 s);
    void Text1_KeyPress(int index, int &key);

    void Command1_Click() { validateTask(1); }
    void Command2_Click() { validateTask(2); }
    void Command3_Click() { validateTask(3); }
    void Command4_Click();
    void Command5_Click() { evaluateShortTerm(1); }
    void Command6_Click() { evaluateShortTerm(2); }
    void Command7_Click() { evaluateShortTerm(3); }
    void Command8_Click();

    qint16 comba = 0; // the workday on the screen, set by the day menus

    ControlArray<TextBox> Text1; // 0..323, the grid
    ControlArray<TextBox> Text3; // 0..71, the short-term cells
    ControlArray<Label> Label7;  // 0..53 column headers, 54..56 block titles
    ControlArray<Label> Label3;  // 0..11 short-term headers
    Button Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8;
    Label Label1, Label2, Label4;
    TextBox Text2, Text4, Text5, Text6, Text7;
    Label Label5; // clock

    NumericEntryRule entryRule; // Digitos, Puntos and UltimoIndice

private:
    void setDayCaption(int day);
    bool dayPlanned(qint16 day);
    void enterDay(qint16 day);  // "Introducir datos"
    void recallDay(qint16 day); // "Recuperar datos/cálculos"
    void blockSetUp(int task, int rows);
    void openSamples(int task, int rows);
    void fillBlock(int task, int rows);
    Button &validationButton(int task);
    Button &shortTermButton(int task);
    void showConclusionArea();

    // The boxes a workday snapshot keeps, each with its item: saving and recalling walk this one list.
    void forEachSnapshotBox(const std::function<void(TextBox &box, int item)> &visit);

    void validateTask(int task);      // validation.cpp
    void evaluateShortTerm(int task); // shortterm.cpp
};
