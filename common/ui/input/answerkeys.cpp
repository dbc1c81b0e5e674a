// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerkeys.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace common {

namespace {

// Rewrites what certain keys and input methods type into a line edit, before the box sees it.
// SetAnswerKeys hangs a filter on the box; the filter works out the wanted text and, where that
// differs, sends the box a copy of the event carrying it. The copy passes through the same filter
// again and gets through to the box, because mapping an already mapped text changes nothing.
class TAnswerKeyFilter final : public QObject {
public:
    TAnswerKeyFilter(QLineEdit* box, TAnswerKeys keys) : QObject(box), keys_(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = Typed(*key);
            if (typed == key->text()) return false;
            // The box gets the key as if the layout had typed that text, so
            // read-only state, length and undo hold as for any key; where the
            // box does not take it, the key goes on as it came.
            QKeyEvent mapped(QEvent::KeyPress, KeyOf(typed), key->modifiers(),
                             key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(),
                             typed, key->isAutoRepeat(), key->count(), key->device());
            QCoreApplication::sendEvent(watched, &mapped);
            return mapped.isAccepted();
        }
        if (event->type() == QEvent::InputMethod && keys_.Signs) {
            auto* im = static_cast<QInputMethodEvent*>(event);
            const QString typed = WithSigns(im->commitString());
            if (typed == im->commitString()) return false;
            QInputMethodEvent mapped(im->preeditString(), im->attributes());
            mapped.setCommitString(typed, im->replacementStart(), im->replacementLength());
            QCoreApplication::sendEvent(watched, &mapped);
            // The original is swallowed, or its text would be committed again after the mapped
            // one.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString Typed(const QKeyEvent& key) const
    {
        const QString text = key.text();
        // Needs the keypad modifier: with '.' as the separator the keypad's "," becomes ".", while
        // a comma from the main keys stays a comma.
        if ((key.modifiers() & Qt::KeypadModifier) && (text == u"." || text == u","))
            return QString(QChar::fromLatin1(keys_.DecimalSeparator));
        return keys_.Signs ? WithSigns(text) : text;
    }

    static QString WithSigns(QString text)
    {
        for (QChar& c : text) {
            if (c == u'ғ' || c == u'Ғ')
                c = u'-';
            else if (c == u'ӯ' || c == u'Ӯ')
                c = u'+';
        }
        return text;
    }

    // Called only for a text that Typed changed, so for a sign or the separator; whatever is not
    // "-", "+" or "," gets Key_Period.
    static int KeyOf(const QString& typed)
    {
        if (typed == u"-") return Qt::Key_Minus;
        if (typed == u"+") return Qt::Key_Plus;
        return typed == u"," ? Qt::Key_Comma : Qt::Key_Period;
    }

    TAnswerKeys keys_;
};

} // namespace

void SetAnswerKeys(QLineEdit* box, TAnswerKeys keys)
{
    // The box is the filter's parent and deletes it.
    box->installEventFilter(new TAnswerKeyFilter(box, keys));
}

} // namespace common
