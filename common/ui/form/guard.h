// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "errorwords.h"
#include "exceptions.h"
#include "platform.h"

namespace common {

// Runs a handler so that nothing it raises crosses the event loop: an
// Exception is shown in the error box titled with the program's name, in
// the words words(exception) gives it (by default ErrorWords, which knows
// no box), anything else with an empty message. What the handler did before
// it raised stays; the window stays usable.
template <typename Handler, typename Words>
void Guarded(TPlatform& platform, const QString& title, Handler&& handler, Words&& words) noexcept
{
    try {
        try {
            handler();
        } catch (const Exception& e) {
            platform.ShowError(title, words(e));
        } catch (...) {
            platform.ShowError(title, QString());
        }
    } catch (...) {
        // The error box itself failed (out of memory): nothing more to show.
    }
}

template <typename Handler>
void Guarded(TPlatform& platform, const QString& title, Handler&& handler) noexcept
{
    Guarded(platform, title, std::forward<Handler>(handler),
            [](const Exception& e) { return ErrorWords(e); });
}

} // namespace common
