// SPDX-License-Identifier: GPL-3.0-or-later
#include "cornersign.h"

#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "verdictview.h"
#include "zoom.h"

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
    const auto* owner = qobject_cast<const QWidget*>(parent());
    const int side = owner ? Zoomed(kSide, owner) : kSide;
    const QPointF corner = box.bottomRight() - QPointF(side - 1, side - 1);
    VerdictIcon(verdict_).paint(painter, QRectF(corner, QSizeF(side, side)).toRect());
}

} // namespace common
