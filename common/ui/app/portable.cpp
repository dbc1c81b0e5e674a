// SPDX-License-Identifier: GPL-3.0-or-later
#include "portable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "inifile.h"
#include "suitesettings.h"

namespace common {

namespace {

// Reads the settings file that makes a folder portable and derives from it where results and
// unfinished work go. In copies the whole file into text_, and Value parses that copy at each
// call, so later edits to the file go unseen.
std::filesystem::path PathOf(const QString& folder)
{
    // UTF-16 keeps a non-ASCII folder name independent of the local 8-bit encoding.
    return std::filesystem::path(folder.toStdU16String());
}

} // namespace

std::optional<TPortable> TPortable::In(const QString& folder)
{
    const QString file = QDir(folder).filePath(kPortableFile);
    if (!QFileInfo(file).isFile()) return std::nullopt;
    TPortable portable;
    // Made absolute, so a later change of working directory does not move the folder.
    portable.folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    // Unreadable: portable all the same, on the defaults.
    if (QFile in(file); in.open(QIODevice::ReadOnly)) portable.text_ = in.readAll().toStdString();
    return portable;
}

QString TPortable::Value(const QString& key) const
{
    const auto value = IniValue(text_, key.toStdString());
    return value ? QString::fromStdString(*value) : QString();
}

journal::TResultsPlaces TPortable::ResultsPlaces(const QString& machine) const
{
    const QDir folder(folder_);
    journal::TResultsPlaces places{.Local = PathOf(folder.filePath(kPortableResults)),
                                   .Shared = std::nullopt,
                                   .Machine = machine.toStdString()};
    const QString named = Value(kResultsFolderKey);
    if (named.isEmpty()) return places;
    // With the file in /media/stick, "../marks" makes Local /media/marks and leaves Shared unset;
    // "/srv/marks" sets Shared and leaves Local at /media/stick/natija.
    if (QDir::isRelativePath(named))
        places.Local = PathOf(QDir::cleanPath(folder.filePath(QDir::fromNativeSeparators(named))));
    else
        places.Shared = PathOf(named);
    return places;
}

QString TPortable::UnfinishedFolder() const
{
    return QDir(folder_).filePath(kPortableUnfinished);
}

const std::optional<TPortable>& RunningPortable()
{
    // An absent file is remembered too: one added while the program runs counts from the next
    // start.
    static const std::optional<TPortable> running =
        TPortable::In(QCoreApplication::applicationDirPath());
    return running;
}

QString OfferedSavePath(const QString& name, const QString& otherwise)
{
    if (const auto& portable = RunningPortable()) return QDir(portable->Folder()).filePath(name);
    return otherwise;
}

} // namespace common
