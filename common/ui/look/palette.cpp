// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <QApplication>
#include <QToolTip>

#include "designcolors.h"
#include "widgetcolors.h"

namespace common {

QPalette DesignPalette()
{
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, TColor c) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, ToQColor(c));
    };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clBtnFace);
    set(QPalette::Text, clWindowText);
    set(QPalette::PlaceholderText, clGrayText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clWindowText);
    set(QPalette::BrightText, clWhite);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, cl3DLight);
    set(QPalette::Mid, clBtnShadow);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, cl3DDkShadow);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::ToolTipBase, clInfoBk);
    set(QPalette::ToolTipText, clInfoText);
    set(QPalette::Link, clBlue);
    set(QPalette::LinkVisited, clPurple);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
    p.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    return p;
}

void UseDesignPalette()
{
    const QPalette p = DesignPalette();
    // A theme may give some kinds of control palettes of their own.
    for (const char* kind :
         {"QAbstractButton", "QLineEdit", "QLabel", "QMenu", "QMessageBoxLabel",
          "QAbstractItemView", "QTextControl", "QTextEdit", "QComboBox", "QCheckBox"})
        QApplication::setPalette(p, kind);
    QApplication::setPalette(p);
    QToolTip::setPalette(p);
}

} // namespace common
