// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkrecorder.h"

#include <utility>

#include "designcolors.h"

namespace testing {

using namespace common;

QString VerdictName(TAnswerVerdict verdict)
{
    return verdict == avRight ? "avRight" : verdict == avWrong ? "avWrong" : "avNone";
}

QString ColourName(TColor colour)
{
    const QString name = common::StandardColourName(colour);
    return name.isEmpty() ? QString("other") : name;
}

void TCheckRecorder::TextChanged(int box, const std::string& text)
{
    Events << boxName_(box) + " text " + QString::fromStdString(text);
}

void TCheckRecorder::Judged(int box, TAnswerVerdict verdict)
{
    Events << boxName_(box) + " " + VerdictName(verdict);
}

QString MarkLine(const TMark& mark)
{
    return QString("%1 %2").arg(QString::fromStdString(mark.Text), ColourName(mark.Colour));
}

QString ResultLine(const TCheckResult& result)
{
    return QString("%1 %2").arg(result.Score).arg(MarkLine(result.Mark));
}

} // namespace testing
