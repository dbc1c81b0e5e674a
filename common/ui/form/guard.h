// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "exceptions.h"
#include "platform.h"

namespace common {

// Runs a handler so that nothing it raises crosses the event loop: an
// Exception is shown with its message in the error box titled with the
// program's name, anything else with an empty message. What the handler
// did before it raised stays; the window stays usable.
template <typename Handler>
void Guarded(TPlatform& platform, const QString& program, Handler&& handler) noexcept
{
    try {
        try {
            handler();
        } catch (const Exception& e) {
            platform.ShowError(program, QString::fromStdString(e.Message()));
        } catch (...) {
            platform.ShowError(program, QString());
        }
    } catch (...) {
        // The error box itself failed (out of memory): nothing more to show.
    }
}

} // namespace common
