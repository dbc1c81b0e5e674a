// SPDX-License-Identifier: GPL-3.0-or-later
#include "markview.h"

#include <QLabel>

#include "captionplace.h"
#include "describe.h"
#include "widgetcolors.h"

namespace common {

void SayMark(QWidget* focusTarget, const QString& mark)
{
    Describe(focusTarget, mark);
    if (!mark.isEmpty()) focusTarget->setFocus();
}

void ShowMark(const TMarkLabels& mark, const QString& text, TColor colour, QWidget* sayOn)
{
    if (mark.Coloured) {
        if (mark.Caption) SetFontColor(mark.Caption, colour);
        SetFontColor(mark.Value, colour);
    }
    SetCaption(mark.Value, text);
    const QString caption = mark.Caption ? mark.Caption->text() + u' ' : QString();
    SayMark(sayOn, (caption + mark.Value->text()).simplified());
}

void ClearMark(const TMarkLabels& mark, QWidget* sayOn)
{
    SetCaption(mark.Value, QString());
    SayMark(sayOn, QString());
}

} // namespace common
