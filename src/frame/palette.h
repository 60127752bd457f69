#pragma once

#include "controls.h"

// The colours the screens are drawn in, each named once so that a name never stands for two colours.
constexpr Colour kBlack = Colour::rgb(0, 0, 0);
constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kRed = Colour::rgb(255, 0, 0);
constexpr Colour kDarkRed = Colour::rgb(192, 0, 0);
constexpr Colour kBlue = Colour::rgb(0, 0, 255);
constexpr Colour kDarkBlue = Colour::rgb(0, 0, 192);
constexpr Colour kNavy = Colour::rgb(0, 0, 128);
constexpr Colour kMidnightBlue = Colour::rgb(0, 0, 64);
constexpr Colour kGreen = Colour::rgb(0, 255, 0);
constexpr Colour kLightGreen = Colour::rgb(128, 255, 128);
constexpr Colour kPaleGreen = Colour::rgb(192, 255, 192);
constexpr Colour kCyan = Colour::rgb(0, 255, 255);
constexpr Colour kLightYellow = Colour::rgb(255, 255, 128);
constexpr Colour kPaleYellow = Colour::rgb(255, 255, 192);
constexpr Colour kLightOrange = Colour::rgb(255, 192, 128);
constexpr Colour kPeach = Colour::rgb(255, 224, 192);
