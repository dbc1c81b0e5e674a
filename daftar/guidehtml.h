// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace daftar {

// The guide's markdown as HTML a text view shows: headings, paragraphs,
// lists numbered or not (an item's lines indented under it), tables of
// '|' cells with a header row, and in the text **bold**, `code`, links
// and pictures. Windows' Qt is built without its own markdown reader.
std::string GuideHtml(std::string_view markdown);

} // namespace daftar
