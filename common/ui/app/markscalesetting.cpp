// SPDX-License-Identifier: GPL-3.0-or-later
#include "markscalesetting.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace common {

namespace {

// The first place that holds the value, the user's before the system's.
QVariant SettingValue()
{
#ifdef Q_OS_WIN
    // HKCU, falling back to HKLM.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                             kSettingsApplication);
    return settings.value(kMarkScaleKey);
#else
    // The user's folder and then the system's, as XDG lists them; QSettings'
    // own system scope would see /etc/xdg alone.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QSettings settings(folder + u'/' + kSettingsFile, QSettings::IniFormat);
        if (settings.contains(kMarkScaleKey)) return settings.value(kMarkScaleKey);
    }
    return {};
#endif
}

} // namespace

TMarkScale SystemMarkScale()
{
    return MarkScaleFrom(SettingValue().toString().trimmed().toStdString());
}

} // namespace common
