// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorbox.h"

#include <QMessageBox>

#include "errorboxtext.h"

namespace common {

QString BreakableText(const QString& message)
{
    // Short enough for the narrowest box a screen at scale 2 leaves.
    constexpr int kLongestRun = 24;
    constexpr char16_t kZeroWidthSpace = u'\u200B';
    QString text;
    text.reserve(message.size() + message.size() / kLongestRun);
    int run = 0;
    for (const QChar c : message) {
        if (c.isSpace()) {
            run = 0;
        } else if (run == kLongestRun && !c.isLowSurrogate() && !c.isMark()) {
            text += kZeroWidthSpace;
            run = 0;
        }
        text += c;
        if (!c.isSpace() && !c.isLowSurrogate() && !c.isMark()) ++run;
    }
    return text;
}

std::unique_ptr<QMessageBox> ErrorBox(QWidget* parent, const QString& title, const QString& message)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title,
                                             BreakableText(ErrorBoxText(message)), QMessageBox::Ok,
                                             parent);
    // A pasted text is shown as typed, never read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace common
