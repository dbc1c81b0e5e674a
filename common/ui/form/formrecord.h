// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

#include "check.h"
#include "checkrecord.h"
#include "platform.h"
#include "variantmoment.h"

namespace common {

// What a window knows of one finished check, for its record.
struct TFinishedCheck {
    QString Program;
    TPupil Pupil;
    QDateTime Checked;
    const TVariantMoment& Moment;
    // The texts of the variant on show, as [object name, text].
    std::vector<std::pair<std::string, std::string>> Shown;
    // Each answer box in reading order with its verdict.
    std::vector<std::pair<const QLineEdit*, TAnswerVerdict>> Answers;
    TCheckResult Result;
};

// The record of a check on that platform (its machine, user, separator and scale).
journal::TCheckRecord CheckRecordOf(const TFinishedCheck& check, const TPlatform& platform);

// A local time in ISO 8601 with milliseconds and the offset from UTC:
// "2026-12-15T10:42:07.250+05:00".
std::string IsoTime(const QDateTime& time);

} // namespace common
