// SPDX-License-Identifier: GPL-3.0-or-later
#include "korventform.h"
#include "korventgenerator.h"
#include "shoot.h"

// Every equation answered, one of them wrong.
int main(int argc, char** argv)
{
    using korvent::TForm1;
    return shoot::Run<TForm1>(
        argc, argv, "korvent", [](TForm1& form) { form.TaskPressed(); },
        [](TForm1&) {
            const korvent::TEquationVariant v = korvent::ComposeVariant(shoot::kMoment);
            shoot::TAnswers answers;
            for (int slot = 1; slot <= 8; ++slot) {
                const qint64 a = v.Equations[slot - 1].A, b = v.Equations[slot - 1].B;
                const qint64 x = slot <= 2 ? b - a : slot == 5 ? a - b : slot == 6 ? a + b
                               : slot == 8 ? a * b : b / a;
                answers.append({QString("Edit%1").arg(slot), QString::number(slot == 6 ? x + 10 : x)});
            }
            return answers;
        },
        [](TForm1& form) { form.CheckPressed(); });
}
