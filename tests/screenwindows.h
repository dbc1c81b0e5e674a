// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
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

// One program's window as the look and layout tests drive it: how to make
// it, its task, check and continue buttons (empty where it has none), an
// answer box, a button with a coloured caption, whether its verdicts are box
// colours, and the controls its design sets touching.
struct TScreenWindow {
    QString Name;
    std::function<std::unique_ptr<QWidget>(common::TPlatform&)> Make;
    QString Task, Check, Continue;
    QString Answer, ColouredButton;
    bool ColoursBoxes;
    TTouching Touching;
};

template <typename TForm> std::unique_ptr<QWidget> MakeWindow(common::TPlatform& platform)
{
    return std::make_unique<TForm>(platform);
}

inline const QList<TScreenWindow>& ScreenWindows()
{
    static const QList<TScreenWindow> windows{
        {"mirvane", MakeWindow<mirvane::TForm1>, "BitBtn1", "BitBtn2", "BitBtn3", "Edit1", "BitBtn2", true,
         // The raised 3 of m³ after its prompt; the prompt's colon under the box.
         {{"Label8", "Label14"}, {"Label14", "Label15"}, {"Label15", "Edit1"}, {"Label14", "Edit1"}}},
        {"tolbrik", MakeWindow<tolbrik::TForm1>, "Button1", "Button2", "Button3", "Edit3", "Button1", true,
         // The heading's two lines.
         {{"Label6", "Label7"}}},
        {"sendrow", MakeWindow<sendrow::TForm1>, "Button1", "Button2", "", "Edit1", "Button1", false,
         // Each letter with its exponent raised beside it, and the boxes of
         // the derivative: a coefficient, its letter, its exponent, the sign.
         {{"Label12", "Label6"}, {"Label13", "Label4"}, {"Label14", "Label17"}, {"Label18", "Edit1"},
          {"Label19", "Edit2"}, {"Label20", "Edit3"}, {"Edit8", "Edit5"}, {"Edit9", "Edit6"},
          {"Edit10", "Edit7"}, {"Label18", "Edit8"}, {"Label19", "Edit9"}, {"Label20", "Edit10"}}},
        {"korvent", MakeWindow<korvent::TForm1>, "BitBtn1", "BitBtn2", "", "Edit1", "BitBtn2", true, {}},
    };
    return windows;
}

} // namespace testing
