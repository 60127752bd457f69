#include "entryrule.h"

#include <limits>

namespace {

// Saturates: a key held down for long never wraps a counter into the negatives.
qint16 increment(qint16 counter)
{
    return counter == std::numeric_limits<qint16>::max() ? counter : qint16(counter + 1);
}

} // namespace

void applyKeyAction(KeyAction action, TextBox &box, int &key)
{
    switch (action) {
    case KeyAction::Cancel:
        key = 0;
        break;
    case KeyAction::EmptyPass:
        // A locked box keeps its text: only the program writes it.
        if (!box.locked)
            box.text.clear();
        break;
    case KeyAction::Pass:
        break;
    }
}

void NumericEntryRule::noteCell(int cell)
{
    if (cell != lastCell_)
        restart();
    lastCell_ = qint16(cell);
}

KeyAction NumericEntryRule::apply(int key)
{
    if (key == kBackspace) {
        restart();
        return KeyAction::EmptyPass;
    }
    if (key == '.') {
        if (digits_ <= 0 || points_ > 0)
            return KeyAction::Cancel;
        points_ = increment(points_);
        return KeyAction::Pass;
    }
    if (key >= '0' && key <= '9') {
        digits_ = increment(digits_);
        return KeyAction::Pass;
    }
    return KeyAction::Cancel;
}
