// SPDX-License-Identifier: GPL-3.0-or-later
#include "markview.h"

#include <QLabel>

#include "accessiblerole.h"
#include "captionplace.h"
#include "describe.h"
#include "widgetcolors.h"

namespace common {

namespace {

constexpr char kNoticeName[] = "markNotice";

// The window's notice of the mark: it draws nothing and takes no room, at
// the mark's place; made the first time the window needs it.
QWidget* Notice(QLabel* markLabel, bool make)
{
    QWidget* window = markLabel->parentWidget();
    auto* notice = window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly);
    if (notice || !make) return notice;
    // A screen reader reads a control of the notification role out the
    // moment it shows, wherever the focus is. Given before the window has it.
    notice = new QWidget;
    SetAccessibleRole(notice, QAccessible::Notification);
    notice->setParent(window);
    notice->setObjectName(kNoticeName);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(QRect(markLabel->geometry().topLeft(), QSize(0, 0)));
    notice->hide();
    return notice;
}

void Notify(QLabel* markLabel, const QString& words)
{
    QWidget* notice = Notice(markLabel, !words.isEmpty());
    if (!notice) return;
    notice->hide();
    if (words.isEmpty()) return;
    notice->setAccessibleName(words);
    notice->show();
}

} // namespace

void SayMark(QWidget* focusTarget, const QString& mark)
{
    Describe(focusTarget, mark);
    if (!mark.isEmpty()) focusTarget->setFocus();
}

void ShowMark(const TMarkLabels& mark, const QString& text, TColor colour, QWidget* sayOn,
              bool focusThere)
{
    if (mark.Coloured) {
        if (mark.Caption) SetFontColor(mark.Caption, colour);
        SetFontColor(mark.Value, colour);
    }
    SetCaption(mark.Value, text);
    const QString caption = mark.Caption ? mark.Caption->text() + u' ' : QString();
    const QString words = (caption + mark.Value->text()).simplified();
    SayMark(sayOn, words);
    Notify(mark.Value, focusThere ? words : QString());
}

void ClearMark(const TMarkLabels& mark, QWidget* sayOn)
{
    SetCaption(mark.Value, QString());
    SayMark(sayOn, QString());
    Notify(mark.Value, QString());
}

} // namespace common
