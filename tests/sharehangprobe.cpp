// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil at a real window on the real machine (common::TSystemPlatform, its
// settings, results and unfinished work where HOME and XDG_CONFIG_DIRS say),
// for tests/fuse/tst_sharehang.sh:
//
//   sharehang_probe PROGRAM
//
// Prints, each on a line flushed at once: "OPEN" once the window shows,
// "CHECKED <waiting line shown: 1|0>" after a check of a typed answer,
// "TYPED <text>" after a key typed after it, then "CLOSED" once the window
// is closed, and ends.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "controls.h"
#include "platform.h"
#include "windows.h"

namespace {

void Print(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const testing::TWindowDescription& window = testing::Window(QString::fromUtf8(argv[1]));
    common::TSystemPlatform platform;
    std::unique_ptr<QWidget> form = window.Make(platform);
    form->show();
    Print(QStringLiteral("OPEN"));
    QTimer::singleShot(0, [&] {
        if (!window.OpensWithVariant)
            testing::Get<QAbstractButton>(form.get(), window.Task)->click();
        auto* box = testing::Get<QLineEdit>(form.get(), window.Answers.first());
        QTest::keyClicks(box, "12");
        testing::Get<QAbstractButton>(form.get(), window.Check)->click();
        const auto* line = form->findChild<QLabel*>(QStringLiteral("WaitingLine"));
        Print(QStringLiteral("CHECKED %1").arg(line && !line->isHidden() ? 1 : 0));
        if (!window.Continue.isEmpty())
            testing::Get<QAbstractButton>(form.get(), window.Continue)->click();
        QTest::keyClicks(box, "3");
        Print(QStringLiteral("TYPED ") + box->text());
        form->close();
        Print(QStringLiteral("CLOSED"));
        app.quit();
    });
    return app.exec();
}
