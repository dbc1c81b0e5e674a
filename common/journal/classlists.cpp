// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlists.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "durablefile.h"
#include "utf8.h"

namespace common::journal {

namespace fs = std::filesystem;

namespace {

// Reads, writes and orders the class lists kept as text files beside the results, and the one-line
// choice of the class a room takes. Names and file text pass through the same helpers, so a name
// that differs only in outer blanks, runs of blanks or a byte-order mark reads the same
// everywhere. IsClassName stands between names and paths on the reading side: a file or a choice
// whose name it refuses is ignored. The text builders only return strings; saving them is up to
// the caller.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kListEnding = ".txt";
constexpr std::string_view kRoomName = "room";
// Long enough for "11 «Б» (гурӯҳи англисӣ)", short enough for a column.
constexpr std::size_t kMaxClassName = 60;

// A blank is only remembered when met and written out before the next visible character, so
// trailing blanks are never added and a run becomes one space: " Ali \t Vali \r" gives "Ali Vali".
std::string Trimmed(std::string_view line)
{
    std::string out;
    bool blank = false;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::optional<std::string> ReadWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::string_view WithoutMark(std::string_view text)
{
    // On a text shorter than the mark substr gives what there is, so the comparison simply fails.
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
    return text;
}

} // namespace

fs::path ClassesFolder(const fs::path& results)
{
    return results / "classes";
}

fs::path ClassListFile(const fs::path& results, std::string_view name)
{
    return ClassesFolder(results) / PathFrom(std::string(name) + std::string(kListEnding));
}

fs::path RoomClassFile(const fs::path& results)
{
    return ClassesFolder(results) / (std::string(kRoomName) + std::string(kListEnding));
}

bool IsClassName(std::string_view name)
{
    // The limit counts bytes, not letters: a Cyrillic letter takes two, so 30 of them fill it.
    if (name.empty() || name.size() > kMaxClassName || !IsUtf8(name)) return false;
    if (name.front() == '.' || name.front() == ' ' || name.back() == ' ' || name.back() == '.')
        return false;
    for (char c : name) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would fall below
        // 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) return false;
    }
    // Only ASCII letters are lowered, which leaves UTF-8 sequences intact. "Room" is refused like
    // "room", since on a file system that ignores case both lists would be the room file.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    // Windows keeps these names for devices, whatever follows a dot.
    static const std::set<std::string> devices = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    // Only the part before the first dot is matched against the devices: "CON.b" is refused as
    // "con", while "console" passes.
    return lower != kRoomName && !devices.count(lower.substr(0, lower.find('.')));
}

std::optional<TClassList> ParseClassList(std::string_view name, std::string_view text)
{
    text = WithoutMark(text);
    if (!IsUtf8(text)) return std::nullopt;
    TClassList list{std::string(name), {}};
    std::set<std::string> seen;
    while (!text.empty()) {
        // A last line without '\n' ends at the end of the text; the clamp on the next removal
        // keeps it from stepping past that end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string pupil = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (pupil.empty() || pupil.front() == '#') continue;
        // Names are compared after trimming, and the first appearance fixes a pupil's place in the
        // list.
        if (seen.insert(pupil).second) list.Pupils.push_back(pupil);
    }
    return list;
}

std::string ClassListText(const TClassList& list)
{
    std::string text(kUtf8Mark);
    for (const std::string& pupil : list.Pupils) text += pupil + "\r\n";
    return text;
}

// Walks both names together, comparing runs of digits as numbers and other characters as unsigned
// bytes.
bool ClassNameBefore(std::string_view a, std::string_view b)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && a[ei] == '0') ++ei;
            while (ej < b.size() && b[ej] == '0') ++ej;
            std::size_t ni = ei, nj = ej;
            while (ni < a.size() && digit(a[ni])) ++ni;
            while (nj < b.size() && digit(b[nj])) ++nj;
            const std::string_view da = a.substr(ei, ni - ei), db = b.substr(ej, nj - ej);
            // With leading zeros gone, the longer run is the larger number, and runs of equal
            // length compare as text. No conversion means no overflow: "5" comes before "10"
            // because one digit is fewer than two.
            if (da.size() != db.size()) return da.size() < db.size();
            if (da != db) return da < db;
            i = ni;
            j = nj;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name is used up, so it goes first if the other has something left. "05" and "5" tie,
    // neither being before the other.
    return a.size() - i < b.size() - j;
}

std::vector<TClassList> ReadClassLists(const fs::path& results)
{
    std::vector<TClassList> lists;
    std::error_code error;
    fs::directory_iterator it(ClassesFolder(results), error);
    if (error) return lists;
    for (const fs::directory_entry& entry : it) {
        const fs::path& file = entry.path();
        if (file.extension() != kListEnding || !entry.is_regular_file(error)) continue;
        const std::string name = PathText(file.stem());
        // This also keeps room.txt out of the lists, since "room" is not a class name.
        if (!IsClassName(name)) continue;
        const std::optional<std::string> text = ReadWhole(file);
        if (!text) continue;
        if (std::optional<TClassList> list = ParseClassList(name, *text))
            lists.push_back(std::move(*list));
    }
    std::sort(lists.begin(), lists.end(), [](const TClassList& a, const TClassList& b) {
        return ClassNameBefore(a.Name, b.Name);
    });
    return lists;
}

std::optional<std::string> ReadRoomClass(const fs::path& results)
{
    const std::optional<std::string> text = ReadWhole(RoomClassFile(results));
    if (!text) return std::nullopt;
    std::string_view rest = WithoutMark(*text);
    const std::string name = Trimmed(rest.substr(0, std::min(rest.find('\n'), rest.size())));
    std::error_code error;
    // The name is checked before it becomes part of a path, so text with slashes in the room file
    // cannot point outside the classes folder.
    if (!IsClassName(name) || !fs::is_regular_file(ClassListFile(results, name), error))
        return std::nullopt;
    return name;
}

std::string RoomClassText(std::string_view name)
{
    // An empty text reads back as an empty name, which ReadRoomClass takes as no choice.
    return name.empty() ? std::string() : std::string(kUtf8Mark) + std::string(name) + "\r\n";
}

} // namespace common::journal
