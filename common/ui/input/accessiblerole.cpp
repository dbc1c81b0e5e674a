// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblerole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace common {

void SetAccessibleRole(QWidget* control, QAccessible::Role role)
{
    // The interface Qt made for the control when it was created is dropped:
    // each control has one, and no reader has seen it yet.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(control, role));
}

} // namespace common
