// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common::journal {

// A class as the teacher keeps it: its name and its pupils, in the list's
// order, each name as the records will carry it.
struct TClassList {
    std::string Name;
    std::vector<std::string> Pupils;
};

// The lists live in the room's results folder, one plain file a class:
// "<results>/classes/<class>.txt", a pupil a line. A person can read and
// edit them in any editor, so the reader forgives what editors do.
std::filesystem::path ClassesFolder(const std::filesystem::path& results);
std::filesystem::path ClassListFile(const std::filesystem::path& results, std::string_view name);

// The class a room takes now, chosen in the journal: one line in
// "<results>/classes/room.txt". Without it the pupil picks the class.
std::filesystem::path RoomClassFile(const std::filesystem::path& results);

// A name a class can have: it becomes a file name on every system the
// suite runs on, so no slashes, no characters Windows forbids, no
// control characters, not starting with a dot or a blank, not "room".
bool IsClassName(std::string_view name);

// A list's text as read from its file: a UTF-8 mark at the start and
// Windows line ends taken off, blanks trimmed and runs of them made one,
// empty lines and lines starting with '#' skipped, a name met again
// skipped. Bytes that are not UTF-8 give no list.
std::optional<TClassList> ParseClassList(std::string_view name, std::string_view text);

// The file's text as the journal writes it: a UTF-8 mark and Windows line
// ends, so that the oldest Notepad a school has shows it right.
std::string ClassListText(const TClassList& list);

// Every readable list in the folder, ordered by name as people count
// ("5 «А»" before "10 «Б»"); none where the folder is missing. Reads the
// disk: off the window's thread where the folder is on a share.
std::vector<TClassList> ReadClassLists(const std::filesystem::path& results);

// The class the room takes now, where one is chosen and its list exists.
std::optional<std::string> ReadRoomClass(const std::filesystem::path& results);

// The room file's text for a class; "" chooses none.
std::string RoomClassText(std::string_view name);

// Orders class names as people count: the numbers in them by value.
bool ClassNameBefore(std::string_view a, std::string_view b);

} // namespace common::journal
