// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "exercise.h"

namespace korvent {

// The program as the journal, the worksheets and the tests know it.
const common::TExercise& Exercise();

// The hidden labels a and b of an equation's slot, and the label of its text.
struct TSlotLabels {
    std::string_view A, B, Equation;
};
inline constexpr std::array<TSlotLabels, 8> kSlotLabels{{
    {"Label4", "Label5", "StaticText1"},
    {"Label9", "Label8", "StaticText2"},
    {"Label18", "Label19", "StaticText3"},
    {"Label20", "Label21", "StaticText4"},
    {"Label11", "Label10", "StaticText5"},
    {"Label14", "Label15", "StaticText6"},
    {"Label22", "Label23", "StaticText7"},
    {"Label26", "Label27", "StaticText8"},
}};

// The window fills the slots row by row on the screen.
inline constexpr std::array<int, 8> kShowOrder{1, 2, 5, 6, 3, 4, 7, 8};

} // namespace korvent
