// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "app.h"
#include "controls.h"
#include "fakeplatform.h"

namespace shoot {

// The moment every window is photographed at, so it shows the same variant
// on every run.
inline constexpr common::TClockReading kMoment{5000000, 2026, 12, 14, 10, 20, 30, 400};

inline QDateTime Now()
{
    return QDateTime(QDate(kMoment.Year, kMoment.Month, kMoment.Day),
                     QTime(kMoment.Hour, kMoment.Min, kMoment.Sec, kMoment.MSec));
}

inline void Type(QWidget* form, const char* box, const QString& text)
{
    auto* edit = testing::Get<QLineEdit>(form, box);
    edit->clear();
    QTest::keyClicks(edit, text);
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

// Opens the program's window on the fixed machine, brings it to a variant on
// show and photographs it as <program>-task.png in the folder given as the
// argument, then answers, checks and photographs <program>-checked.png.
template <typename TForm>
int Run(int argc, char** argv, const QString& program, const std::function<void(TForm&)>& task,
        const std::function<void(TForm&)>& answerAndCheck)
{
    QApplication app(argc, argv);
    common::InitApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the PNG files>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The same draws on every run too.
    testing::TFakePlatform platform('.', {12345, 2718, 31415, 16180, 4242, 27182, 1414, 1732, 22360});
    platform.UseSystemRand = false;
    platform.Clock = kMoment;
    TForm form(platform);
    task(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    if (!Save(&form, out.filePath(program + "-task.png"))) return 1;
    answerAndCheck(form);
    if (!Save(&form, out.filePath(program + "-checked.png"))) return 1;
    for (const QStringList* shown : {&platform.Errors, &platform.Messages})
        for (const QString& message : *shown) std::fprintf(stderr, "%s\n", qPrintable(message));
    return platform.Errors.isEmpty() && platform.Messages.isEmpty() ? 0 : 1;
}

} // namespace shoot
