// SPDX-License-Identifier: GPL-3.0-or-later
// The work left unfinished, read back at a start from any bytes: never a
// crash nor an exception; work taken back leaves its file as it was and
// writes a text that reads back to itself; a file not taken back is set
// aside whole, byte for byte, and nothing else appears or goes. As the one
// file of before, it is offered to the pupil it names, who takes it as it
// was; no one else does.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzzinput.h"
#include "pupilwork.h"
#include "savedwork.h"
#include "savedworkfile.h"

namespace {

namespace fs = std::filesystem;
using namespace common::unfinished;

const TWorkOwner kOwner{.Program = "zarbdon", .Version = "1.0.0"};

fs::path Scratch()
{
    char name[] = "/tmp/fuzz_savedwork.XXXXXX";
    if (!mkdtemp(name)) fuzz::Fail("no scratch folder");
    return fs::path(name);
}

const fs::path& Folder()
{
    static const fs::path folder = Scratch();
    return folder;
}

const fs::path& PupilsFolder()
{
    static const fs::path folder = Scratch();
    return folder;
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes as the file of before, in a folder of their own.
void AsFileOfBefore(std::string_view bytes)
{
    for (const auto& entry : fs::directory_iterator(PupilsFolder())) fs::remove_all(entry.path());
    const fs::path before = PupilWorkFile(PupilsFolder(), kOwner.Program, {});
    std::ofstream(before, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    const std::vector<TWorkPupil> waiting = WaitingPupils(PupilsFolder(), kOwner);
    fuzz::Expect(waiting.size() <= 1, "one file, at most one pupil", bytes);
    const TWorkPupil other{.Name = "\xd0\x90", .Class = ""};
    if (waiting.empty() || waiting.front().Name == other.Name) return;
    fuzz::Expect(!TakePupilWork(PupilsFolder(), kOwner, other, "20261215T101500"),
                 "no one else takes it", bytes);
    const TWorkPupil& pupil = waiting.front();
    const auto work = TakePupilWork(PupilsFolder(), kOwner, pupil, "20261215T101500");
    fuzz::Expect(work && work->Pupil == pupil.Name, "its pupil takes it", bytes);
    const fs::path own = PupilWorkFile(PupilsFolder(), kOwner.Program, pupil);
    fuzz::Expect(!fs::exists(before) && Bytes(own) == bytes, "as it was, in the pupil's file",
                 bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AsFileOfBefore(bytes);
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
