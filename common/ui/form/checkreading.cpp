// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkreading.h"

#include <QLineEdit>
#include <numeric>

#include "logictext.h"

namespace common {

// Notes each repaired text and verdict a check reports, then passes it on to the next listener.
// After the check throws, BoxOf works from those notes: first the text a conversion error quotes,
// then how far judging had got. The listener and boxes are held by reference and must outlive this
// object.
TCheckReading::TCheckReading(TCheckListener& next, const TJudgedBoxes& boxes,
                             const std::vector<int>& order)
    : next_(next), boxes_(boxes), order_(order)
{
    if (order_.empty()) {
        order_.resize(boxes_.size());
        std::iota(order_.begin(), order_.end(), 1);
    }
}

void TCheckReading::TextChanged(int box, const std::string& text)
{
    repaired_[box] = text;
    reading_ = box;
    next_.TextChanged(box, text);
}

void TCheckReading::Judged(int box, TAnswerVerdict verdict)
{
    judged_.insert(box);
    // A verdict on another box leaves the repaired one still being read.
    if (reading_ == box) reading_ = 0;
    next_.Judged(box, verdict);
}

std::string TCheckReading::ReadText(int box, const QLineEdit* edit) const
{
    // A repair is told of the box index, which one box alone stands for.
    const auto repaired = repaired_.find(box);
    if (repaired != repaired_.end() && boxes_[box - 1].size() == 1) return repaired->second;
    return LogicText(edit);
}

std::optional<TUnreadBox> TCheckReading::BoxOf(const Exception& error) const
{
    const auto valid = [this](int box) {
        // Indices start at 1, and front() below needs a non-empty group.
        return box >= 1 && box <= static_cast<int>(boxes_.size()) && !boxes_[box - 1].empty();
    };
    const auto* convert = dynamic_cast<const EConvertError*>(&error);
    if (convert && convert->Wanted() != EConvertError::TWanted::Unknown) {
        // Where two unjudged boxes hold the quoted text, the earlier in judging order wins.
        for (int box : order_) {
            if (!valid(box) || judged_.contains(box)) continue;
            for (QLineEdit* edit : boxes_[box - 1])
                if (ReadText(box, edit) == convert->Text())
                    return TUnreadBox{edit, QtText(convert->Text())};
        }
    }
    // A text the check made of the box's ("0" before it), or no text quoted.
    int being = valid(reading_) ? reading_ : 0;
    // With order 2, 1, 3 and only box 2 judged, this stops at box 1.
    for (std::size_t i = 0; !being && i < order_.size(); ++i)
        if (valid(order_[i]) && !judged_.contains(order_[i])) being = order_[i];
    if (!being) return std::nullopt;
    QLineEdit* edit = boxes_[being - 1].front();
    return TUnreadBox{edit, QtText(ReadText(being, edit))};
}

} // namespace common
