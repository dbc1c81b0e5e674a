// SPDX-License-Identifier: GPL-3.0-or-later
#include "@name@form.h"
#include "@name@generator.h"
#include "shoot.h"

// The first product right, the second wrong.
int main(int argc, char** argv)
{
    using @name@::TForm1;
    return shoot::Run<TForm1>(
        argc, argv, "@name@", [](TForm1& form) { form.TaskPressed(); },
        [](TForm1&) {
            const @name@::TDrillVariant v = @name@::ComposeVariant(shoot::kMoment);
            const auto product = [&](std::size_t k) {
                return qint64(v.Products[k].A) * v.Products[k].B;
            };
            return shoot::TAnswers{{"Edit1", QString::number(product(0))},
                                   {"Edit2", QString::number(product(1) + 10)}};
        },
        [](TForm1& form) { form.CheckPressed(); });
}
