// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorboxtext.h"

namespace common {

QString ErrorBoxText(const QString& message)
{
    QString shown = message;
    shown.replace(QChar(u'\0'), QChar(0x2400)); // the symbol for NUL
    if (!shown.isEmpty() && shown.back() > u'.') shown += u'.';
    return shown;
}

} // namespace common
