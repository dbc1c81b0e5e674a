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

// Space presses a focused button too, Qt's own way: the button goes down at
// the press and is pressed at the release.
bool IsSpaceOnButton(const QObject* watched, const QKeyEvent* key)
{
    return key->key() == Qt::Key_Space && qobject_cast<const QAbstractButton*>(watched);
}

// One stroke of Enter, or of Space on a button, presses once. A stroke that
// moved the focus (Enter at its press, Space at its release) holds the
// control it moved it to: until the key is released and the keyboard's
// input interval has passed after it (or another key is pressed, or the
// focus moves on), neither key reaches a control, so a repeat, a bounce or
// a quick second stroke does not press what the first put under the
// pupil's finger (the continue button a check gave the focus, which would
// take the mark away before it is read).
class TEnterPresses final : public QObject {
public:
    explicit TEnterPresses(QObject* parent) : QObject(parent)
    {
        // The focus moved by anything else afterwards (Tab, a click) takes
        // the held control from under the pupil's finger.
        connect(qApp, &QApplication::focusChanged, this, [this] { moved_ = down_ || releasing_; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key event goes to the focused widget, then to each parent as
        // long as the one before ignored it: the stroke is judged once, on
        // its first delivery.
        if (releasing_ || !watched->isWidgetType() || !event->isAccepted()) return false;
        if (event->type() == QEvent::KeyRelease)
            return Released(watched, static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool space = IsSpaceOnButton(watched, key);
        if (!IsPlainEnter(key) && !space) {
            if (!IsModifierKey(key->key())) moved_ = false;
            return false;
        }
        if (Held(key)) return true;
        if (!key->isAutoRepeat()) {
            down_ = true;
            moved_ = false;
            sincePress_.start();
        }
        // Space goes on to the button, which presses at the release.
        if (space) return false;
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

    bool Released(QObject* watched, QKeyEvent* key)
    {
        const bool space = IsSpaceOnButton(watched, key);
        if ((!IsPlainEnter(key) && !space) || key->isAutoRepeat() || !down_) return false;
        down_ = false;
        sinceRelease_.start();
        if (!space) return false;
        // The button presses while the release is delivered: a focus it
        // moves belongs to the stroke.
        releasing_ = true;
        QCoreApplication::sendEvent(watched, key);
        releasing_ = false;
        key->accept();
        return true;
    }

    bool down_ = false;      // an Enter or Space pressed and not yet released
    bool releasing_ = false; // a Space's release being delivered
    bool moved_ = false;     // and the stroke moved the focus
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
