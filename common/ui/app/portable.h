// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "resultsfolder.h"

namespace common {

// The suite run from a folder of its own, a USB stick: this file beside the
// executables turns it on and holds the suite's settings (MarkScale,
// ResultsFolder, AskPupilName, as in suitesettings.h). The settings are then
// read from it alone, and the records and the unfinished work are kept in
// folders beside it: nothing is read from or written to the registry, the
// XDG folders or the user's profile.
inline const QString kPortableFile = QStringLiteral("portable.ini");
// The folders beside it.
inline const QString kPortableResults = QStringLiteral("natija");
inline const QString kPortableUnfinished = QStringLiteral("unfinished");

class TPortable {
public:
    // Portable where the folder holds the file (an empty one too), else none.
    static std::optional<TPortable> In(const QString& folder);

    // The folder of the file.
    const QString& Folder() const { return folder_; }
    // The file's value of a setting, blanks taken off; empty where it has
    // none or the file cannot be read.
    QString Value(const QString& key) const;
    // The records go to natija beside the file, and to the folder that
    // ResultsFolder names where it names an absolute one (a share, with
    // natija as the place they wait in while it cannot be written); a
    // relative one is on the stick, taken from the folder of the file, and
    // holds them instead of natija.
    journal::TResultsPlaces ResultsPlaces(const QString& machine) const;
    QString UnfinishedFolder() const;

private:
    QString folder_;
    std::string text_;
};

// The running program's: the file beside its executable, read once, after
// the application object exists.
const std::optional<TPortable>& RunningPortable();

// Where a program first offers to save a file of the user's named `name`:
// beside portable.ini when portable, else `otherwise`.
QString OfferedSavePath(const QString& name, const QString& otherwise);

} // namespace common
