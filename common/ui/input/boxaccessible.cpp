// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

#include "drawnplaces.h"

namespace common {

// Answers a screen reader's questions about a line edit and carries out its edits. Queries read
// the text through Shown, so a masked box gives out only its mask; the before, at and after
// queries cut that text with TextBoundaries and pick a piece in Segment. The three editing calls
// meet in Edit, which works on the real text and leaves a read-only box alone. UseBoxAccessibility
// registers BoxFactory, through which Qt obtains one of these objects for a line edit.
QList<int> TextBoundaries(const QString& text, QAccessible::TextBoundaryType type)
{
    std::optional<QTextBoundaryFinder::BoundaryType> kind;
    if (type == QAccessible::CharBoundary) kind = QTextBoundaryFinder::Grapheme;
    if (type == QAccessible::WordBoundary) kind = QTextBoundaryFinder::Word;
    if (type == QAccessible::SentenceBoundary) kind = QTextBoundaryFinder::Sentence;
    QList<int> cuts{0};
    if (kind) {
        QTextBoundaryFinder finder(*kind, text);
        // Every step moves on, or reports the end with -1: the walk ends.
        for (qsizetype at = finder.toNextBoundary(); at > cuts.back();
             at = finder.toNextBoundary()) {
            // Word breaks also fall between two signs, where no word starts or ends; those are
            // dropped. "ab, cd" breaks at 2, 3, 4 and 6, and without the 3 the cuts are 0, 2, 4,
            // 6, with ", " as one segment.
            const bool itemEdge =
                finder.boundaryReasons()
                & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
            if (type != QAccessible::WordBoundary || itemEdge || at == text.size())
                cuts.append(static_cast<int>(at));
        }
    }
    // An empty text keeps the single cut 0, so the list stays strictly increasing and holds no
    // segment.
    if (cuts.back() != text.size()) cuts.append(static_cast<int>(text.size()));
    return cuts;
}

namespace {

enum class TWhich { Before, At, After };

// The segment of the kind before, at or after the offset. At the end of the
// text the caret stands after the last character, but on the last word,
// sentence or line, which is what a reader wants said there.
QString Segment(const QString& text, int offset, QAccessible::TextBoundaryType type, TWhich which,
                int* start, int* end)
{
    *start = *end = -1;
    // Only an offset outside the text leaves -1 in both ends; the empty answers further down give
    // a real position.
    if (offset < 0 || offset > text.size()) return {};
    const QList<int> cuts = TextBoundaries(text, type);
    // Index of the last cut not past the offset: with cuts 0, 2, 4, 6 and offset 3 it is 1, the
    // segment from 2 to 4. The first cut is 0, so the index is never negative.
    qsizetype at = std::upper_bound(cuts.begin(), cuts.end(), offset) - cuts.begin() - 1;
    // With those cuts, offset 6 finds the last cut, where no segment starts, and steps back to the
    // one from 4 to 6. Characters do not step back, so the character before the end is the last
    // one and the one at the end is empty.
    if (offset == text.size() && type != QAccessible::CharBoundary && at > 0) --at;
    const qsizetype wanted = at + (which == TWhich::Before ? -1 : which == TWhich::After ? 1 : 0);
    if (wanted < 0) {
        *start = *end = 0;
        return {};
    }
    // The last cut only closes a segment, so there is one segment fewer than cuts; an empty text
    // ends here too.
    if (wanted >= cuts.size() - 1) {
        *start = *end = static_cast<int>(text.size());
        return {};
    }
    *start = cuts[wanted];
    *end = cuts[wanted + 1];
    return text.mid(*start, *end - *start);
}

} // namespace

TBoxAccessible::TBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit* TBoxAccessible::Box() const
{
    // The cast holds because the constructor takes nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

QString TBoxAccessible::Shown() const
{
    // Offsets and counts given to the reader refer to this string. With NoEcho it is empty, so the
    // length of the hidden text does not show either.
    return Box()->echoMode() == QLineEdit::Normal ? Box()->text() : Box()->displayText();
}

void* TBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as void*, and each base sits at its own address in the object, so the
    // pointer must be cast to the very interface asked for.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return Shown();
    QString said = QAccessibleWidget::text(t);
    // The placeholder serves as description only while the box has none of its own.
    if (said.isEmpty() && t == QAccessible::Description) said = Box()->placeholderText();
    return said;
}

void TBoxAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // QLineEdit::setText also writes to a read-only box, so the check has to be made here.
    if (!Box()->isReadOnly()) Box()->setText(text);
}

