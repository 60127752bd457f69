#pragma once

#include "palette.h"
#include "screen.h"

// The clock label of a data screen: white, bold, in the default font.
inline Label dataClockLabel(const QString &name, Rect geometry)
{
    Font bold;
    bold.bold = true;
    return makeClockLabel(name, geometry, kWhite, bold);
}
