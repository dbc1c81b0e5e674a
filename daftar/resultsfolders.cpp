// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfolders.h"

#include <QDir>
#include <QStandardPaths>

#include "markscalesetting.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSettings>
#endif

namespace daftar {

namespace {

const QString kResultsFolderKey = QStringLiteral("ResultsFolder");

// The machine's setting only: a user cannot point the room elsewhere.
QString SharedFolder()
{
#ifdef Q_OS_WIN
    wchar_t data[MAX_PATH * 2]{};
    DWORD size = sizeof data;
    const LONG status = RegGetValueW(HKEY_LOCAL_MACHINE,
                                     reinterpret_cast<const wchar_t*>(common::kSettingsKey.utf16()),
                                     reinterpret_cast<const wchar_t*>(kResultsFolderKey.utf16()),
                                     RRF_RT_REG_SZ, nullptr, data, &size);
    return status == ERROR_SUCCESS ? QString::fromWCharArray(data) : QString();
#else
    // The system's XDG folders: every configuration folder but the user's.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty()) folders.removeFirst();
    for (const QString& folder : folders) {
        const QSettings settings(folder + u'/' + common::kSettingsFile, QSettings::IniFormat);
        if (settings.contains(kResultsFolderKey))
            return settings.value(kResultsFolderKey).toString().trimmed();
    }
    return {};
#endif
}

std::filesystem::path PathOf(const QString& folder)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

} // namespace

std::vector<std::filesystem::path> DefaultResultsFolders()
{
    std::vector<std::filesystem::path> folders;
    if (const QString shared = SharedFolder(); !shared.isEmpty()) folders.push_back(PathOf(shared));
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/tj.maktab/results");
    folders.push_back(PathOf(local));
    // Records kept here while the shared folder could not be written.
    if (!folders.front().empty() && folders.size() > 1)
        folders.push_back(PathOf(local + QStringLiteral("/waiting")));
    return folders;
}

} // namespace daftar
