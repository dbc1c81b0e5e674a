// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>

namespace common {

// Texts between the window, which holds QStrings, and the logic, which
// takes UTF-8 std::strings.
inline std::string Std(const QLabel* label)
{
    return label->text().toStdString();
}
inline std::string Std(const QLineEdit* box)
{
    return box->text().toStdString();
}
inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace common
