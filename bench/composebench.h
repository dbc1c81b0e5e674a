// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "clock.h"

// The parts one program's composition benchmark supplies; composebench.cpp
// times them.
namespace bench {

// Composes each reading's variant once and keeps a right answer set for it.
void Prepare(const std::vector<common::TClockReading>& readings);

// Composes reading i's variant afresh and checks its right answers; true
// when every answer is judged right.
bool ComposeAndCheck(std::size_t i);

} // namespace bench
