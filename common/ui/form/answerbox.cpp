// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerbox.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "verdictsign.h"
#include "widgetcolors.h"

namespace common {

// Shows a verdict as a background colour and a sign; clearing is the avNone verdict sent the same
// way.
void ShowVerdict(QLineEdit* box, TAnswerVerdict verdict)
{
    SetBackColor(box, BoxColor(verdict));
    ShowVerdictSign(box, verdict);
}

void ClearVerdict(QLineEdit* box)
{
    ShowVerdict(box, avNone);
}

void PressOnEnter(const std::vector<QLineEdit*>& boxes, QAbstractButton* button)
{
    // With the button as context, the connection ends when the button is destroyed.
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::returnPressed, button, [button] {
            if (button->isVisibleTo(button->window())) button->click();
        });
}

} // namespace common
