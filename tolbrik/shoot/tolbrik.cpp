// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>

#include "shoot.h"
#include "tolbrikform.h"

// Problems 1 and 3 right, problem 2 left with a wrong split.
int main(int argc, char** argv)
{
    using tolbrik::TForm1;
    return shoot::Run<TForm1>(
        argc, argv, "tolbrik", [](TForm1& form) { form.TaskPressed(); },
        [](TForm1& form) {
            auto n = [&form](const char* box) {
                return testing::Get<QLineEdit>(&form, box)->text().toDouble();
            };
            const qint64 kilobytes = qint64(n("Edit4"));
            return shoot::TAnswers{
                {"Edit3", QString::number(n("Edit1") * 8, 'f', 0)},
                {"Edit6", QString::number(kilobytes / 1024)},
                {"Edit7", QString::number(kilobytes % 1024 + 1)},
                {"Edit10", QString::number(n("Edit8") * 1024 + n("Edit2"), 'f', 2)}};
        },
        [](TForm1& form) { form.CheckPressed(); });
}
