// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <span>
#include <utility>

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

// The gaps below are the design's pixels, zoomed with the window
// (ApplyDesign).

// The least space the design leaves between two words of a line. A face
// that draws a little wider (Windows' font engine) must not close it.
inline constexpr int kTightGap = 2;

// Keeps a control at its designed place unless the text before it on its
// line has grown into it; then moves it right, gap pixels after that text
// (a blank's width when none is given).
void KeepAfter(QWidget* follower, const QWidget* before, int gap = -1);

// KeepAfter each time the text before is resized: a caption set while the
// window runs (a mark) that grows into the control after it moves it along,
// and the control goes back to its designed place when the caption shrinks.
void KeepAfterAlways(QWidget* follower, QWidget* before, int gap = -1);

// KeepAfter down a line of captions in reading order: a caption that grows
// pushes those after it along, each gap pixels after the one before (a
// caption's trailing blank counts as part of its gap).
void KeepLineClear(std::span<QWidget* const> line, int gap);

// Controls the design aligns in a column keep it: they move right together,
// as far as the text before any one of them needs to stay gap pixels clear
// (a blank's width when none is given). Each row pairs a control of the
// column with the text before it.
using TColumnRow = std::pair<QWidget*, const QWidget*>;
void KeepColumnAfter(std::span<const TColumnRow> rows, int gap = -1);

// Keeps a control at its designed place unless it has grown into the
// control after it on its line; then moves it left, to end gap pixels
// before that control.
void KeepBefore(QWidget* leader, const QWidget* after, int gap);

// Puts a control gap pixels after the control before it, on its line,
// wherever the design put it.
void PlaceAfter(QWidget* follower, const QWidget* before, int gap);

// Widens a box, never below its design, so its whole text shows unscrolled.
void WidenToText(QLineEdit* box);

} // namespace common
