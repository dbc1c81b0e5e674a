// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "colors.h"

namespace common {

// The design's standard colours that no mark takes (colors.h has those).
constexpr TColor clBlack{0, 0, 0};
constexpr TColor clOlive{128, 128, 0};
constexpr TColor clNavy{0, 0, 128};
constexpr TColor clPurple{128, 0, 128};
constexpr TColor clGray{128, 128, 128};
constexpr TColor clSilver{192, 192, 192};
constexpr TColor clLime{0, 255, 0};
constexpr TColor clYellow{255, 255, 0};
constexpr TColor clFuchsia{255, 0, 255};
constexpr TColor clAqua{0, 255, 255};
constexpr TColor clWhite{255, 255, 255};
constexpr TColor clMoneyGreen{192, 220, 192};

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

// The name of a standard colour ("clLime", "clRed"); empty for a system
// colour or another.
QString StandardColourName(TColor colour);

} // namespace common
