// SPDX-License-Identifier: GPL-3.0-or-later
#include "registryplaces.h"

#include <utility>
#include <vector>

#include "suitesettings.h"

namespace common {

// Lists the registry places the scope allows, in order of precedence, and asks the given reader
// for each in turn. A value that is present but empty still ends the search and hides the places
// after it.
std::optional<QString> RegistrySetting(const QString& name, TSettingScope scope,
                                       const TRegistryReader& read)
{
    // No user's policy: the template sets the machine alone.
    std::vector<std::pair<THive, QString>> places{{THive::Machine, kPolicyKey}};
    if (scope == TSettingScope::UserThenSystem) places.emplace_back(THive::User, kSettingsKey);
    places.emplace_back(THive::Machine, kSettingsKey);
    for (const auto& [hive, key] : places)
        if (auto value = read(hive, key, name)) return value;
    return std::nullopt;
}

} // namespace common
