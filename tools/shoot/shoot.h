// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

#include "app.h"
#include "placement.h"
#include "platform.h"

namespace shoot {

// A machine whose clock always reads the same moment and whose random draws
// are always the same, so a window shows the same variant on every run.
class TFixedPlatform final : public common::TPlatform {
public:
    common::TClockReading ReadClock() override { return Clock; }
    QDateTime Now() override
    {
        return QDateTime(QDate(Clock.Year, Clock.Month, Clock.Day),
                         QTime(Clock.Hour, Clock.Min, Clock.Sec, Clock.MSec));
    }
    common::TRandSource& Rand() override { return draws_; }
    void ShowError(const QString& title, const QString& message) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(message));
        ++Errors;
    }
    void ShowMessage(const QString& title, const QString& message) override
    {
        ShowError(title, message);
    }

    common::TClockReading Clock{5000000, 2026, 12, 14, 10, 20, 30, 400};
    int Errors = 0;

private:
    common::TGivenDraws draws_{{12345, 2718, 31415, 16180, 4242, 27182, 1414, 1732, 22360}};
};

// The answers a run types: box, text.
using TAnswers = QList<std::pair<QString, QString>>;

inline QLineEdit* Box(QWidget* form, const QString& name)
{
    auto* edit = form->findChild<QLineEdit*>(name);
    if (!edit) qFatal("no box %s", qPrintable(name));
    return edit;
}

inline bool Save(QWidget* form, const QString& path)
{
    QTest::qWait(300); // lets the last repaints reach the screen
    // What the display shows where it can be read back (under X), else the
    // window drawn afresh.
    QPixmap shot;
    if (QGuiApplication::platformName() == u"xcb" && form->screen())
        shot = form->screen()->grabWindow(form->winId());
    if (shot.isNull()) shot = form->grab();
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Opens the program's window on the fixed machine and brings it to a variant
// on show. Given a folder, photographs it as <program>-task.png there, then
// types the answers, checks and photographs <program>-checked.png. Given
// --serve instead, writes each answer box's accessible name and the answer
// for it ("name<TAB>answer" lines, then an empty one) and keeps the window
// open, for a screen reader client to answer and check through the
// accessibility interface.
template <typename TForm>
int Run(int argc, char** argv, const QString& program, const std::function<void(TForm&)>& task,
        const std::function<TAnswers(TForm&)>& answers, const std::function<void(TForm&)>& check)
{
    QApplication app(argc, argv);
    common::InitApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the PNG files> | --serve\n", argv[0]);
        return 2;
    }
    TFixedPlatform platform;
    TForm form(platform);
    task(form);
    if (qstrcmp(argv[1], "--serve") == 0) {
        // Shown as the program shows it, and, as a desktop would do, given
        // the keyboard focus.
        const auto reach = common::ShowWithinReach(&form);
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) return 1;
        for (const auto& [box, text] : answers(form)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Box(&form, box));
            std::printf("%s\t%s\n", qPrintable(face->text(QAccessible::Name)), qPrintable(text));
        }
        std::printf("\n");
        std::fflush(stdout);
        return QApplication::exec();
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!Save(&form, out.filePath(program + "-task.png"))) return 1;
    for (const auto& [box, text] : answers(form)) {
        QLineEdit* edit = Box(&form, box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    check(form);
    if (!Save(&form, out.filePath(program + "-checked.png"))) return 1;
    return platform.Errors == 0 ? 0 : 1;
}

} // namespace shoot
