// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace common {

// The text the error box shows for a message: a full stop is added when the
// message ends in a character that sorts after it (a letter or a digit); a
// NUL in a pasted text shows as a visible sign.
QString ErrorBoxText(const QString& message);

} // namespace common
