// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemcolors.h"

#include <QHash>

namespace common {

// Looks a colour name up through ColourOfName first, then in a hash built once, on the first call;
// a name both know takes ColourOfName's colour.
TColor NamedColor(const QString& name)
{
    static const QHash<QString, TColor> system{
        {"clGradientActiveCaption", clGradientActiveCaption},
        {"clInfoBk", clInfoBk},
        {"clHighlight", clHighlight},
        {"clBtnFace", clBtnFace},
        {"clMenu", clMenu},
        {"clWindowText", clWindowText},
    };
    if (const auto colour = ColourOfName(name.toStdString())) return *colour;
    return system.value(name, clBlack);
}

} // namespace common
