// SPDX-License-Identifier: GPL-3.0-or-later
// A plain reading of the results folders, enough for the journal to run
// until common/journal/ has its reader.
#include <fstream>
#include <set>

#include "journalnotes.h"
#include "journalreader.h"

namespace common::journal {

TLoadedJournal ReadResultsFolders(const std::vector<std::filesystem::path>& folders)
{
    namespace fs = std::filesystem;
    TLoadedJournal out;
    std::set<std::string> ids;
    auto readFile = [&](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::size_t number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty()) continue;
            const bool torn = in.eof();
            TParsedLine parsed = ParseRecordLine(line);
            if (!parsed.Record) {
                out.Skipped.push_back({file, number, torn ? notes::TornLine : parsed.Note});
            } else if (ids.insert(parsed.Record->Id).second) {
                out.Records.push_back({std::move(*parsed.Record), file, number, parsed.Note});
            }
        }
    };
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_directory(error)) {
                for (const auto& inner : fs::directory_iterator(entry.path(), error))
                    if (inner.path().extension() == ".jsonl") readFile(inner.path());
            } else if (entry.path().extension() == ".jsonl") {
                readFile(entry.path());
            }
        }
    }
    return out;
}

} // namespace common::journal
