// SPDX-License-Identifier: GPL-3.0-or-later
#include "enterkey.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace common {

namespace {

class TEnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // With Shift, Ctrl or Alt it is another command; the keypad's Enter
        // comes with the keypad modifier.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (key->isAutoRepeat() || !button->isEnabled() || !button->isVisible()) return true;
        button->click();
        return true;
    }
};

} // namespace

void PressFocusedButtonOnEnter()
{
    static constexpr char kName[] = "enterPressesButtons";
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new TEnterPresses(app);
    filter->setObjectName(kName);
    app->installEventFilter(filter);
}

void PressButtonOnEnter(const std::vector<QLineEdit*>& boxes, QAbstractButton* button)
{
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::returnPressed, button, [button] {
            if (button->isVisibleTo(button->window())) button->click();
        });
}

} // namespace common
