// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <vector>

#include "recordstore.h"

namespace daftar {

// A journal file as a folder lists it.
struct TListedFile {
    std::filesystem::path Path;
    std::uint64_t Size = 0;
    std::uint64_t Identity = 0;
};

// Where a results folder's files are listed: the disk, or in tests a
// stand-in that holds back as a hung network share does.
class TFolderSource {
public:
    virtual ~TFolderSource() = default;
    // Every `*.jsonl` of the folder and of its machine folders, in order.
    virtual std::vector<TListedFile> List(const std::filesystem::path& folder,
                                          std::error_code& error);
};

// Whether a folder is a local folder's `waiting` one.
bool IsWaitingFolder(const std::filesystem::path& folder);

// Reads what changed in one folder since the files it knew were read:
// a file appended to from where its reading stopped, one that shrank or was
// replaced whole again, one gone told; on `threads` threads of its own. Its
// rows are told as each file is read (`tell`, from any of those threads),
// then their flags as they are examined, and last the folder done. Once
// `stop` is set it reads no more.
void ReadFolder(const std::filesystem::path& folder,
                const std::map<std::filesystem::path, TStoredFile>& known, TFolderSource& source,
                unsigned threads, const std::atomic<bool>& stop,
                const std::function<void(TReadNews)>& tell);

} // namespace daftar
