// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "register.h"

namespace daftar {

// The register as a CSV file, as the journal's own (a UTF-8 mark, ';'
// between fields, Windows line ends): a row a pupil, a column a day or a
// program, each mark that counts a bare number and the mean with a decimal
// comma, so that LibreOffice Calc and Excel under a Tajik or Russian locale
// read them as numbers; a mark that does not count stays text ("(4) Фарқ",
// "8 аз 10" on another scale), so no sum takes it. Under the pupils, the share right of each answer
// box in percent, who has not done what, and the rule the cells follow.
std::string RegisterCsv(const TRegister& r);

} // namespace daftar
