// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a plain Qt program, one label with the application's
// defaults and nothing of this project; start_plain ends at its first paint
// (firstpaint.cpp), plainlabel stays open.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Салом, ҷаҳон!"));
    label.show();
    return QApplication::exec();
}
