// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include "register.h"

namespace daftar {

// Writes the register as an A4 landscape PDF to print in black on white:
// thin rules, the marks as the cells write them, the class, the period, the
// day printed and the rule for several checks on every page; the pupils and
// the columns split over as few pages as hold them, evenly; then the share
// right of each answer box and who has not done what. Raises
// std::runtime_error when the file cannot be written. Needs the application
// object.
void WriteRegisterPdf(const TRegister& r, const QString& path, QDate printed);

// A day "2026-12-15" as the register prints it: "15.12.2026".
QString ShownDay(const std::string& day);

} // namespace daftar
