// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "exercise.h"

namespace @name@ {

// The program as the journal, the worksheets and the tests know it.
const common::TExercise& Exercise();

// The hidden labels of a product's factors, and the label of its text.
struct TProductLabels {
    std::string_view A, B, Text;
};
inline constexpr std::array<TProductLabels, 2> kProductLabels{{
    {"Label6", "Label7", "Label4"},
    {"Label8", "Label9", "Label5"},
}};

} // namespace @name@
