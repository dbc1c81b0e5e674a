// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>

#include "mirvaneform.h"
#include "numtext.h"
#include "shoot.h"

namespace {

QString Number(double value)
{
    return QString::fromStdString(common::NumberText(value, '.'));
}

} // namespace

// The density and the speed right, the volume of water one litre off.
int main(int argc, char** argv)
{
    using mirvane::TForm1;
    return shoot::Run<TForm1>(
        argc, argv, "mirvane", [](TForm1&) {},
        [](TForm1& form) {
            auto n = [&form](const char* label) {
                return common::ReadNumber(testing::Get<QLabel>(&form, label)->text().toStdString(),
                                          '.');
            };
            const double cubicMetres = n("Label25") / 100 / 100 / 100;
            return shoot::TAnswers{
                {"Edit1", Number(n("Label3") / 1000 / cubicMetres)},
                {"Edit2", Number(n("Label22") * (n("Label19") * n("Label17")) * 1000 + 1)},
                {"Edit3", Number(n("Label30") / (n("Label28") * 60))}};
        },
        [](TForm1& form) { form.CheckPressed(); });
}
