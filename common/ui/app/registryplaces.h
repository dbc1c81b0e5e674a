// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace common {

// Which places a setting is read from: the mark scale the user's before the
// system's, the room's settings the system's alone.
enum class TSettingScope { UserThenSystem, SystemOnly };

enum class THive { Machine, User };

// A value as one hive's key holds it; none where the key or the value is
// missing. The registry on Windows, a stand-in in tests.
using TRegistryReader =
    std::function<std::optional<QString>(THive hive, const QString& key, const QString& name)>;

// The setting as the Windows programs take it: the domain's policy (the
// machine's policy key) before anything else, then the user's own key where
// the scope allows, then the machine's. The first place that holds the
// value wins, even with a value the program then refuses.
std::optional<QString> RegistrySetting(const QString& name, TSettingScope scope,
                                       const TRegistryReader& read);

} // namespace common
