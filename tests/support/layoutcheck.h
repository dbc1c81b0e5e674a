// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

namespace testing {

// Two controls the design sets side by side with no space between (a raised
// digit after its unit), or one above the other (a box over a label).
using TTouching = QSet<std::pair<QString, QString>>;

namespace layout {

// A visible text of a window: where it is drawn, in the window's coordinates,
// and the control that holds it.
struct TText {
    QWidget* Control;
    QRect Ink;  // the text's advance box
    QRect Room; // the control, which the text must not leave
};

// Where a text is drawn in its room; blanks at either end, which set it off
// from its neighbours, are not part of it.
inline QRect TextBox(const QFontMetrics& fm, const QString& text, const QRect& room,
                     Qt::Alignment align)
{
    const int width = fm.horizontalAdvance(text);
    int x = room.left();
    if (align & Qt::AlignRight)
        x = room.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        x = room.left() + (room.width() - width) / 2;
    const int height = fm.height();
    const int y = room.top() + (room.height() - height) / 2;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const int lead = fm.horizontalAdvance(text.left(text.indexOf(trimmed[0])));
    return {x + lead, y, fm.horizontalAdvance(trimmed), height};
}

inline QList<TText> VisibleTexts(QWidget* window)
{
    QList<TText> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QRect geometry(w->mapTo(window, QPoint(0, 0)), w->size());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect room = label->contentsRect().translated(geometry.topLeft());
            texts.append(
                {w, TextBox(label->fontMetrics(), label->text(), room, label->alignment()), room});
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // The frame and the style's margins take from the box's width.
            QStyleOptionFrame option;
            option.initFrom(box);
            option.rect = box->rect();
            option.lineWidth =
                box->hasFrame()
                    ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                    : 0;
            const QRect inner = box->style()
                                    ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                    .marginsRemoved(box->textMargins())
                                    .adjusted(2, 0, -2, 0);
            const QRect room = inner.translated(geometry.topLeft());
            texts.append({w,
                          box->text().isEmpty()
                              ? QRect()
                              : TextBox(box->fontMetrics(), box->text(), room, box->alignment()),
                          geometry});
            texts.last().Room = room;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString caption = QString(button->text()).remove(u'&');
            const QRect room = geometry.adjusted(4, 0, -4, 0);
            texts.append(
                {w, TextBox(button->fontMetrics(), caption, room, Qt::AlignHCenter), room});
        }
    }
    return texts;
}

inline bool Touching(const TTouching& touching, const QWidget* a, const QWidget* b)
{
    return touching.contains({a->objectName(), b->objectName()})
           || touching.contains({b->objectName(), a->objectName()});
}

// The texts of those that are cut: one that leaves its control or the window.
inline QStringList CutTexts(const QList<TText>& texts, const QRect& inside)
{
    QStringList faults;
    for (const TText& t : texts) {
        const QString name = t.Control->objectName();
        if (t.Ink.isNull()) continue;
        // A control the design puts wholly outside the window is never seen.
        if (!inside.intersects(t.Room)) continue;
        if (t.Ink.left() < t.Room.left() || t.Ink.right() > t.Room.right())
            faults << QString("%1's text leaves it by %2 px")
                          .arg(name)
                          .arg(std::max(t.Room.left() - t.Ink.left(),
                                        t.Ink.right() - t.Room.right()));
        if (!inside.contains(t.Ink)) faults << QString("%1's text leaves the window").arg(name);
    }
    return faults;
}

} // namespace layout

// The captions a window shows that are cut: a label's text that leaves the
// label or the window.
inline QStringList CutCaptions(QWidget* window)
{
    QList<layout::TText> captions;
    for (const layout::TText& t : layout::VisibleTexts(window))
        if (qobject_cast<const QLabel*>(t.Control)) captions << t;
    return layout::CutTexts(captions, window->rect());
}

// What is wrong with the texts a window shows: a text that leaves its control
// or the window, and two texts (or a text and a box or button) that overlap
// or come closer than 2 px where the design leaves space between them.
inline QStringList LayoutFaults(QWidget* window, const TTouching& touching)
{
    using namespace layout;
    const QList<TText> texts = VisibleTexts(window);
    QStringList faults = CutTexts(texts, window->rect());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const TText& a = texts[i];
            const TText& b = texts[j];
            if (Touching(touching, a.Control, b.Control)) continue;
            // A text beside a box or button keeps clear of its whole face; a
            // box without a frame reads as part of the sentence: its text counts.
            const auto area = [](const TText& t) {
                const auto* box = qobject_cast<const QLineEdit*>(t.Control);
                if (qobject_cast<const QLabel*>(t.Control) || (box && !box->hasFrame()))
                    return t.Ink;
                return QRect(t.Control->mapTo(t.Control->window(), QPoint(0, 0)),
                             t.Control->size());
            };
            const QRect ra = area(a), rb = area(b);
            if (ra.isNull() || rb.isNull()) continue;
            // Only texts that share a line: they overlap by half a height or
            // more (a heading's lines may overlap a little by design).
            const int shared =
                std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top()) + 1;
            if (2 * shared < std::min(ra.height(), rb.height())) continue;
            const int gap = std::max(rb.left() - ra.right(), ra.left() - rb.right()) - 1;
            if (gap < 2)
                faults << QString("%1 and %2 %3")
                              .arg(a.Control->objectName(), b.Control->objectName(),
                                   gap < 0 ? QString("overlap by %1 px").arg(-gap)
                                           : QString("are %1 px apart").arg(gap));
        }
    }
    return faults;
}

} // namespace testing
