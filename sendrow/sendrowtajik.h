// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sendrow {

// The program's Tajik marks are kept as the legacy Tajik fonts store them:
// Cyrillic letters such as Њ, Љ and Ќ whose shapes those fonts replace by
// Ҳ, Ҷ and Қ. This gives the text with the Tajik letters themselves, so
// any font shows it right ("Бањоятон 5 (Панљ)" -> "Баҳоятон 5 (Панҷ)").
std::string TajikLetters(std::string_view legacy);

} // namespace sendrow
