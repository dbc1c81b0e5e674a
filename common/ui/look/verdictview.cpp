// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdictview.h"

#include <QAction>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "cornersign.h"
#include "describe.h"
#include "widgetcolors.h"
#include "zoom.h"

namespace common {

namespace {

constexpr char kVerdictProperty[] = "answerVerdict";
constexpr char kSignName[] = "verdictSign";

// A white disc, so the sign reads on lime, red and white alike, with a dark
// tick or cross whose shape alone tells the verdict.
class TSignEngine final : public QIconEngine {
public:
    TSignEngine(TAnswerVerdict verdict, double zoom) : verdict_(verdict), zoom_(zoom) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height()) * zoom_;
        if (side <= 0) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center().x() + 0.5 - side / 2, rect.center().y() + 0.5 - side / 2);
        painter->scale(side / 16, side / 16); // drawn on a 16 × 16 grid
        painter->setPen(QPen(QColor(64, 64, 64), 1));
        painter->setBrush(Qt::white);
        painter->drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QPainterPath mark;
        if (verdict_ == avRight) {
            mark.moveTo(3.8, 8.4);
            mark.lineTo(6.8, 11.4);
            mark.lineTo(12.2, 4.6);
        } else {
            mark.moveTo(4.6, 4.6);
            mark.lineTo(11.4, 11.4);
            mark.moveTo(11.4, 4.6);
            mark.lineTo(4.6, 11.4);
        }
        const QColor ink = verdict_ == avRight ? QColor(0, 100, 0) : QColor(150, 0, 0);
        painter->setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(mark);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    // Drawn for the screen's pixels, not scaled up from a smaller picture.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap drawn = pixmap(size, mode, state);
        drawn.setDevicePixelRatio(scale);
        return drawn;
    }

    QIconEngine* clone() const override { return new TSignEngine(verdict_, zoom_); }

private:
    TAnswerVerdict verdict_;
    double zoom_;
};

QString VerdictWord(TAnswerVerdict verdict)
{
    return verdict == avRight ? kRightWord : verdict == avWrong ? kWrongWord : QString();
}

} // namespace

QIcon VerdictIcon(TAnswerVerdict verdict, double zoom)
{
    if (verdict == avNone) return {};
    return QIcon(new TSignEngine(verdict, zoom));
}

void DescribeVerdict(QLineEdit* box, TAnswerVerdict verdict, const QString& mark)
{
    box->setProperty(kVerdictProperty, int(verdict));
    QString description = VerdictWord(verdict);
    if (!mark.isEmpty() && !description.isEmpty())
        description = mark + ": " + description.toLower();
    Describe(box, description);
}

namespace {

// The sign inside the box, at its right end, where it leaves the answer
// room; the box gives up room for it. The button the box makes for it is
// kept from screen readers with the box's other children (TBoxAccessible).
void SignInside(QLineEdit* box, TAnswerVerdict verdict)
{
    QAction* sign = box->findChild<QAction*>(kSignName, Qt::FindDirectChildrenOnly);
    if (verdict == avNone) {
        delete sign;
        return;
    }
    if (!sign) {
        sign = new QAction(box);
        sign->setObjectName(kSignName);
        box->addAction(sign, QLineEdit::TrailingPosition);
    }
    // The box keeps the room of a sign at the design's size; the sign in it
    // is drawn at the window's zoom.
    sign->setIcon(VerdictIcon(verdict, ZoomOf(box)));
    sign->setText(VerdictWord(verdict));
    sign->setToolTip(VerdictWord(verdict));
}

// A smaller sign on the lower right corner of a box too narrow to give up
// room for it, so the answer stays whole.
void SignOnCorner(QLineEdit* box, TAnswerVerdict verdict)
{
    auto* sign = dynamic_cast<TCornerSign*>(box->graphicsEffect());
    if (verdict == avNone) {
        if (sign) box->setGraphicsEffect(nullptr);
        return;
    }
    if (sign && sign->Verdict() == verdict) return;
    sign = new TCornerSign(box, verdict);
    sign->setObjectName(kSignName);
    box->setGraphicsEffect(sign);
}

// Whether the box keeps room for a number of six digits beside the sign
// inside it (the sign, with its margins, takes some 36 pixels). Decided by
// the box alone, so the boxes of a window show their signs alike.
bool RoomInside(const QLineEdit* box)
{
    return box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 36 <= box->width();
}

} // namespace

void ShowVerdictSign(QLineEdit* box, TAnswerVerdict verdict)
{
    const bool inside = verdict != avNone && RoomInside(box);
    SignInside(box, inside ? verdict : avNone);
    SignOnCorner(box, inside ? avNone : verdict);
    DescribeVerdict(box, verdict);
}

void ShowVerdict(QLineEdit* box, TAnswerVerdict verdict)
{
    SetBackColor(box, BoxColor(verdict));
    ShowVerdictSign(box, verdict);
}

TAnswerVerdict SaidVerdict(const QLineEdit* box)
{
    return static_cast<TAnswerVerdict>(box->property(kVerdictProperty).toInt());
}

} // namespace common
