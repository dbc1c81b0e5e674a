// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

class QString;

namespace common {

// The bundled faces, by file name in the resources (":/fonts/<name>.ttf").
// A window lists the ones it draws with: every face registered costs
// start-up time, and one it lacks would be synthesised from another.
namespace face {
inline constexpr const char* SansRegular = "LiberationSans-Regular";
inline constexpr const char* SansBold = "LiberationSans-Bold";
inline constexpr const char* SansBoldItalic = "LiberationSans-BoldItalic";
inline constexpr const char* SerifRegular = "LiberationSerif-Regular";
inline constexpr const char* SerifBold = "LiberationSerif-Bold";
inline constexpr const char* SerifBoldItalic = "LiberationSerif-BoldItalic";
// Every bundled face, for what draws more than one window.
inline constexpr std::array<const char*, 6> All{SansRegular,  SansBold,  SansBoldItalic,
                                                SerifRegular, SerifBold, SerifBoldItalic};
} // namespace face

using TFaceList = std::span<const char* const>;

// Call before the application object exists. Where Qt finds its fonts
// through fontconfig, makes current a configuration of fontconfig's own that
// knows no font at all, with the system's usual rendering settings: the
// program then starts without reading the system's font configuration, and
// draws with the faces it registers. Elsewhere it does nothing.
void UseOwnFontConfig();

// Registers the given bundled faces. Where UseOwnFontConfig took effect, it
// also watches the texts shown: the first one holding a character that no
// registered face draws (another script, emoji, digits of another locale)
// brings in the system's fonts for good, so Qt falls back to them.
void RegisterFaces(TFaceList faces);

// Brings in the system's fonts now if the text needs them (see RegisterFaces);
// for a text about to be measured before it is painted.
void CoverText(const QString& text);

// True once a text has brought in the system's fonts (never without
// UseOwnFontConfig).
bool FellBackToSystemFonts();

} // namespace common
