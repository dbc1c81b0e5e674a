// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "colors.h"

class QLabel;
class QWidget;

namespace common {

// Tells a screen reader the mark as the check shows it: the mark becomes the
// description of the control the check leaves the focus on, which takes the
// focus and is read out with it. An empty mark takes the description away.
void SayMark(QWidget* focusTarget, const QString& mark);

// Where a window shows the mark: the label its text goes into, the caption
// before it where there is one ("Баҳоятон: "), and whether the design
// paints both in the mark's colour.
struct TMarkLabels {
    QLabel* Caption = nullptr;
    QLabel* Value = nullptr;
    bool Coloured = false;
};

// Shows a mark and says it, caption and text as one line, on the control
// the check leaves the focus on (SayMark). Where the focus was there
// already, no focus event reads the control out again: a notice of the
// notification role, shown with the mark, has a screen reader say it at
// once ("notification Баҳоятон: 4 (Хуб)"). Else the focus reads it, once.
void ShowMark(const TMarkLabels& mark, const QString& text, TColor colour, QWidget* sayOn,
              bool focusThere);

// Takes the mark away: its text emptied, its notice hidden, and no longer said.
void ClearMark(const TMarkLabels& mark, QWidget* sayOn);

} // namespace common
