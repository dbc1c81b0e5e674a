// SPDX-License-Identifier: GPL-3.0-or-later
#include "design.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "captionplace.h"
#include "designcolors.h"
#include "widgetcolors.h"
#include "zoom.h"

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

void ApplyFont(QWidget* w, double zoom)
{
    if (!w->testAttribute(Qt::WA_SetFont)) return;
    QFont f = w->font();
    const int pixels = f.pointSize() > 0 ? f.pointSize() : f.pixelSize();
    f.setFamily(StandIn(f.family()));
    // A zoomed height keeps its fraction, so a line of text shrinks as much
    // as the place it is laid out in; points are the way to give one.
    if (zoom == 1)
        f.setPixelSize(pixels);
    else
        f.setPointSizeF(pixels * zoom * 72 / w->logicalDpiY());
    w->setFont(f);
}

// A zoomed font is measured and drawn at a whole pixel height, which may be
// up to half a pixel above the zoomed one: a caption the design ends near the
// window's right edge would then run past it. Such a caption takes the whole
// pixel height below, at which it is no wider than the zoom makes its place.
void KeepCaptionInside(QLabel* label, const QWidget* form, double zoom)
{
    if (zoom == 1 || label->x() >= form->width() || label->geometry().right() < form->width())
        return;
    QFont f = label->font();
    const double pixels = f.pointSizeF() * label->logicalDpiY() / 72;
    f.setPixelSize(std::max(1, int(std::floor(pixels))));
    label->setFont(f);
    label->adjustSize();
}

// Both edges zoomed, so controls that meet in the design still meet.
QRect ZoomedRect(const QRect& r, const QWidget* form)
{
    const QPoint topLeft(Zoomed(r.x(), form), Zoomed(r.y(), form));
    const QPoint end(Zoomed(r.x() + r.width(), form), Zoomed(r.y() + r.height(), form));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

void ApplyColours(QWidget* w)
{
    const QVariant fore = w->property("fontColor");
    if (fore.isValid()) SetFontColor(w, NamedColor(fore.toString()));
    const QVariant back = w->property("color");
    if (back.isValid()) SetBackColor(w, NamedColor(back.toString()));
}

// The style draws a box's frame and the line edit's own spacing inside it
// (2 px) at full size; a zoomed box gives its text back the share of them
// the zoom takes from the box, so the text keeps its room.
void KeepTextRoom(QLineEdit* box, double zoom)
{
    const int spacing = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2;
    const int back = int(std::lround(spacing * (1 - zoom)));
    box->setTextMargins(box->textMargins() - QMargins(back, 0, back, 0));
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
    const double zoom = ChooseZoom(form);
    const auto children = form->findChildren<QWidget*>();
    if (zoom != 1) {
        form->resize(Zoomed(form->width(), form), Zoomed(form->height(), form));
        for (QWidget* w : children) w->setGeometry(ZoomedRect(w->geometry(), form));
    }
    ApplyFont(form, zoom);
    ApplyColours(form);
    // Recorded before the captions size the labels.
    for (QWidget* w : children) DesignedGeometry(w);
    for (QWidget* w : children) {
        ApplyFont(w, zoom);
        ApplyColours(w);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->adjustSize();
            KeepCaptionInside(label, form, zoom);
        }
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            LimitLength(box);
            if (zoom != 1) KeepTextRoom(box, zoom);
        }
    }
    for (QWidget* w : children)
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) w->raise();
}

} // namespace common
