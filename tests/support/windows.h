// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "korventform.h"
#include "layoutcheck.h"
#include "mirvaneform.h"
#include "platform.h"
#include "sendrowform.h"
#include "tolbrikform.h"

namespace testing {

// One program's window as every test that takes all four sees it.
struct TWindowDescription {
    QString Name{};        // the program's folder
    QString ProgramName{}; // the title of its message boxes
    std::function<std::unique_ptr<QWidget>(common::TPlatform&)> Make{};
    QString Task{}, Check{}, Continue{}; // the buttons; no continue button in some
    QStringList Answers{};               // the answer boxes in reading order
    QStringList DigitsOnly{};            // boxes that take digits from the keyboard
    bool OpensWithVariant = false;       // the first variant on show from the start
    bool HidesCheck = false;             // the check button hides after a check
    // Verdicts shown as box colours with a drawn sign; else as letters
    // under the boxes, and every box judged, an empty one too.
    bool ColoursBoxes = false;
    QString ColouredButton{}; // a button with a coloured caption
    TTouching Touching{};     // the controls its design sets touching

    // The control a check leaves the focus and the mark on, and the button
    // that takes the verdicts away again.
    QString MarkOn() const { return Continue.isEmpty() ? Check : Continue; }
    QString Clears() const { return Continue.isEmpty() ? Task : Continue; }
};

template <typename TForm> std::unique_ptr<QWidget> Make(common::TPlatform& platform)
{
    return std::make_unique<TForm>(platform);
}

inline const QList<TWindowDescription>& Windows()
{
    static const QList<TWindowDescription> windows{
        {.Name = "mirvane",
         .ProgramName = mirvane::TForm1::ProgramName,
         .Make = Make<mirvane::TForm1>,
         .Task = "BitBtn1",
         .Check = "BitBtn2",
         .Continue = "BitBtn3",
         .Answers = {"Edit1", "Edit2", "Edit3"},
         .OpensWithVariant = true,
         .HidesCheck = true,
         .ColoursBoxes = true,
         .ColouredButton = "BitBtn2",
         // The raised 3 of m³ after its prompt; the prompt's colon under the box.
         .Touching = {{"Label8", "Label14"},
                      {"Label14", "Label15"},
                      {"Label15", "Edit1"},
                      {"Label14", "Edit1"}}},
        {.Name = "tolbrik",
         .ProgramName = tolbrik::TForm1::ProgramName,
         .Make = Make<tolbrik::TForm1>,
         .Task = "Button1",
         .Check = "Button2",
         .Continue = "Button3",
         .Answers = {"Edit3", "Edit6", "Edit7", "Edit10"},
         .DigitsOnly = {"Edit3", "Edit6", "Edit7"},
         .HidesCheck = true,
         .ColoursBoxes = true,
         .ColouredButton = "Button1",
         // The heading's two lines.
         .Touching = {{"Label6", "Label7"}}},
        {.Name = "sendrow",
         .ProgramName = sendrow::TForm1::ProgramName,
         .Make = Make<sendrow::TForm1>,
         .Task = "Button1",
         .Check = "Button2",
         .Answers = {"Edit1", "Edit8", "Edit5", "Edit2", "Edit9", "Edit6", "Edit3", "Edit10",
                     "Edit7", "Edit4"},
         .ColouredButton = "Button1",
         // Each letter with its exponent raised beside it, and the boxes of
         // the derivative: a coefficient, its letter, its exponent, the sign.
         .Touching = {{"Label12", "Label6"},
                      {"Label13", "Label4"},
                      {"Label14", "Label17"},
                      {"Label18", "Edit1"},
                      {"Label19", "Edit2"},
                      {"Label20", "Edit3"},
                      {"Edit8", "Edit5"},
                      {"Edit9", "Edit6"},
                      {"Edit10", "Edit7"},
                      {"Label18", "Edit8"},
                      {"Label19", "Edit9"},
                      {"Label20", "Edit10"}}},
        {.Name = "korvent",
         .ProgramName = korvent::TForm1::ProgramName,
         .Make = Make<korvent::TForm1>,
         .Task = "BitBtn1",
         .Check = "BitBtn2",
         .Answers = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"},
         .DigitsOnly = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"},
         .ColoursBoxes = true,
         .ColouredButton = "BitBtn2"},
    };
    return windows;
}

// The window of that program; a test that names another stops at once.
inline const TWindowDescription& Window(const QString& name)
{
    for (const TWindowDescription& w : Windows())
        if (w.Name == name) return w;
    qFatal("no program %s", qPrintable(name));
}

} // namespace testing
