// SPDX-License-Identifier: GPL-3.0-or-later
#include "sendrowform.h"
#include "sendrowgenerator.h"
#include "shoot.h"

// Nine of the ten boxes right, the last exponent wrong.
int main(int argc, char** argv)
{
    using sendrow::TForm1;
    return shoot::Run<TForm1>(
        argc, argv, "sendrow", [](TForm1& form) { form.TaskPressed(); },
        [](TForm1&) {
            const common::TClockReading& m = shoot::kMoment;
            const sendrow::TPolynomialExample example =
                sendrow::ExampleAt({m.Year, m.Month, m.Day, m.Hour, m.Min, m.Sec});
            shoot::TAnswers answers;
            for (int box = 1; box <= 10; ++box) {
                QString answer = QString::fromStdString(sendrow::ExpectedAnswer(example, box));
                if (box == 10) answer = QString::number(answer.toInt() + 1);
                answers.append({QString("Edit%1").arg(box), answer});
            }
            return answers;
        },
        [](TForm1& form) { form.CheckPressed(); });
}
