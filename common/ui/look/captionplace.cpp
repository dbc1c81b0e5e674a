// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionplace.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>
#include <algorithm>

#include "faces.h"
#include "zoom.h"

namespace common {

void SetCaption(QLabel* label, const QString& caption)
{
    // Measured now, so with the font that will draw it.
    CoverText(caption);
    label->setText(caption);
    label->adjustSize();
}

// The first call stores the widget's current geometry in a dynamic property, and later calls
// return that rectangle however the widget has moved since. So the first call must come before
// anything places the widget; ApplyDesign makes it for a form's children after zooming them, so
// the pixels are zoomed ones.
QRect DesignedGeometry(QWidget* w)
{
    static constexpr char kDesigned[] = "designedGeometry";
    if (!w->property(kDesigned).isValid()) w->setProperty(kDesigned, w->geometry());
    return w->property(kDesigned).toRect();
}

void KeepCentred(QLabel* label)
{
    const QRect designed = DesignedGeometry(label);
    const QSize hint = label->sizeHint();
    // A label designed at x 100, 50 wide, has its centre at 124; a caption needing 80 puts it at
    // 124 - 40 = 84.
    const int width = std::max(designed.width(), hint.width());
    label->setGeometry(designed.center().x() - width / 2, designed.top(), width, hint.height());
}

void KeepDesignedWidth(QLabel* label)
{
    const QRect designed = DesignedGeometry(label);
    label->setGeometry(designed.x(), designed.y(), designed.width(), label->height());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

namespace {

// A negative gap asks for a blank in the font of the text before, which is already at the window's
// zoom; other gaps are design pixels and still need zooming.
int GapAfter(const QWidget* before, int gap)
{
    return gap < 0 ? before->fontMetrics().horizontalAdvance(u' ') : Zoomed(gap, before);
}

// KeepAfter with a gap in the window's own pixels.
void KeepClearAfter(QWidget* follower, const QWidget* before, int pixels)
{
    const QRect designed = DesignedGeometry(follower);
    // QRect's right() is the last pixel inside, hence the 1: a text at x 10, 40 wide, with 2
    // pixels of gap gives 52.
    const int clear = before->geometry().right() + 1 + pixels;
    follower->move(std::max(designed.x(), clear), designed.y());
}

} // namespace

void KeepAfter(QWidget* follower, const QWidget* before, int gap)
{
    KeepClearAfter(follower, before, GapAfter(before, gap));
}

void KeepLineClear(std::span<QWidget* const> line, int gap)
{
    // Left to right, because each control is measured against the one before it at its new place;
    // the first stays put.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QWidget* before = line[i - 1];
        // The blank a caption ends with is already space between the words.
        int blank = 0;
        if (const auto* label = qobject_cast<const QLabel*>(before)) {
            const QString text = label->text();
            qsizetype end = text.size();
            while (end > 0 && text[end - 1].isSpace()) --end;
            blank = label->fontMetrics().horizontalAdvance(text.mid(end));
        }
        // With a zoomed gap of 6, a trailing blank of 4 leaves 2 to add, and one of 9 leaves none.
        KeepClearAfter(line[i], before, std::max(0, Zoomed(gap, before) - blank));
    }
}

void KeepColumnAfter(std::span<const TColumnRow> rows, int gap)
{
    // Starting at 0, the column never goes left of its design.
    int shift = 0;
    for (const auto& [control, before] : rows)
        shift = std::max(shift, before->geometry().right() + 1 + GapAfter(before, gap)
                                    - DesignedGeometry(control).x());
    // Counted from the designed place, so repeated calls do not add up.
    for (const auto& [control, before] : rows)
        control->move(DesignedGeometry(control).topLeft() + QPoint(shift, 0));
}

void KeepBefore(QWidget* leader, const QWidget* after, int gap)
{
    const QRect designed = DesignedGeometry(leader);
    // With the next control at 100, a gap of 4 and a width of 30, the leader starts at 66 at the
    // latest.
    const int last = after->x() - Zoomed(gap, leader) - leader->width();
    leader->move(std::min(designed.x(), last), designed.y());
}

void PlaceAfter(QWidget* follower, const QWidget* before, int gap)
{
    follower->move(before->geometry().right() + 1 + Zoomed(gap, follower), before->y());
}

void WidenToText(QLineEdit* box)
{
    const QRect designed = DesignedGeometry(box);
    // The line edit keeps 2 px clear inside its frame on either side.
    const QMargins margins = box->textMargins();
    const int frame =
        box->hasFrame() ? 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 4 + margins.left()
                       + margins.right() + frame + 1;
    // Compared with the designed width, not the current one, so a shorter text narrows the box
    // again.
    box->resize(std::max(designed.width(), needed), designed.height());
}

namespace {

// Keeps a control after a text whenever the text is resized.
class TKeepAfter final : public QObject {
public:
    // The text before owns this object, which goes when it does; the follower is only pointed to
    // and must outlive the text's resizes.
    TKeepAfter(QWidget* follower, QWidget* before, int gap)
        : QObject(before), follower_(follower), before_(before), gap_(gap)
    {
        before->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == before_ && event->type() == QEvent::Resize)
            KeepAfter(follower_, before_, gap_);
        // The event goes on, so the text still handles its own resize.
        return false;
    }

private:
    QWidget* follower_;
    QWidget* before_;
    int gap_;
};

} // namespace

void KeepAfterAlways(QWidget* follower, QWidget* before, int gap)
{
    // The filter acts only on later resizes, so the first placing is done here.
    KeepAfter(follower, before, gap);
    new TKeepAfter(follower, before, gap);
}

} // namespace common
