// SPDX-License-Identifier: GPL-3.0-or-later
#include "formstate.h"

#include <QLineEdit>

namespace common {

void SetState(const TFormState& state)
{
    for (QWidget* w : state.Shown) w->show();
    for (QWidget* w : state.Hidden) w->hide();
    for (QLineEdit* box : state.ReadOnly) box->setReadOnly(true);
    for (QLineEdit* box : state.Editable) box->setReadOnly(false);
}

} // namespace common
