#pragma once

#include "screen.h"

// The clock label of a data screen: white, bold, in the default font.
inline Label dataClockLabel(const QString &name, Rect geometry)
{
    Font bold;
    bold.bold = true;
    return makeClockLabel(name, geometry, Colour::rgb(255, 255, 255), bold);
}
