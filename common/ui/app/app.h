// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <concepts>

#include "exerciseform.h"
#include "faces.h"
#include "guard.h"
#include "oneinstance.h"
#include "placement.h"
#include "platform.h"
#include "portable.h"
#include "pupilnamedialog.h"
#include "startpupil.h"
#include "suitesettings.h"
#include "zoom.h"

namespace common {

// Registers the given bundled faces, so a window looks the same whatever
// fonts the machine has, and sets the style with its plain focus frame, the
// application font (message boxes use it, so the list holds Liberation Sans
// Regular), the design's palette, Qt's texts in Tajik, the boxes' screen
// reader interface, Enter on a focused button, and the places a screen
// reader is told as they are drawn at the desktop's scale. Call once, after
// the application object exists.
void InitApplication(TFaceList faces);

// What the program's entry needs of a window: made on the platform, its
// program's name (the title of its message boxes, and the desktop's id) and
// the faces it draws with.
// clang-format off
template <typename TForm>
concept ProgramWindow = std::derived_from<TForm, QWidget> && std::constructible_from<TForm, TPlatform&>
                        && std::convertible_to<decltype(TForm::ProgramName), QString>
                        && std::convertible_to<decltype(TForm::Faces), TFaceList>;
// clang-format on

// The program's entry: one window of class TForm, shown until it is closed.
// A window larger than its screen is built once, drawn smaller as far as it
// stays readable (ApplyDesign at the zoom ChooseZoom gives it), and opens
// where its design says, inside the screen's free area (ShowOnScreen).
// A second start of the program by the same user (from the same stick, where
// portable) ends at once with exit code 0 and brings the running window (or
// its name question) to the front.
// Where the system asks for the pupil's name, it is asked at every start
// before the window is made (StartChoices: from the class list where the
// room has them, whose unfinished work waits shown), and the window works
// for that pupil alone: the name in its title and records, that pupil's
// unfinished work taken up; a pupil who cancels ends the program without a
// window. A failure while the window is made or run goes to the error box;
// the program ends with exit code 0 either way.
// The title of a program's message boxes: the window's Title (an exercise's
// Tajik name) where it has one, else its program's name.
template <typename TForm> QString MessageTitle()
{
    if constexpr (requires { TForm::Title; })
        return TForm::Title;
    else
        return TForm::ProgramName;
}

template <ProgramWindow TForm> int RunProgram(int argc, char** argv)
{
    const QString& program = TForm::ProgramName;
    UseOwnFontConfig();
    QApplication app(argc, argv);
    // Before anything of the machine's is read or copied: two windows would
    // share one save file.
    const auto& portable = RunningPortable();
    TOneInstance instance(
        InstanceName(program, LoginName(), portable ? portable->Folder() : QString()));
    if (instance.Running()) return 0;
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tj.maktab.") + program.toLower());
    InitApplication(TForm::Faces);
    SetDesignZoom(kFitScreen);
    TSystemPlatform platform;
    try {
        // Asked before the window is made, which takes up the pupil's own work.
        if constexpr (std::derived_from<TForm, TExerciseForm>) {
            instance.OnLaterStart([] { BringToFront(QApplication::activeModalWidget()); });
            if (!AskStartPupil(program, platform)) return 0;
        }
        TForm form(platform);
        // An error box after the window has gone comes to the front alone.
        instance.OnLaterStart([window = QPointer<QWidget>(&form)] { BringToFront(window); });
        const auto reach = ShowOnScreen(&form);
        QApplication::exec();
    } catch (...) {
        // Shows the exception being handled, whatever it is.
        Guarded(platform, MessageTitle<TForm>(), [] { throw; });
    }
    return 0;
}

} // namespace common
