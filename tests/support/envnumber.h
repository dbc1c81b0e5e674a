// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace testing {

// A positive count from the environment, or the fallback when it is unset or
// not a positive number; long runs are asked for this way.
inline long long EnvNumber(const char* name, long long fallback)
{
    bool ok = false;
    const long long n = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && n > 0 ? n : fallback;
}

} // namespace testing
