// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace daftar {

// The journal's worksheet dialog: the program (the given one chosen first),
// how many variants and where to save the PDF; then writes it, the first
// seed from the clock and the separator from the user's settings, and
// opens it for printing. Says so in a message box when it cannot be written.
void OfferWorksheets(QWidget* parent, const QString& program = {});

} // namespace daftar
