// SPDX-License-Identifier: GPL-3.0-or-later
#include "korventcheck.h"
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
                const korvent::TEquation& e = v.Equations[slot - 1];
                const qint64 x = korvent::Solution(slot, e.A, e.B);
                answers.append(
                    {QString("Edit%1").arg(slot), QString::number(slot == 6 ? x + 10 : x)});
            }
            return answers;
        },
        [](TForm1& form) { form.CheckPressed(); });
}
