// SPDX-License-Identifier: GPL-3.0-or-later
#include "design.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>

#include "captionplace.h"
#include "faces.h"

namespace common {

TColor NamedColor(const QString& name)
{
    static const QHash<QString, TColor> names{
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clMoneyGreen", clMoneyGreen}, {"clGradientActiveCaption", clGradientActiveCaption},
        {"clInfoBk", clInfoBk}, {"clHighlight", clHighlight}, {"clBtnFace", clBtnFace},
        {"clMenu", clMenu}, {"clWindowText", clWindowText},
    };
    return names.value(name, clBlack);
}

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

void SetFontColor(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    p.setColor(QPalette::ButtonText, ToQColor(c));
    p.setColor(QPalette::Text, ToQColor(c));
    w->setPalette(p);
}

void SetBackColor(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window, ToQColor(c));
    w->setPalette(p);
    if (qobject_cast<QLabel*>(w)) w->setAutoFillBackground(true);
}

TColor BackColor(const QLineEdit* box)
{
    const QColor c = box->palette().color(QPalette::Base);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QIcon PngIcon(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, "png");
    // Otherwise every image plugin is loaded to be asked whether it reads
    // the file, before the built-in reader is tried.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void SetCaption(QLabel* label, const QString& caption)
{
    // Measured now, so with the font that will draw it.
    CoverText(caption);
    label->setText(caption);
    label->adjustSize();
}

} // namespace common
