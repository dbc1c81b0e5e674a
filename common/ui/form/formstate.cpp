// SPDX-License-Identifier: GPL-3.0-or-later
#include "formstate.h"

#include <QLineEdit>
#include <algorithm>

namespace common {

void SetState(const TFormState& state)
{
    for (QWidget* w : state.Shown) w->show();
    for (QWidget* w : state.Hidden) {
        if (w == w->window()->focusWidget()) {
            const auto next = std::find_if(state.Shown.begin(), state.Shown.end(), [](QWidget* s) {
                return s->isEnabled() && (s->focusPolicy() & Qt::TabFocus);
            });
            if (next != state.Shown.end()) (*next)->setFocus();
        }
        w->hide();
    }
    for (QLineEdit* box : state.ReadOnly) box->setReadOnly(true);
    for (QLineEdit* box : state.Editable) box->setReadOnly(false);
}

TStateTable::TStateTable(std::initializer_list<TRow> rows)
{
    for (const TRow& row : rows) states_[row.Step] = row.State;
}

} // namespace common
