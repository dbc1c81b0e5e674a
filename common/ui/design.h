// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include "colors.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace common {

inline QColor ToQColor(TColor c) { return QColor(c.R, c.G, c.B); }

// The colour of the given name ("clPurple", "clGradientActiveCaption", ...);
// black for a name it does not know.
TColor NamedColor(const QString& name);

// The most characters an answer box takes, unless its design says fewer.
constexpr int kMaxAnswerLength = 255;

// Finishes a form built from its .ui file, whose design is kept in pixels:
// fonts by face name with the height in pixels in the point-size field (so
// a window looks the same whatever the screen's dots per inch), and colours
// by name in the dynamic properties "fontColor" and "color" (the
// background). Labels size to their captions; edit boxes and buttons lie
// above the labels they overlap; boxes take at most kMaxAnswerLength
// characters.
void ApplyDesign(QWidget* form);

// The text colour of a label or button.
void SetFontColor(QWidget* w, TColor c);
// The background colour of a label, box or form.
void SetBackColor(QWidget* w, TColor c);
TColor BackColor(const QLineEdit* box);

// The PNG picture at the path as an icon, read by Qt's own PNG reader; a
// null icon when there is no such file.
QIcon PngIcon(const QString& path);

// Sets a label's caption and sizes the label to it.
void SetCaption(QLabel* label, const QString& caption);

} // namespace common
