// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetwindows.h"

#include <algorithm>

namespace daftar {

const TExerciseWindow* FindExerciseWindow(std::string_view program)
{
    const auto& all = ExerciseWindows();
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](const TExerciseWindow& w) { return w.Program == program; });
    return at == all.end() ? nullptr : &*at;
}

} // namespace daftar
