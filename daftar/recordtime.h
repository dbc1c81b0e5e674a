// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace daftar {

// A record's time ("2026-12-15T10:41:03.250+05:00", as the windows write
// it) as an instant, so that times written at other offsets (a change to
// summer time between the task and its check) compare as instants; a time
// without an offset is taken as UTC. None where the text is not such a time.
std::optional<std::chrono::sys_time<std::chrono::milliseconds>> RecordTime(std::string_view text);

} // namespace daftar
