// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPen>

class QPdfWriter;
class QWidget;

namespace daftar {

// What the journal prints is for a school's black-and-white printer: black
// text and thin black rules on white paper, no filled bands or dark
// backgrounds that cost toner and print as grey smudges. The windows keep
// their colours on screen; only what is drawn for paper takes this style.

// A rule's width on paper, in millimetres: thin, yet no printer drops it.
inline constexpr double kPrintRuleMm = 0.25;

// The face the journal prints in (every Tajik letter, embedded in the PDF).
QFont PrintFont(double points, bool bold = false, bool italic = false);

// A page of a PDF the journal draws: the writer's dots a millimetre, and the
// room inside the page's margins in millimetres.
struct TPrintArea {
    double DotsPerMm = 1, Width = 0, Height = 0;
};
TPrintArea PrintArea(const QPdfWriter& writer);

// A thin black rule, solid or dashed, for a painter of dotsPerMm dots a
// millimetre.
QPen PrintRule(double dotsPerMm, Qt::PenStyle style = Qt::SolidLine);

// Makes a window to be drawn on paper: every text black, no background
// filled, each box a thin black frame on white. For a window made to be
// drawn, never one on screen: it keeps the style.
void ApplyPrintStyle(QWidget* window);

} // namespace daftar
