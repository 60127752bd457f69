#pragma once

#include "frame/navigator.h"
#include "frame/screen.h"

// Creates any of the six screens from its design state.
std::unique_ptr<Screen> createScreen(ScreenId id, ScreenContext &context);
