// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <optional>

#include "checkreading.h"
#include "exceptions.h"

namespace common {

// What the error box tells the pupil of an error the logic raised, in
// Tajik; the exception's own Message() stays the designed text the tests and
// the records compare. With the box it is about, as the window names it
// (boxWords: "ҷавоби масъалаи 2"): "Хондани ҷавоби масъалаи 2 имкон надорад:
// «01ҷ5» адад нест"; without one, what kind of text it could not read, or
// that the program could not go on.
QString ErrorWords(const Exception& error, const std::optional<TUnreadBox>& box = std::nullopt,
                   const QString& boxWords = QString());

// The reason a record could not be kept, as the pupil reads it: a system
// error in words (never the system's English message), the journal's own
// reason (the folder and its error in words), else a program error.
QString RecordFailure(const std::exception& error);

} // namespace common
