// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a plain Qt program, one label with the application's
// defaults and nothing of this project, ended at its first paint.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Салом, ҷаҳон!"));
    label.show();
    return QApplication::exec();
}
