// SPDX-License-Identifier: GPL-3.0-or-later
// A check record's line on any bytes, and the same bytes as a day's file of
// a results folder: never a crash; a record only from a JSON object whose
// fields a general JSON parser reads the same (where it reads the line); a record kept writes a
// line that reads back to itself; and the folder reader accounts for every line once, loading
// exactly what the line parser loads.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "checkrecord.h"
#include "fuzzinput.h"
#include "journalnotes.h"
#include "journalreader.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;
namespace notes = common::journal::notes;

// What the general parser makes of a line: JSON, not JSON, or a number it
// cannot hold. JSON's grammar sets no limit to a number; the general parser
// stops at one beyond a double's range (1e9999) and reads no further, so it
// tells nothing of the line, which the reader reads to its end.
enum class TGeneral { Json, NotJson, HugeNumber };

TGeneral ReadGenerally(std::string_view line, json& j)
{
    try {
        j = json::parse(line.begin(), line.end());
        return TGeneral::Json;
    } catch (const json::out_of_range& e) {
        if (e.id == 406) return TGeneral::HugeNumber;
        return TGeneral::NotJson;
    } catch (const json::exception&) {
        return TGeneral::NotJson;
    }
}

// A record kept writes a line that reads back to itself.
void ReadsBack(const common::journal::TCheckRecord& record)
{
    const std::string written = common::journal::RecordLine(record);
    const common::journal::TParsedLine again = common::journal::ParseRecordLine(written);
    fuzz::Expect(again.Record
                     && again.Note.empty() == (record.Format <= common::journal::kRecordFormat)
                     && common::journal::RecordLine(*again.Record) == written,
                 "a record's line reads back to itself", written);
}

void CheckLine(std::string_view line)
{
    const common::journal::TParsedLine parsed = common::journal::ParseRecordLine(line);
    // The general parser takes a NUL byte for the end of its input; JSON
    // does not, so such lines are compared with it only as records.
    const bool nul = line.find('\0') != std::string_view::npos;
    json j;
    const TGeneral general = ReadGenerally(line, j);
    if (nul) {
        fuzz::Expect(!parsed.Record, "a NUL byte is never part of a record", line);
        return;
    }
    if (general == TGeneral::HugeNumber) {
        if (parsed.Record) ReadsBack(*parsed.Record);
        return;
    }
    if (general == TGeneral::NotJson) {
        fuzz::Expect(!parsed.Record
                         && (parsed.Note == notes::Garbled || parsed.Note == notes::NotUtf8),
                     "what is not JSON is garbled", line);
        return;
    }
    fuzz::Expect(parsed.Note != notes::Garbled && parsed.Note != notes::NotUtf8,
                 "JSON is not called garbled", line);
    fuzz::Expect(j.is_object() || parsed.Note == notes::NotRecord, "only an object is a record",
                 line);
    if (!parsed.Record) return;

    const std::string written = common::journal::RecordLine(*parsed.Record);
    fuzz::Expect(written.find('\n') == std::string::npos, "a record is one line", written);
    const json k = json::parse(written);
    for (const auto& [key, value] : k.items()) {
        if (key == "clock") {
            for (const auto& [field, number] : value.items())
                fuzz::Expect(j.at("clock").contains(field) && j.at("clock").at(field) == number,
                             "the clock as JSON reads it", line);
        } else if (!j.contains(key) && (key == "class" || key == "source")) {
            // A format-1 line has neither: no class, answered in a window.
            fuzz::Expect(j.at("format") == 1
                             && value == (key == "class" ? "" : common::journal::kFromWindow),
                         "format 1's record is of no class and from a window", line);
        } else {
            fuzz::Expect(j.contains(key) && j.at(key) == value, "each field as JSON reads it",
                         line);
        }
    }
    ReadsBack(*parsed.Record);
}

const fs::path& Folder()
{
    static const fs::path folder = [] {
        char name[] = "/tmp/fuzz_recordline.XXXXXX";
        if (!mkdtemp(name)) fuzz::Fail("no scratch folder");
        fs::create_directory(fs::path(name) / "PC");
        return fs::path(name);
    }();
    return folder;
}

void CheckFile(std::string_view bytes)
{
    const fs::path file = Folder() / "PC" / "day.jsonl";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    const auto journal = common::journal::ReadResultsFolders({Folder()});

    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t eol = std::min(bytes.find('\n', from), bytes.size());
        lines.push_back(bytes.substr(from, eol - from));
        from = eol + 1;
    }
    std::vector<int> told(lines.size() + 1, 0);
    for (const auto& loaded : journal.Records) {
        fuzz::Expect(loaded.Line >= 1 && loaded.Line <= lines.size(),
                     "a record's line is in the file");
        ++told[loaded.Line];
        const auto parsed = common::journal::ParseRecordLine(lines[loaded.Line - 1]);
        fuzz::Expect(parsed.Record
                         && common::journal::RecordLine(*parsed.Record)
                                == common::journal::RecordLine(loaded.Record),
                     "the reader loads what the line parser does", lines[loaded.Line - 1]);
    }
    for (const auto& skipped : journal.Skipped) {
        fuzz::Expect(skipped.Line >= 1 && skipped.Line <= lines.size(),
                     "a skipped line is in the file");
        ++told[skipped.Line];
    }
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        const bool blank = lines[k - 1].find_first_not_of(" \t\r") == std::string_view::npos;
        fuzz::Expect(told[k] == (blank ? 0 : 1), "every line loaded or skipped once", lines[k - 1]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckLine(bytes);
    CheckFile(bytes);
    return 0;
}
