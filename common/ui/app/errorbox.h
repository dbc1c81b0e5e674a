// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace common {

// The message with a break allowed (an invisible zero-width space) every
// few characters of any run too long to fit a line, so a long pasted number
// wraps inside the error box instead of running off it; the visible text
// is unchanged.
QString BreakableText(const QString& message);

// The application's error box for a message (ErrorBoxText), not yet shown:
// its text plain, whatever it holds, and wrapped, so its button and the
// whole of a quoted text stay on the screen.
std::unique_ptr<QMessageBox> ErrorBox(QWidget* parent, const QString& title,
                                      const QString& message);

} // namespace common
