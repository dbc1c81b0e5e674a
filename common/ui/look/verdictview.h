// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include "designcolors.h"
#include "verdict.h"

class QLineEdit;

namespace common {

// How an answer box shows a verdict: its colour, a tick or cross, and the
// verdict said to a screen reader.

// The colour an answer box takes for its verdict: lime for right, red for
// wrong; an empty box is not judged and is white, whatever an earlier check
// made it.
constexpr TColor BoxColor(TAnswerVerdict verdict)
{
    return verdict == avRight ? clLime : verdict == avWrong ? clRed : clWhite;
}

// Shows a verdict on its answer box: its colour and its sign
// (ShowVerdictSign); avNone takes both off.
void ShowVerdict(QLineEdit* box, TAnswerVerdict verdict);

// The words a judged box is described by, to the pupil and to a screen reader.
inline const QString kRightWord = QStringLiteral("Дуруст");
inline const QString kWrongWord = QStringLiteral("Нодуруст");

// A tick for a right answer, a cross for a wrong one, drawn afresh at any
// size, so it stays sharp in every box at every scale; no picture for avNone.
// At a zoom below 1 it is drawn that much smaller, centred in its place.
QIcon VerdictIcon(TAnswerVerdict verdict, double zoom = 1);

// Says a box's verdict to assistive technology: the verdict word in the
// box's accessible description, after the given mark if any ("Н: нодуруст").
// avNone takes it away. (Qt 6.4 has no invalid-entry state to add.)
void DescribeVerdict(QLineEdit* box, TAnswerVerdict verdict, const QString& mark = {});

// Shows a box's verdict without its colour: the tick or cross inside the
// box, at its right end, and the description above. avNone takes both away.
void ShowVerdictSign(QLineEdit* box, TAnswerVerdict verdict);

// The verdict a box says, avNone when it says none.
TAnswerVerdict SaidVerdict(const QLineEdit* box);

} // namespace common
