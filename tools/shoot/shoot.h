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
#include "controls.h"
#include "fakeplatform.h"
#include "placement.h"
#include "suitesettings.h"

namespace shoot {

// The moment every window is photographed at, so it shows the same variant
// on every run.
inline constexpr common::TClockReading kMoment{5000000, 2026, 12, 14, 10, 20, 30, 400};

// The answers a run types: box, text.
using TAnswers = QList<std::pair<QString, QString>>;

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
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    common::InitApplication(TForm::Faces);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the PNG files> | --serve\n", argv[0]);
        return 2;
    }
    // As the program does, a window larger than its screen is built zoomed.
    common::SetDesignZoom(common::kFitScreen);
    // The same draws on every run too.
    testing::TFakePlatform platform('.',
                                    {12345, 2718, 31415, 16180, 4242, 27182, 1414, 1732, 22360});
    platform.UseSystemRand = false;
    platform.Clock = kMoment;
    // The machine's mark scale, as the program reads it: a settings file in
    // the XDG folders given to a run shows its 10-point marks.
    platform.MarkScale = common::SystemMarkScale();
    TForm form(platform);
    task(form);
    if (qstrcmp(argv[1], "--serve") == 0) {
        // Shown as the program shows it, and, as a desktop would do, given
        // the keyboard focus.
        const auto reach = common::ShowOnScreen(&form);
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) return 1;
        for (const auto& [box, text] : answers(form)) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(testing::Get<QLineEdit>(&form, box));
            std::printf("%s\t%s\n", qPrintable(face->text(QAccessible::Name)), qPrintable(text));
        }
        // The scale the screen draws at, the zoom the window was built at,
        // and the window the desktop shows (the scrolling frame, if any).
        std::printf("#scale\t%g\n#zoom\t%g\n#window\t%llu\n\n", form.devicePixelRatioF(),
                    common::ZoomOf(&form), static_cast<unsigned long long>(form.window()->winId()));
        std::fflush(stdout);
        return QApplication::exec();
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    if (!Save(&form, out.filePath(program + "-task.png"))) return 1;
    for (const auto& [box, text] : answers(form)) {
        auto* edit = testing::Get<QLineEdit>(&form, box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    check(form);
    if (!Save(&form, out.filePath(program + "-checked.png"))) return 1;
    for (const QStringList* shown : {&platform.Errors, &platform.Messages})
        for (const QString& message : *shown) std::fprintf(stderr, "%s\n", qPrintable(message));
    // Every text of the window drawn by the faces it lists.
    if (common::FellBackToSystemFonts()) {
        std::fprintf(stderr, "%s: a text needed the system's fonts\n", qPrintable(program));
        return 1;
    }
    return platform.Errors.isEmpty() && platform.Messages.isEmpty() ? 0 : 1;
}

} // namespace shoot
