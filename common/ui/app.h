// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>

#include "guard.h"
#include "platform.h"

namespace common {

// Registers the bundled faces, so a window looks the same whatever fonts the
// machine has, and sets the style, the application font (message boxes use
// it), the design's palette and Qt's texts in Tajik. Call once, after the
// application object exists.
void InitApplication();

// The program's entry: one window of class TForm, shown until it is closed.
// A failure while the window is made or run goes to the error box; the
// program ends with exit code 0 either way.
template <typename TForm>
int RunProgram(int argc, char** argv, const QString& program)
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tj.maktab.") + program.toLower());
    InitApplication();
    TSystemPlatform platform;
    try {
        TForm form(platform);
        form.show();
        QApplication::exec();
    } catch (...) {
        // Shows the exception being handled, whatever it is.
        Guarded(platform, program, [] { throw; });
    }
    return 0;
}

} // namespace common
