// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>

namespace common {

// Texts between the window, which holds QStrings, and the logic, which
// takes UTF-8 std::strings: a control's text for the logic, and a text of
// the logic for a control.
inline std::string LogicText(const QLabel* label)
{
    return label->text().toStdString();
}
inline std::string LogicText(const QLineEdit* box)
{
    return box->text().toStdString();
}
inline QString QtText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace common
