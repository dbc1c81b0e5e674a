// SPDX-License-Identifier: GPL-3.0-or-later
#include "suitesettings.h"

#include <QSysInfo>
#include <cstring>
#include <optional>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <pwd.h>
#include <unistd.h>
#endif

namespace common {

namespace {

// Which places a setting is read from.
enum class TScope { UserThenSystem, SystemOnly };

#ifdef Q_OS_WIN
// The value in a hive, as text; none where the key or the value is missing.
// Read with the registry's own call: QSettings would create the user's key.
std::optional<QString> RegistryValue(HKEY hive, const QString& name)
{
    DWORD type = 0;
    // Long enough for any path Windows takes.
    std::vector<wchar_t> data(32768);
    DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    const LONG status = RegGetValueW(hive, reinterpret_cast<const wchar_t*>(kSettingsKey.utf16()),
                                     reinterpret_cast<const wchar_t*>(name.utf16()),
                                     RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type, data.data(), &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    // There, but too long or of another type: no value.
    if (status != ERROR_SUCCESS) return QString();
    if (type == REG_DWORD) {
        DWORD number = 0;
        std::memcpy(&number, data.data(), sizeof number);
        return QString::number(number);
    }
    return QString::fromWCharArray(data.data());
}
#endif

// The first place that holds the value, the user's before the system's.
QString SettingValue(const QString& name, TScope scope)
{
#ifdef Q_OS_WIN
    std::vector<HKEY> hives{HKEY_LOCAL_MACHINE};
    if (scope == TScope::UserThenSystem) hives.insert(hives.begin(), HKEY_CURRENT_USER);
    for (HKEY hive : hives)
        if (const auto value = RegistryValue(hive, name)) return *value;
#else
    // The folders as XDG lists them; QSettings' own system scope would see
    // /etc/xdg alone.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (scope == TScope::SystemOnly && folder == user) continue;
        const QSettings settings(folder + u'/' + kSettingsFile, QSettings::IniFormat);
        if (settings.contains(name)) return settings.value(name).toString();
    }
#endif
    return {};
}

} // namespace

TMarkScale SystemMarkScale()
{
    return MarkScaleFrom(
        SettingValue(kMarkScaleKey, TScope::UserThenSystem).trimmed().toStdString());
}

QString SystemResultsFolder()
{
    return SettingValue(kResultsFolderKey, TScope::SystemOnly).trimmed();
}

bool SystemAsksPupilName()
{
    return SettingValue(kAskPupilNameKey, TScope::SystemOnly).trimmed() == u'1';
}

QString MachineName()
{
    return QSysInfo::machineHostName();
}

QString LoginName()
{
#ifdef Q_OS_WIN
    wchar_t name[257]{};
    DWORD size = 257;
    if (GetUserNameW(name, &size)) return QString::fromWCharArray(name);
    return qEnvironmentVariable("USERNAME");
#else
    if (const passwd* user = getpwuid(geteuid())) return QString::fromLocal8Bit(user->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

} // namespace common
