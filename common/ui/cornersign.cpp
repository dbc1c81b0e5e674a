// SPDX-License-Identifier: GPL-3.0-or-later
#include "cornersign.h"

#include <QLineEdit>
#include <QPainter>

#include "verdictsign.h"

namespace common {

// Paints a verdict's icon over the bottom right corner of a box, as a graphics effect so that it
// can reach past the widget's edges.
TCornerSign::TCornerSign(QLineEdit* box, TAnswerVerdict verdict) : QGraphicsEffect(box), verdict_(verdict) {}

QRectF TCornerSign::boundingRectFor(const QRectF& rect) const
{
    // Room for the part of the sign outside the box, which would otherwise be clipped.
    return rect.adjusted(0, 0, kSide - kSide / 2, kSide - kSide / 2);
}

void TCornerSign::draw(QPainter* painter)
{
    drawSource(painter);
    const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF corner = box.bottomRight() - QPointF(kSide / 2, kSide / 2);
    VerdictIcon(verdict_).paint(painter, QRectF(corner, QSizeF(kSide, kSide)).toRect());
}

} // namespace common
