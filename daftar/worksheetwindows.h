// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exerciseform.h"
#include "platform.h"

namespace daftar {

// An exercise program's window as a worksheet draws it.
struct TExerciseWindow {
    std::string Program; // its folder
    std::function<std::unique_ptr<common::TExerciseForm>(common::TPlatform&)> Make;
};

// Every exercise window, in the order of the file programs (the list is
// written by daftar/CMakeLists.txt).
const std::vector<TExerciseWindow>& ExerciseWindows();

// The program's window, or nothing.
const TExerciseWindow* FindExerciseWindow(std::string_view program);

} // namespace daftar
