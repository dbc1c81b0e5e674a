// SPDX-License-Identifier: GPL-3.0-or-later
#include "enterkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>

namespace common {

namespace {

bool IsPlainEnter(const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // With Shift, Ctrl or Alt it is another command; the keypad's Enter
    // comes with the keypad modifier.
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
           || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// One stroke of Enter presses once. A press that moved the focus holds the
// control it moved it to: until the key is released and the keyboard's
// input interval has passed after it (or another key is pressed, or the
// focus moves on), Enter reaches no control, so a repeat or a bounce of the
// same stroke does not press what the first press put under the pupil's
// finger.
class TEnterPresses final : public QObject {
public:
    explicit TEnterPresses(QObject* parent) : QObject(parent)
    {
        // The focus moved by anything else afterwards (Tab, a click) takes
        // the held control from under the pupil's finger.
        connect(qApp, &QApplication::focusChanged, this, [this] { moved_ = down_; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) return Released(static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::KeyPress) return false;
        // A key event goes to the focused widget, then to each parent as
        // long as the one before ignored it: the stroke is judged once, on
        // its first delivery.
        if (!watched->isWidgetType() || !event->isAccepted()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsPlainEnter(key)) {
            if (!IsModifierKey(key->key())) moved_ = false;
            return false;
        }
        if (Held(key)) return true;
        if (!key->isAutoRepeat()) {
            down_ = true;
            moved_ = false;
            sincePress_.start();
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button) return false;
        if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible()) button->click();
        return true;
    }

private:
    // Whether the press belongs to a stroke that moved the focus. A second
    // press while the key is still down means its release went elsewhere
    // (another window took the keyboard): the stroke then counts from its
    // press.
    bool Held(const QKeyEvent* key)
    {
        if (!moved_) return false;
        if (key->isAutoRepeat()) return true;
        const QElapsedTimer& since = down_ ? sincePress_ : sinceRelease_;
        if (since.elapsed() < QGuiApplication::styleHints()->keyboardInputInterval()) return true;
        moved_ = false;
        return false;
    }

    bool Released(const QKeyEvent* key)
    {
        if (IsPlainEnter(key) && !key->isAutoRepeat() && down_) {
            down_ = false;
            sinceRelease_.start();
        }
        return false;
    }

    bool down_ = false;  // an Enter pressed and not yet released
    bool moved_ = false; // and its press moved the focus
    QElapsedTimer sincePress_, sinceRelease_;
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
