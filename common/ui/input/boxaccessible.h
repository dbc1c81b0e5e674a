// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QString>

class QLineEdit;

namespace common {

// What a screen reader sees of a box: its text, caret, selection and
// editing, answered from the box's text alone. Qt 6.4's own interface for
// line edits loops for ever when asked for the word or sentence at the end
// of the text, which freezes the window; this one answers every boundary
// query at every offset. The tick or cross a judged box shows is decoration
// (the box's description carries the verdict), so the box has no children.
class TBoxAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TBoxAccessible(QLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* Box() const;
    // The text as the box shows it (masked where the box masks it).
    QString Shown() const;
    void Edit(int start, int end, const QString& text);
};

// The places where a text divides into segments of the kind: 0 first, the
// text's length last, strictly increasing. Characters are whole graphemes,
// words and sentences as Unicode divides them (the blanks and signs between
// two words make a segment of their own); a line, a paragraph or no
// boundary is the whole text.
QList<int> TextBoundaries(const QString& text, QAccessible::TextBoundaryType type);

// Makes every line edit of the application answer through TBoxAccessible.
// Call once, after the application object exists.
void UseBoxAccessibility();

} // namespace common
