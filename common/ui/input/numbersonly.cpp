// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbersonly.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace common {

namespace {

// True when the text would put a character other than 0-9 into the box;
// control characters (backspace, Enter, ...) are not typing. A letter
// beyond the first 65536 comes as two surrogates, which are typing too.
bool TypesNonDigit(const QString& text)
{
    for (QChar c : text)
        if (c.category() != QChar::Other_Control && (c < u'0' || c > u'9')) return true;
    return false;
}

class TDigitKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Ctrl+V and the like are commands, whatever letter they carry;
            // Ctrl+Alt is AltGr on some keyboards, which does type.
            const auto mods = key->modifiers();
            if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier))
                return false;
            return TypesNonDigit(key->text());
        }
        if (event->type() == QEvent::InputMethod)
            return TypesNonDigit(static_cast<QInputMethodEvent*>(event)->commitString());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SetNumbersOnly(QLineEdit* box)
{
    box->installEventFilter(new TDigitKeys(box));
}

} // namespace common
