// SPDX-License-Identifier: GPL-3.0-or-later
#include "classimport.h"

#include <array>
#include <cstdint>

#include "utf8.h"

namespace daftar {

namespace {

// Turns the raw bytes of a spreadsheet's text into rows of UTF-8 cells, and those rows into names.
// ReadCellTable converts the bytes first, so the separator guess and the splitter work on the same
// text and can compare single ASCII bytes, which never occur inside a longer UTF-8 character.
// NamesFrom then joins the chosen cells of a row. Tidied settles what counts as empty for both
// halves: SplitCells drops a row, and NamesFrom a name, when it leaves nothing.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Windows-1251 from 0x80 on; 0x98, which it leaves out, as U+FFFD.
constexpr std::array<std::uint16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Writes one to three bytes, enough for codes up to 0xFFFF; the caller passes only ASCII bytes and
// 16-bit table entries. 0x0410 becomes D0 90, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Blanks trimmed and runs of them made one; a spreadsheet's no-break
// space is a blank too.
std::string Tidied(std::string_view text)
{
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool nbsp = text.substr(i, 2) == "\xC2\xA0";
        if (nbsp || text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n') {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing blanks never reach the result.
            blank = !out.empty();
            // The no-break space takes two bytes; this steps over the second, which would
            // otherwise be copied as a stray byte.
            i += nbsp;
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += text[i];
    }
    return out;
}

} // namespace

std::string TextAsUtf8(std::string_view bytes, bool* fromCp1251)
{
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) bytes.remove_prefix(kUtf8Mark.size());
    const bool utf8 = common::journal::IsUtf8(bytes);
    if (fromCp1251) *fromCp1251 = !utf8;
    if (utf8) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII is the same in both encodings; the table starts at 0x80, so 0xC0 reads entry 64.
        AppendUtf8(out, byte < 0x80 ? byte : kCp1251[byte - 0x80]);
    }
    return out;
}

char GuessSeparator(std::string_view text)
{
    bool quoted = false;
    std::size_t tabs = 0, semicolons = 0, commas = 0;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') {
            // Lines without a separator, such as a title above the table, are passed over. With
            // "Class 7\nA;B,C" the count stops after the second line at one semicolon and one
            // comma, and the semicolon wins.
            if (tabs + semicolons + commas > 0) break;
            continue;
        }
        tabs += c == '\t';
        semicolons += c == ';';
        commas += c == ',';
    }
    if (tabs > 0) return '\t';
    if (semicolons > 0) return ';';
    if (commas > 0) return ',';
    return '\t';
}

std::vector<std::vector<std::string>> SplitCells(std::string_view text, char separator)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, anyText = false;
    auto endCell = [&] {
        // Tested before the cell is moved into the row, as its text is gone afterwards.
        anyText = anyText || !Tidied(cell).empty();
        row.push_back(std::move(cell));
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        // Blank lines go here, so an index into the rows is not a line number of the file.
        if (anyText) rows.push_back(std::move(row));
        row.clear();
        anyText = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes only a quote is special: two together add one quote to the cell, and a
        // single one ends the quoting. "a;""b""" in quotes gives the one cell a;"b".
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else
                quoted = false;
        } else if (c == '"' && cell.empty()) {
            // A quote opens quoting only at the start of a cell; further in it is kept as plain
            // text, as in 5"x.
            quoted = true;
        } else if (c == separator) {
            endCell();
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            cell += c;
        }
    }
    // The last line may lack a line end. After "a;" the cell is empty but the row is not, so the
    // row still gets its second, empty cell.
    if (!cell.empty() || !row.empty()) endRow();
    return rows;
}

TCellTable ReadCellTable(std::string_view bytes, std::optional<char> separator)
{
    TCellTable table;
    const std::string text = TextAsUtf8(bytes, &table.FromCp1251);
    table.Separator = separator.value_or(GuessSeparator(text));
    table.Rows = SplitCells(text, table.Separator);
    return table;
}

std::vector<std::string> NamesFrom(const TCellTable& table, const std::vector<int>& columns,
                                   bool header)
{
    std::vector<std::string> names;
    // The header is the first row kept by SplitCells, even where blank lines stood above it. An
    // empty table ends the loop at once.
    for (std::size_t r = header ? 1 : 0; r < table.Rows.size(); ++r) {
        const std::vector<std::string>& row = table.Rows[r];
        std::string joined;
        // Rows differ in length, so a column the row lacks is skipped. Columns 1 and 0 of the row
        // "A", "B" give "B A "; Tidied takes off the last blank.
        for (int column : columns)
            if (column >= 0 && static_cast<std::size_t>(column) < row.size())
                joined += row[static_cast<std::size_t>(column)] + ' ';
        std::string name = Tidied(joined);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

} // namespace daftar