QAccessible::State TBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (Box()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    s.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    if (Box()->hasSelectedText()) s.selected = true;
    return s;
}

void TBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, numbered 0; another index gets the empty range 0, 0.
    if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
}

int TBoxAccessible::selectionCount() const
{
    return Box()->hasSelectedText() ? 1 : 0;
}

void TBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for one selection only, adding one replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void TBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) Box()->deselect();
}

void TBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) return;
    const int size = characterCount();
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = std::clamp(endOffset, 0, size);
    // The box wants a length, not an end. A reversed range gives a negative one, which QLineEdit
    // accepts: 5 to 2 becomes start 5, length -3.
    Box()->setSelection(startOffset, endOffset - startOffset);
}

int TBoxAccessible::cursorPosition() const
{
    return Box()->cursorPosition();
}

void TBoxAccessible::setCursorPosition(int position)
{
    Box()->setCursorPosition(position);
}

QString TBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    // A negative end means the end of the text: 2 to -1 is everything from 2 on. A start beyond
    // the end is then pulled back to it and gives an empty string.
    if (endOffset < 0 || endOffset > shown.size()) endOffset = static_cast<int>(shown.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

QString TBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return Segment(Shown(), offset, boundaryType, TWhich::Before, startOffset, endOffset);
}

QString TBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const
{
    return Segment(Shown(), offset, boundaryType, TWhich::After, startOffset, endOffset);
}

QString TBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const
{
    return Segment(Shown(), offset, boundaryType, TWhich::At, startOffset, endOffset);
}

int TBoxAccessible::characterCount() const
{
    return static_cast<int>(Shown().size());
}

QRect TBoxAccessible::characterRect(int offset) const
{
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return {};
    // The caret's line runs down the middle of the rectangle the box gives
    // for it; the box's scrolling is in that place too.
    const QFontMetrics metrics(Box()->font());
    const QRectF caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // Where the text's first character starts, scrolling included. With the caret at 40 and 25
    // pixels of text before it, this is 15; a character with 10 pixels before it then lies at 25.
    const qreal origin =
        caret.center().x() - metrics.horizontalAdvance(shown.left(Box()->cursorPosition()));
    const int x = qRound(origin + metrics.horizontalAdvance(shown.left(offset)));
    const QRect cell(x, qRound(caret.top()), metrics.horizontalAdvance(shown.mid(offset, 1)),
                     metrics.height());
    return DrawnOnScreen(QRect(Box()->mapToGlobal(cell.topLeft()), cell.size()), Box());
}

int TBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = Box()->mapFromGlobal(OwnPixel(point, Box()));
    // Outside the box the answer is -1, since cursorPositionAt would still name the nearest
    // position.
    return Box()->rect().contains(inside) ? Box()->cursorPositionAt(inside) : -1;
}

void TBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to keep its caret in view, so the end is shown first and the start last:
    // where both do not fit, the start wins. The caret stays at startIndex.
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
}

QString TBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font and colour for the whole text.
    *startOffset = 0;
    *endOffset = offset >= 0 && offset <= characterCount() ? characterCount() : 0;
    return {};
}

void TBoxAccessible::Edit(int start, int end, const QString& text)
{
    if (Box()->isReadOnly()) return;
    // Taken from text() and not from Shown(), or the mask characters would be written back as the
    // content.
    QString now = Box()->text();
    start = std::clamp(start, 0, static_cast<int>(now.size()));
    // An end before the start becomes the start, which turns the call into a plain insertion.
    end = std::clamp(end, start, static_cast<int>(now.size()));
    Box()->setText(now.replace(start, end - start, text));
    // setText leaves the caret at the end of the text, so it is put behind the new piece
    // afterwards. Replacing 1 to 3 of "abcd" with "X" gives "aXd" and caret 2.
    Box()->setCursorPosition(start + static_cast<int>(text.size()));
}

void TBoxAccessible::deleteText(int startOffset, int endOffset)
{
    Edit(startOffset, endOffset, QString());
}

void TBoxAccessible::insertText(int offset, const QString& text)
{
    Edit(offset, offset, text);
}

void TBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    Edit(startOffset, endOffset, text);
}

namespace {

QAccessibleInterface* BoxFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then with those of its base classes, so a class
    // derived from QLineEdit is also served here. A null answer lets Qt go on looking.
    if (className == u"QLineEdit" && object && object->isWidgetType())
        return new TBoxAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

void UseBoxAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(BoxFactory);
}

} // namespace common
