// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace common {

// The PNG picture at the path as an icon, read by Qt's own PNG reader; a
// null icon when there is no such file.
QIcon PngIcon(const QString& path);

} // namespace common
