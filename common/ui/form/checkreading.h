// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check.h"
#include "exceptions.h"
#include "verdictlistener.h"

class QLineEdit;

namespace common {

// An answer box a check could not read, and its text as the check read it.
struct TUnreadBox {
    QLineEdit* Box = nullptr;
    QString Text;
};

// Follows a check box by box on its way to the window's listener, so that
// an error it raises can be put to the box it is about.
class TCheckReading final : public TCheckListener {
public:
    // boxes[k - 1] are the boxes of the check's box k; order: the box indices
    // in the order the check judges them, empty for 1, 2, 3...
    TCheckReading(TCheckListener& next, const TJudgedBoxes& boxes, const std::vector<int>& order);

    void TextChanged(int box, const std::string& text) override;
    void Judged(int box, TAnswerVerdict verdict) override;

    // The box an error of the check is about: of the boxes not judged yet, in
    // the order the check takes them, the first whose text a conversion
    // error quotes, with that text; else the box being judged (the one whose
    // text was repaired last, else the next in order), with its text as the
    // check read it. None once every box is judged.
    std::optional<TUnreadBox> BoxOf(const Exception& error) const;

private:
    std::string ReadText(int box, const QLineEdit* edit) const;

    TCheckListener& next_;
    const TJudgedBoxes& boxes_;
    std::vector<int> order_;
    std::set<int> judged_;
    std::map<int, std::string> repaired_;
    int reading_ = 0; // the box whose text was repaired last and is not judged yet
};

} // namespace common
