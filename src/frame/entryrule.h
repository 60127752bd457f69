#pragma once

#include "frame/controls.h"

#include <QtGlobal>

// What a cell's key rule does with one key.
enum class KeyAction {
    Cancel,    // the key never reaches the cell
    Pass,      // typed at the caret as usual
    EmptyPass, // the cell is emptied first, then the key passes (Backspace then finds nothing to delete)
};

// Carries out a rule's answer on a key typed into `box`: cancels the key, or empties an open box first.
void applyKeyAction(KeyAction action, TextBox &box, int &key);

// The numeric entry rule shared by the limit-value cells and the calculation grid: digits, then at most
// one "." per visit after a digit; Backspace empties the whole cell. The counters follow keys, not text:
// they restart whenever a key arrives in another cell, and text the program writes does not touch them.
class NumericEntryRule {
public:
    // Every key typed into a cell whose screen follows this rule, whatever the cell's kind.
    void noteCell(int cell);
    // The numeric rule for a key in the current cell.
    KeyAction apply(int key);
    KeyAction key(int cell, int code)
    {
        noteCell(cell);
        return apply(code);
    }

    int lastCell() const { return lastCell_; }
    qint16 digits() const { return digits_; }
    qint16 points() const { return points_; }

private:
    void restart() { digits_ = points_ = 0; }

    qint16 lastCell_ = 0;
    qint16 digits_ = 0;
    qint16 points_ = 0;
};
