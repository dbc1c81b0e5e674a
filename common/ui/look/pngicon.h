// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace common {

// The PNG picture at the path as an icon, read by Qt's own PNG reader; a
// null icon when there is no such file.
QIcon PngIcon(const QString& path);

// A program's window icon: the pixels its build made of its picture
// (":/<program>/<program>.pixels", look/tool/iconpixels.cpp), else, where
// the build bundled the picture itself, its PNG (":/<program>/<program>.png").
QIcon WindowIcon(const QString& program);

} // namespace common
