// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace common {

// Sets a label's caption and sizes the label to it.
void SetCaption(QLabel* label, const QString& caption);

// Where the design puts a control, as ApplyDesign found it before any
// caption sized its label. The rules below keep controls in place by it
// when captions change size.
QRect DesignedGeometry(QWidget* w);

// A centred label keeps the middle of its designed place, and at least its
// designed width.
void KeepCentred(QLabel* label);

// A label keeps its designed place and width, its caption centred in it.
void KeepDesignedWidth(QLabel* label);

// Keeps a control at its designed place unless the text before it on its
// line has grown into it; then moves it right, gap pixels after that text
// (a blank's width when none is given).
void KeepAfter(QWidget* follower, const QLabel* before, int gap = -1);

// Puts a control gap pixels after the control before it, on its line,
// wherever the design put it.
void PlaceAfter(QWidget* follower, const QWidget* before, int gap);

// Widens a box, never below its design, so its whole text shows unscrolled.
void WidenToText(QLineEdit* box);

// Controls whose design anchors them to the window's right edge (the
// dynamic property "anchors" holding "akRight") keep their distance from
// that edge when the window is resized.
void KeepRightAnchored(QWidget* form);

} // namespace common
