// SPDX-License-Identifier: GPL-3.0-or-later
#include "markscalesetting.h"

#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#endif

namespace common {

namespace {

#ifdef Q_OS_WIN
// The value in a hive, as text; none where the key or the value is missing.
// Read with the registry's own call: QSettings would create the user's key.
std::optional<QString> RegistryValue(HKEY hive)
{
    DWORD type = 0;
    wchar_t data[16]{};
    DWORD size = sizeof data;
    const LONG status = RegGetValueW(hive, reinterpret_cast<const wchar_t*>(kSettingsKey.utf16()),
                                     reinterpret_cast<const wchar_t*>(kMarkScaleKey.utf16()),
                                     RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type, data, &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    // There, but too long or of another type: no scale.
    if (status != ERROR_SUCCESS) return QString();
    if (type == REG_DWORD) {
        DWORD number = 0;
        std::memcpy(&number, data, sizeof number);
        return QString::number(number);
    }
    return QString::fromWCharArray(data);
}
#endif

// The first place that holds the value, the user's before the system's.
QString SettingValue()
{
#ifdef Q_OS_WIN
    for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        if (const auto value = RegistryValue(hive)) return *value;
#else
    // The folders as XDG lists them; QSettings' own system scope would see
    // /etc/xdg alone.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QSettings settings(folder + u'/' + kSettingsFile, QSettings::IniFormat);
        if (settings.contains(kMarkScaleKey)) return settings.value(kMarkScaleKey).toString();
    }
#endif
    return {};
}

} // namespace

TMarkScale SystemMarkScale()
{
    return MarkScaleFrom(SettingValue().trimmed().toStdString());
}

} // namespace common
