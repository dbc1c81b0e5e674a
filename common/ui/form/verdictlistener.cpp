// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdictlistener.h"

#include <QLineEdit>
#include <utility>

#include "logictext.h"

namespace common {

TVerdictListener::TVerdictListener(const TJudgedBoxes& boxes, TShowVerdict show, bool showsRepairs)
    : boxes_(boxes), show_(std::move(show)), showsRepairs_(showsRepairs)
{
}

const std::vector<QLineEdit*>& TVerdictListener::Boxes(int box) const
{
    return boxes_.at(static_cast<std::size_t>(box - 1));
}

void TVerdictListener::TextChanged(int box, const std::string& text)
{
    if (!showsRepairs_) return;
    for (QLineEdit* edit : Boxes(box)) edit->setText(QtText(text));
}

void TVerdictListener::Judged(int box, TAnswerVerdict verdict)
{
    for (QLineEdit* edit : Boxes(box)) show_(edit, verdict);
}

} // namespace common
