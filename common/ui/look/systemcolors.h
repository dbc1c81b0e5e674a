// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "colors.h"

namespace common {

// System colours, at their standard Windows defaults.
constexpr TColor clGradientActiveCaption{185, 209, 234};
constexpr TColor clInfoBk{255, 255, 225};
constexpr TColor clHighlight{0, 120, 215};
constexpr TColor clBtnFace{240, 240, 240};
constexpr TColor clMenu{240, 240, 240};
constexpr TColor clWindowText{0, 0, 0};
constexpr TColor clWindow{255, 255, 255};
constexpr TColor clInfoText{0, 0, 0};
constexpr TColor clGrayText{109, 109, 109};
constexpr TColor clHighlightText{255, 255, 255};
constexpr TColor clBtnHighlight{255, 255, 255};
constexpr TColor cl3DLight{227, 227, 227};
constexpr TColor clBtnShadow{160, 160, 160};
constexpr TColor cl3DDkShadow{105, 105, 105};

// The colour the design names ("clPurple", "clGradientActiveCaption", ...);
// black for a name it does not know.
TColor NamedColor(const QString& name);

} // namespace common
