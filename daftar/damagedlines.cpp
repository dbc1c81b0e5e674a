// SPDX-License-Identifier: GPL-3.0-or-later
#include "damagedlines.h"

#include <algorithm>

namespace daftar {

// Groups skipped lines by file and writes the groups as a text report. DamagedFiles opens a group
// only for a line it then puts in, so none is empty; SkippedReport relies on that when it takes
// each group's first line.
std::vector<TDamagedFile> DamagedFiles(const std::vector<common::journal::TSkippedLine>& lines)
{
    std::vector<TDamagedFile> files;
    for (const auto& line : lines) {
        auto file = std::find_if(files.begin(), files.end(),
                                 [&](const TDamagedFile& f) { return f.File == line.File; });
        if (file == files.end()) file = files.insert(files.end(), {line.File, {}});
        file->Lines.push_back(line);
    }
    for (TDamagedFile& file : files)
        std::stable_sort(file.Lines.begin(), file.Lines.end(),
                         [](const auto& a, const auto& b) { return a.Line < b.Line; });
    return files;
}

std::string SkippedReport(const std::vector<TDamagedFile>& files)
{
    std::string out;
    for (const TDamagedFile& file : files) {
        const auto& first = file.Lines.front();
        const std::u8string path = file.File.u8string();
        out += std::string(path.begin(), path.end()) + ": " + std::to_string(file.Lines.size())
               + " сатри вайрон гузаронида шуд; аввалин";
        // Line 0 is the whole file, which could not be read.
        if (first.Line) out += ", сатри " + std::to_string(first.Line);
        out += ": " + first.Note + '\n';
    }
    return out;
}

} // namespace daftar
