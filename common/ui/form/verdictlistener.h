// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "check.h"

class QLineEdit;

namespace common {

// The answer boxes a check's box index stands for, box 1 first: one box
// each, or more where one verdict holds for a problem of several boxes.
using TJudgedBoxes = std::vector<std::vector<QLineEdit*>>;

// How a window shows a verdict on an answer box; avNone takes it off.
using TShowVerdict = std::function<void(QLineEdit* box, TAnswerVerdict verdict)>;

// The listener every window hands its check: each verdict is shown as soon
// as it is told, so the boxes judged before an error keep theirs.
class TVerdictListener final : public TCheckListener {
public:
    // boxes[k - 1] are the boxes of the check's box k. A window that shows
    // repairs writes a repaired text back into its box.
    TVerdictListener(const TJudgedBoxes& boxes, TShowVerdict show, bool showsRepairs);

    void TextChanged(int box, const std::string& text) override;
    void Judged(int box, TAnswerVerdict verdict) override;

private:
    const std::vector<QLineEdit*>& Boxes(int box) const;

    const TJudgedBoxes& boxes_;
    TShowVerdict show_;
    bool showsRepairs_;
};

} // namespace common
