// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace testing {

// A dark scheme as a desktop hands it over: for the whole application, for
// the kinds of control a theme may colour apart, and for tooltips.
inline void UseDarkScheme()
{
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase,
                      QPalette::AlternateBase, QPalette::Light, QPalette::Midlight, QPalette::Mid,
                      QPalette::Dark})
        dark.setColor(role, QColor(35, 38, 41));
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        dark.setColor(role, QColor(252, 252, 252));
    QApplication::setPalette(dark);
    for (const char* kind :
         {"QLineEdit", "QAbstractButton", "QMenu", "QComboBox", "QCheckBox", "QAbstractItemView"})
        QApplication::setPalette(dark, kind);
    QToolTip::setPalette(dark);
}

} // namespace testing
