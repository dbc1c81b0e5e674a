// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace common {

// The most characters an answer box takes, unless its design says fewer.
constexpr int kMaxAnswerLength = 255;

// Finishes a form built from its .ui file, whose design is kept in pixels:
// fonts by face name with the height in pixels in the point-size field (so
// a window looks the same whatever the screen's dots per inch), and colours
// by name in the dynamic properties "fontColor" and "color" (the
// background). Labels size to their captions; edit boxes and buttons lie
// above the labels they overlap; boxes take at most kMaxAnswerLength
// characters. The whole design is drawn at the zoom ChooseZoom gives the
// window (smaller where it must fit a small screen): places, sizes and
// fonts together, once, before the window is shown.
void ApplyDesign(QWidget* form);

} // namespace common
