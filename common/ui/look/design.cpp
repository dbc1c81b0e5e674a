// SPDX-License-Identifier: GPL-3.0-or-later
#include "design.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "captionplace.h"
#include "designcolors.h"
#include "widgetcolors.h"

namespace common {

namespace {

// The faces the windows are designed in, and the bundled faces of the same
// metrics that stand in for them.
QString StandIn(const QString& family)
{
    if (family == u"Times New Roman" || family.startsWith(u"Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

void ApplyFont(QWidget* w)
{
    if (!w->testAttribute(Qt::WA_SetFont)) return;
    QFont f = w->font();
    const int pixels = f.pointSize() > 0 ? f.pointSize() : f.pixelSize();
    f.setFamily(StandIn(f.family()));
    f.setPixelSize(pixels);
    w->setFont(f);
}

void ApplyColours(QWidget* w)
{
    const QVariant fore = w->property("fontColor");
    if (fore.isValid()) SetFontColor(w, NamedColor(fore.toString()));
    const QVariant back = w->property("color");
    if (back.isValid()) SetBackColor(w, NamedColor(back.toString()));
}

// A box's undo history keeps every paste whole: a box the design leaves at
// the widget's own limit takes the edit box's usual 255 characters.
void LimitLength(QLineEdit* box)
{
    constexpr int kWidgetsOwnLimit = 32767;
    if (box->maxLength() == kWidgetsOwnLimit) box->setMaxLength(kMaxAnswerLength);
}

} // namespace

void ApplyDesign(QWidget* form)
{
    ApplyFont(form);
    ApplyColours(form);
    const auto children = form->findChildren<QWidget*>();
    // Recorded before the captions size the labels.
    for (QWidget* w : children) DesignedGeometry(w);
    for (QWidget* w : children) {
        ApplyFont(w);
        ApplyColours(w);
        if (auto* label = qobject_cast<QLabel*>(w)) label->adjustSize();
        if (auto* box = qobject_cast<QLineEdit*>(w)) LimitLength(box);
    }
    for (QWidget* w : children)
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) w->raise();
}

} // namespace common
