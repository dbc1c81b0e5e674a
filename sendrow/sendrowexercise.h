// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"
#include "sendrowgenerator.h"

namespace sendrow {

// The program as the journal, the worksheets and the tests know it.
const common::TExercise& Exercise();

// The labels an example sets, [object name, text], in the order the window
// sets them: the function, its coefficients, exponents and signs, the
// letters, and the derivative's head and letters.
common::TNamedTexts ShownLabels(const TPolynomialExample& example);

} // namespace sendrow
