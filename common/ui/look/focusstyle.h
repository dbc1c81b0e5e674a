// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace common {

// The design's style with a focus frame plain to see: a solid ring, 2
// pixels of the window text colour, around the button or box that has the
// focus. Black stands out against every colour the design gives buttons and
// boxes (button face, white, lime, red) and against a desktop's theme,
// which the programs' palette overrides.
class TFocusStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static constexpr int kRingWidth = 2; // at the design's size, zoomed with the window

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace common
