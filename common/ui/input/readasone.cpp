// SPDX-License-Identifier: GPL-3.0-or-later
#include "readasone.h"

#include <QLabel>

#include "accessiblerole.h"

namespace common {

void ReadAsOne(const QString& words, QLabel* first, std::initializer_list<QLabel*> rest)
{
    first->setAccessibleName(words);
    // A label of no name and no text is passed over, as is its blank space.
    for (QLabel* label : rest) {
        label->setAccessibleName(QString());
        SetAccessibleRole(label, QAccessible::StaticText);
    }
}

} // namespace common
