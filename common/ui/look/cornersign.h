// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsEffect>

#include "verdict.h"

class QLineEdit;

namespace common {

// A tick or cross drawn over the lower right corner of a box, as part of
// the box's own painting: no control of its own, so a screen
// reader is told nothing of it (the box's description says the verdict),
// and it moves, shows and hides with the box.
class TCornerSign final : public QGraphicsEffect {
public:
    static constexpr int kSide = 13; // at the design's size

    TCornerSign(QLineEdit* box, TAnswerVerdict verdict);
    TAnswerVerdict Verdict() const { return verdict_; }

protected:
    void draw(QPainter* painter) override;

private:
    TAnswerVerdict verdict_;
};

} // namespace common
