// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkrecorder.h"

#include <utility>

namespace testing {

using namespace common;

QString VerdictName(TAnswerVerdict verdict)
{
    return verdict == avRight ? "avRight" : verdict == avWrong ? "avWrong" : "avNone";
}

QString ColourName(TColor colour)
{
    const std::string_view name = common::NameOfColour(colour);
    return name.empty() ? QString("other") : QString::fromLatin1(name.data(), name.size());
}

void TCheckRecorder::TextChanged(int box, const std::string& text)
{
    Events << boxName_(box) + " text " + QString::fromStdString(text);
}

void TCheckRecorder::Judged(int box, TAnswerVerdict verdict)
{
    Events << boxName_(box) + " " + VerdictName(verdict);
}

QString ResultLine(const TCheckResult& result)
{
    return QString("%1 %2 %3")
        .arg(result.Score)
        .arg(QString::fromStdString(result.Mark.Text), ColourName(result.Mark.Colour));
}

} // namespace testing
