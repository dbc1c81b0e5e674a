// SPDX-License-Identifier: GPL-3.0-or-later
#include "printstyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QWidget>

namespace daftar {

// The size is in points, so the letters keep their size on paper whatever the resolution of the
// device painted on.
QFont PrintFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

TPrintArea PrintArea(const QPdfWriter& writer)
{
    // paintRect leaves the margins out, so a drawing sized to this area stays inside them.
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Millimeter);
    // The resolution is in dots an inch and an inch is 25.4 mm: 300 dots an inch give about 11.8 a
    // millimetre.
    return {writer.resolution() / 25.4, page.width(), page.height()};
}

QPen PrintRule(double dotsPerMm, Qt::PenStyle style)
{
    // The width is in dots: at 11.8 dots a millimetre, 0.25 mm makes a pen about 3 dots wide.
    QPen pen(Qt::black, kPrintRuleMm * dotsPerMm);
    pen.setStyle(style);
    return pen;
}

namespace {

void Ink(QWidget* w)
{
    QPalette p = w->palette();
    // A window never shown or activated may be drawn in the inactive or disabled colours, so those
    // groups are set too.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                QPalette::PlaceholderText, QPalette::BrightText})
            p.setColor(group, role, Qt::black);
        for (const auto role :
             {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
            p.setColor(group, role, Qt::white);
        // Frames and sunken edges drawn from these: black lines, not grey bands.
        for (const auto role : {QPalette::Dark, QPalette::Shadow, QPalette::Mid})
            p.setColor(group, role, Qt::black);
        for (const auto role : {QPalette::Light, QPalette::Midlight})
            p.setColor(group, role, Qt::white);
    }
    w->setPalette(p);
    w->setAutoFillBackground(false);
}

} // namespace

void ApplyPrintStyle(QWidget* window)
{
    Ink(window);
    // findChildren goes through the whole tree below the window but leaves out the window itself,
    // hence the call before.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        Ink(child);
        // Where the pupil writes: a thin frame, its size the design's.
        if (qobject_cast<QLineEdit*>(child))
            child->setStyleSheet(QStringLiteral(
                "QLineEdit { background: white; color: black; border: 1px solid black; }"));
    }
}

} // namespace daftar
