// SPDX-License-Identifier: GPL-3.0-or-later
// The work left unfinished, read back at a start from any bytes: never a
// crash nor an exception; work taken back leaves its file as it was and
// writes a text that reads back to itself; a file not taken back is set
// aside whole, byte for byte, and nothing else appears or goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzzinput.h"
#include "savedwork.h"
#include "savedworkfile.h"

namespace {

namespace fs = std::filesystem;
using namespace common::unfinished;

const TWorkOwner kOwner{.Program = "zarbdon", .Version = "1.0.0"};

const fs::path& Folder()
{
    static const fs::path folder = [] {
        char name[] = "/tmp/fuzz_savedwork.XXXXXX";
        if (!mkdtemp(name)) fuzz::Fail("no scratch folder");
        return fs::path(name);
    }();
    return folder;
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const fs::path file = Folder() / "work.json";
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    const auto work = TakeSavedWork(file, kOwner, "20261215T101500");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Folder())) ++files;
    fuzz::Expect(files == 1, "one file before, one after");
    if (work) {
        fuzz::Expect(Bytes(file) == bytes, "work taken back stays in its file as it was", bytes);
        fuzz::Expect(work->Program == kOwner.Program && work->Version == kOwner.Version,
                     "only the owner's work is taken back", bytes);
        const std::string text = SavedWorkText(*work);
        const TReadWork again = ReadSavedWork(text);
        fuzz::Expect(again.Work && SavedWorkText(*again.Work) == text,
                     "work taken back writes a text that reads back to itself", text);
        return 0;
    }
    const fs::path aside = Folder() / "work.json.damaged-20261215T101500";
    fuzz::Expect(!fs::exists(file) && fs::exists(aside), "a file not taken back is set aside",
                 bytes);
    fuzz::Expect(Bytes(aside) == bytes, "a file set aside keeps every byte", bytes);
    return 0;
}
