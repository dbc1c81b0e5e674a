// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "check.h"
#include "colors.h"
#include "exceptions.h"

namespace testing {

QString VerdictName(common::TAnswerVerdict verdict); // "avRight", "avWrong", "avNone"
QString ColourName(common::TColor colour);           // "clRed", "clLime", ...; "other" for another

// What a check told, one line per event in the order told: "<box> avRight"
// for a verdict, "<box> text <text>" for a rewritten text, the box named as
// the test names it.
class TCheckRecorder final : public common::TCheckListener {
public:
    explicit TCheckRecorder(std::function<QString(int box)> boxName) : boxName_(std::move(boxName))
    {
    }

    void TextChanged(int box, const std::string& text) override;
    void Judged(int box, common::TAnswerVerdict verdict) override;

    QStringList Events;

private:
    std::function<QString(int box)> boxName_;
};

// A listener for runs that only want the result.
struct TIgnoreChecks final : common::TCheckListener {
    void Judged(int, common::TAnswerVerdict) override {}
};

// "mark colour".
QString MarkLine(const common::TMark& mark);

// "score mark colour", as a result line of Outcome.
QString ResultLine(const common::TCheckResult& result);

// Runs a check with a recorder naming the boxes so, and gives what it told,
// then a last line: the result's, or the error that stopped it
// ("EConvertError <message>").
template <typename Check>
QStringList Outcome(std::function<QString(int box)> boxName, Check&& check)
{
    TCheckRecorder recorder(std::move(boxName));
    try {
        recorder.Events << ResultLine(check(recorder));
    } catch (const common::EConvertError& e) {
        recorder.Events << "EConvertError " + QString::fromStdString(e.Message());
    } catch (const common::ERangeError& e) {
        recorder.Events << "ERangeError " + QString::fromStdString(e.Message());
    }
    return recorder.Events;
}

} // namespace testing
