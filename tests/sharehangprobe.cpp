// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil at a real window on the real machine (common::TSystemPlatform, its
// settings, results and unfinished work where HOME and XDG_CONFIG_DIRS say),
// for tests/fuse/tst_sharehang.sh and the CI's step on a network share:
//
//   sharehang_probe PROGRAM [--close-at-once]
//
// Prints, each on a line flushed at once: "RUNNING" where a window of the
// program runs already (found as a start of the program finds it), and
// ends; else "OPEN" once the window shows,
// "PRESSED <ms>" after the check of a typed answer, with how long the press
// took, "TYPED <text>" after a key typed after it, "CHECKED <waiting line
// shown: 1|0>" once the window is told where its record went (not with
// --close-at-once, which closes while the record is being kept), then
// "CLOSED" once the window is closed, and ends. A message box that opens
// is printed as "BOX <text>" and closed.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "controls.h"
#include "oneinstance.h"
#include "platform.h"
#include "suitesettings.h"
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
    if (argc < 2) return 2;
    const bool closeAtOnce = app.arguments().contains(QStringLiteral("--close-at-once"));
    const testing::TWindowDescription& window = testing::Window(QString::fromUtf8(argv[1]));
    // As a start of the program: a window of it still open takes the start.
    const common::TOneInstance instance(
        common::InstanceName(window.Name, common::LoginName(), QString()));
    if (instance.Running()) {
        Print(QStringLiteral("RUNNING"));
        return 0;
    }
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Print(QStringLiteral("BOX ") + box->text().simplified());
            box->done(QMessageBox::Ok);
        }
    });
    boxes.start(50);
    common::TSystemPlatform platform;
    std::unique_ptr<QWidget> form = window.Make(platform);
    form->show();
    Print(QStringLiteral("OPEN"));
    QTimer::singleShot(0, [&] {
        if (!window.OpensWithVariant)
            testing::Get<QAbstractButton>(form.get(), window.Task)->click();
        auto* box = testing::Get<QLineEdit>(form.get(), window.Answers.first());
        QTest::keyClicks(box, "12");
        QSignalSpy settled(form.get(), SIGNAL(RecordSettled()));
        QElapsedTimer press;
        press.start();
        testing::Get<QAbstractButton>(form.get(), window.Check)->click();
        Print(QStringLiteral("PRESSED %1").arg(press.elapsed()));
        if (!window.Continue.isEmpty())
            testing::Get<QAbstractButton>(form.get(), window.Continue)->click();
        QTest::keyClicks(box, "3");
        Print(QStringLiteral("TYPED ") + box->text());
        if (!closeAtOnce) {
            if (settled.isEmpty()) settled.wait(60000);
            const auto* line = form->findChild<QLabel*>(QStringLiteral("WaitingLine"));
            Print(QStringLiteral("CHECKED %1").arg(line && !line->isHidden() ? 1 : 0));
        }
        form->close();
        Print(QStringLiteral("CLOSED"));
        app.quit();
    });
    return app.exec();
}
