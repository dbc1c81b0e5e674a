// SPDX-License-Identifier: GPL-3.0-or-later
#include "markview.h"

#include <QLabel>

#include "design.h"
#include "verdictsign.h"

namespace common {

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
