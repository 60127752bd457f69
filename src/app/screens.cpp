/*
 * Turns a screen id into a new screen built on the given context; the caller owns the result.
 */
#include "screens.h"

#include "calculation/form5.h"
#include "results/form6.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "setup/form3.h"
#include "setup/form4.h"

std::unique_ptr<Screen> createScreen(ScreenId id, ScreenContext &context)
{
    switch (id) {
    case ScreenId::Form1:
        return std::make_unique<Form1>(context);
    case ScreenId::Form2:
        return std::make_unique<Form2>(context);
    case ScreenId::Form3:
        return std::make_unique<Form3>(context);
    case ScreenId::Form4:
        return std::make_unique<Form4>(context);
    case ScreenId::Form5:
        return std::make_unique<Form5>(context);
    case ScreenId::Form6:
        return std::make_unique<Form6>(context);
    }
    // Reached only by a value outside the six cases; without a default label, compilers can warn
    // about an unhandled id.
    return nullptr;
}
