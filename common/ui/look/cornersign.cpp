// SPDX-License-Identifier: GPL-3.0-or-later
#include "cornersign.h"

#include <QLineEdit>
#include <QPainter>

#include "verdictview.h"

namespace common {

TCornerSign::TCornerSign(QLineEdit* box, TAnswerVerdict verdict)
    : QGraphicsEffect(box), verdict_(verdict)
{
}

void TCornerSign::draw(QPainter* painter)
{
    drawSource(painter);
    const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
    // Inside the corner, over the frame: Qt clips what an effect draws
    // beyond its widget.
    const QPointF corner = box.bottomRight() - QPointF(kSide - 1, kSide - 1);
    VerdictIcon(verdict_).paint(painter, QRectF(corner, QSizeF(kSide, kSide)).toRect());
}

} // namespace common
