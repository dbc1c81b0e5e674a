// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "exercise.h"
#include "exerciseform.h"
#include "platform.h"

namespace common {

// An exercise with its window, for whatever shows or draws every window (the
// worksheets, the screenshots, the shared window tests).
struct TExerciseWindow {
    const TExercise* Exercise;
    std::function<std::unique_ptr<TExerciseForm>(TPlatform&)> Make;
};

// Every exercise window, in the order of the file "programs" (written by the
// build from common/ui/exercisewindows.cpp.in).
const std::vector<TExerciseWindow>& ExerciseWindows();

// The window of that exercise, or none.
const TExerciseWindow* FindExerciseWindow(std::string_view program);

} // namespace common
