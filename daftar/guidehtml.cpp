// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidehtml.h"

#include <vector>

namespace daftar {

namespace {

std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "[text](target)" at the start of the text: its length, text and target.
bool Bracketed(std::string_view text, std::size_t& length, std::string_view& label,
               std::string_view& target)
{
    const std::size_t close = text.find("](");
    if (text.empty() || text.front() != '[' || close == std::string_view::npos) return false;
    const std::size_t end = text.find(')', close);
    if (end == std::string_view::npos) return false;
    label = text.substr(1, close - 1);
    target = text.substr(close + 2, end - close - 2);
    length = end + 1;
    return true;
}

std::string Inline(std::string_view text)
{
    std::string out;
    bool bold = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        std::size_t length = 0;
        std::string_view label, target;
        if (rest.front() == '`') {
            const std::size_t end = rest.find('`', 1);
            if (end != std::string_view::npos) {
                out += "<code>" + Escaped(rest.substr(1, end - 1)) + "</code>";
                i += end + 1;
                continue;
            }
        } else if (rest.substr(0, 2) == "**") {
            out += bold ? "</b>" : "<b>";
            bold = !bold;
            i += 2;
            continue;
        } else if (rest.front() == '!' && Bracketed(rest.substr(1), length, label, target)) {
            out += "<img src=\"" + Escaped(target) + "\" alt=\"" + Escaped(label) + "\">";
            i += length + 1;
            continue;
        } else if (Bracketed(rest, length, label, target)) {
            out += "<a href=\"" + Escaped(target) + "\">" + Inline(label) + "</a>";
            i += length;
            continue;
        } else if (rest.front() == '\\' && rest.size() > 1
                   && std::string_view("\\`*_[]()#-.!|").find(rest[1]) != std::string_view::npos) {
            out += Escaped(rest.substr(1, 1));
            i += 2;
            continue;
        }
        out += Escaped(rest.substr(0, 1));
        ++i;
    }
    if (bold) out += "</b>";
    return out;
}

std::vector<std::string_view> Cells(std::string_view row)
{
    row = Trimmed(row);
    if (!row.empty() && row.front() == '|') row.remove_prefix(1);
    if (!row.empty() && row.back() == '|') row.remove_suffix(1);
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const std::size_t bar = row.find('|', start);
        cells.push_back(Trimmed(row.substr(start, bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return cells;
}

// The text of a list item's first line, where the line starts one.
bool ListItem(std::string_view line, bool& numbered, std::string_view& text)
{
    if (line.substr(0, 2) == "- " || line.substr(0, 2) == "* ") {
        numbered = false;
        text = line.substr(2);
        return true;
    }
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || line.substr(digits, 2) != ". ") return false;
    numbered = true;
    text = line.substr(digits + 2);
    return true;
}

} // namespace

std::string GuideHtml(std::string_view markdown)
{
    std::vector<std::string_view> lines;
    while (!markdown.empty()) {
        const std::size_t end = std::min(markdown.find('\n'), markdown.size());
        std::string_view line = markdown.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        markdown.remove_prefix(std::min(end + 1, markdown.size()));
    }

    std::string html = "<html><body>\n";
    std::string paragraph, item;
    std::string list; // "ul" or "ol" while one is open
    auto endParagraph = [&] {
        if (!paragraph.empty()) html += "<p>" + Inline(paragraph) + "</p>\n";
        paragraph.clear();
    };
    auto endItem = [&] {
        if (!item.empty()) html += "<li>" + Inline(item) + "</li>\n";
        item.clear();
    };
    auto endList = [&] {
        endItem();
        if (!list.empty()) html += "</" + list + ">\n";
        list.clear();
    };
    auto join = [](std::string& to, std::string_view text) {
        if (!to.empty()) to += ' ';
        to += Trimmed(text);
    };

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::string_view text = Trimmed(line);
        bool numbered = false;
        std::string_view first;
        if (text.empty()) {
            endParagraph();
            endList();
        } else if (text.front() == '#') {
            endParagraph();
            endList();
            std::size_t level = 0;
            while (level < text.size() && text[level] == '#') ++level;
            level = std::min<std::size_t>(level, 6);
            const std::string tag = "h" + std::to_string(level);
            html += "<" + tag + ">" + Inline(Trimmed(text.substr(level))) + "</" + tag + ">\n";
        } else if (text.front() == '|') {
            endParagraph();
            endList();
            html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
            bool header = true;
            for (;
                 n < lines.size() && !Trimmed(lines[n]).empty() && Trimmed(lines[n]).front() == '|';
                 ++n) {
                const std::vector<std::string_view> cells = Cells(lines[n]);
                if (cells.front().find("---") != std::string_view::npos) continue;
                const char* cell = header ? "th" : "td";
                html += "<tr>";
                for (std::string_view c : cells)
                    html += std::string("<") + cell + ">" + Inline(c) + "</" + cell + ">";
                html += "</tr>\n";
                header = false;
            }
            --n;
            html += "</table>\n";
        } else if (line.front() != ' ' && ListItem(text, numbered, first)) {
            endParagraph();
            const std::string kind = numbered ? "ol" : "ul";
            if (list != kind) {
                endList();
                list = kind;
                html += "<" + list + ">\n";
            }
            endItem();
            item = Trimmed(first);
        } else if (!list.empty() && line.front() == ' ') {
            join(item, text); // an item's line, indented under it
        } else {
            endList();
            join(paragraph, text);
        }
    }
    endParagraph();
    endList();
    return html + "</body></html>\n";
}

} // namespace daftar
