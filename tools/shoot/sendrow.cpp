// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>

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
            const QDateTime now = shoot::Now();
            const QLocale c = QLocale::c();
            const sendrow::TPolynomialExample example =
                sendrow::ComposeExample(c.toString(now.date(), "dd.MM.yyyy").toStdString(),
                                        c.toString(now.time(), "H:mm:ss").toStdString());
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
