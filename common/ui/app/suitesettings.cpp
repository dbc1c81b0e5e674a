// SPDX-License-Identifier: GPL-3.0-or-later
#include "suitesettings.h"

#include <QSysInfo>
#include <cstring>
#include <optional>
#include <vector>

#include "portable.h"
#include "registryplaces.h"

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

#ifdef Q_OS_WIN
// The value in a hive, as text; none where the key or the value is missing.
// Read with the registry's own call: QSettings would create the user's key.
std::optional<QString> RegistryValue(HKEY hive, const QString& key, const QString& name)
{
    DWORD type = 0;
    // Long enough for any path Windows takes.
    std::vector<wchar_t> data(32768);
    DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    const LONG status = RegGetValueW(hive, reinterpret_cast<const wchar_t*>(key.utf16()),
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

// The first place that holds the value: on Windows the domain's policy
// first (registryplaces.h), then the user's before the system's. A portable
// suite's file is the one place, for every setting.
QString SettingValue(const QString& name, TSettingScope scope)
{
    if (const auto& portable = RunningPortable()) return portable->Value(name);
#ifdef Q_OS_WIN
    const auto read = [](THive hive, const QString& key, const QString& valueName) {
        return RegistryValue(hive == THive::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, key,
                             valueName);
    };
    return RegistrySetting(name, scope, read).value_or(QString());
#else
    // The folders as XDG lists them; QSettings' own system scope would see
    // /etc/xdg alone.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (scope == TSettingScope::SystemOnly && folder == user) continue;
        const QSettings settings(folder + u'/' + kSettingsFile, QSettings::IniFormat);
        if (settings.contains(name)) return settings.value(name).toString();
    }
    return {};
#endif
}

} // namespace

TMarkScale SystemMarkScale()
{
    return MarkScaleFrom(
        SettingValue(kMarkScaleKey, TSettingScope::UserThenSystem).trimmed().toStdString());
}

QString SystemResultsFolder()
{
    return SettingValue(kResultsFolderKey, TSettingScope::SystemOnly).trimmed();
}

bool SystemAsksPupilName()
{
    return SettingValue(kAskPupilNameKey, TSettingScope::SystemOnly).trimmed() == u'1';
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
