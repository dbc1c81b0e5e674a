// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

namespace mirvane {

// The program as the journal, the worksheets and the tests know it.
const common::TExercise& Exercise();

} // namespace mirvane
