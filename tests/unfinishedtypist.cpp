// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil at a real window, typing and pressing from a script as fast as the
// window takes it, until the process is killed (tst_unfinishedkill):
//
//   unfinished_typist PROGRAM FOLDER SEED
//
// The window saves its unfinished work into FOLDER. Prints, each on a line
// flushed at once: "START <state>" when the window is open (its work taken
// up where there was one), then per action "NEXT <action>" before it and
// "STATE <state>" after it. A state is what the work consists of: the
// variant's moment, the answers and the buttons shown (unfinishedstate.h).
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <random>

#include "exerciseform.h"
#include "unfinishedstate.h"
#include "windows.h"

namespace {

void Print(const char* what, const QString& text)
{
    std::printf("%s %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    const testing::TWindowDescription& window = testing::Window(QString::fromUtf8(argv[1]));
    testing::TFakePlatform platform;
    platform.UnfinishedFolder = QString::fromUtf8(argv[2]);
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[3])));
    const std::unique_ptr<QWidget> form = window.Make(platform);
    const auto& exercise = dynamic_cast<const common::TExerciseForm&>(*form);
    Print("START", testing::UnfinishedState(exercise, window));

    const auto button = [&](const QString& name) {
        return form->findChild<QAbstractButton*>(name);
    };
    QStringList presses{window.Task, window.Check};
    if (!window.Continue.isEmpty()) presses << window.Continue;
    for (int i = 0; i < 1000000; ++i) {
        const int what = static_cast<int>(random() % 20);
        if (what < 3) {
            // A press: each task press at another moment, for another variant.
            const QString name = presses[what % presses.size()];
            platform.Clock.Tick += static_cast<std::uint32_t>(random() % 100000);
            platform.Clock.MSec = static_cast<std::uint16_t>(random() % 1000);
            Print("NEXT", QStringLiteral("press ") + name);
            button(name)->click();
        } else {
            const QString box =
                window.Answers[static_cast<qsizetype>(random() % window.Answers.size())];
            QLineEdit* edit = form->findChild<QLineEdit*>(box);
            const bool erase = what < 6;
            const QChar digit(u'0' + static_cast<char16_t>(random() % 10));
            Print("NEXT", QStringLiteral("%1 %2 %3").arg(erase ? "erase" : "type", box, digit));
            if (erase)
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, digit.toLatin1());
        }
        Print("STATE", testing::UnfinishedState(exercise, window));
    }
    return 0;
}
