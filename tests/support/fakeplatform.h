// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform.h"

namespace testing {

// A machine with a clock that reads what the test sets, fixed settings and
// names, the given pseudo-random draws, an error box that only records, and
// check records kept in memory (or, where the test says, no folder to keep
// them in).
class TFakePlatform final : public common::TPlatform {
public:
    explicit TFakePlatform(char separator = '.', std::vector<int> draws = {})
        : draws_(draws.empty() ? std::vector<int>{0} : std::move(draws))
    {
        Locale.DecimalSeparator = separator;
        Machine = QStringLiteral("PC-07");
        Login = QStringLiteral("pupil01");
    }

    common::TClockReading ReadClock() override { return Clock; }
    QDateTime Now() override
    {
        return QDateTime(QDate(Clock.Year, Clock.Month, Clock.Day),
                         QTime(Clock.Hour, Clock.Min, Clock.Sec, Clock.MSec));
    }
    common::TRandSource& Rand() override
    {
        if (UseSystemRand) return systemRand_;
        return draws_;
    }
    void ShowError(const QString& title, const QString& message) override
    {
        Titles << title;
        Errors << message;
    }
    void ShowMessage(const QString& title, const QString& message) override
    {
        Titles << title;
        Messages << message;
    }

    void KeepRecord(const common::journal::TCheckRecord& record, TRecordKept kept) override
    {
        if (OnRecord) OnRecord();
        common::journal::TKeptRecord outcome{.Id = record.Id, .WrittenTo = {}, .Failure = {}};
        if (RecordsFail) {
            outcome.Failure = "/results/PC-07: иҷозат нест (13)";
        } else {
            // As the system's: a record id kept once.
            if (std::ranges::none_of(Records, [&](const auto& r) { return r.Id == record.Id; }))
                Records.push_back(record);
            try {
                outcome.WrittenTo =
                    Places ? common::journal::AppendRecord(*Places, record) : WrittenTo;
            } catch (const std::exception& e) {
                outcome.Failure = e.what();
            }
            outcome.Unmarked = Unmarked;
        }
        if (!HoldOutcomes) return kept(outcome);
        Held.push_back([kept = std::move(kept), outcome] { kept(outcome); });
    }
    // What became of each record held back told, as the system's keeper
    // thread tells it a while after the check.
    void TellHeld()
    {
        for (const auto& tell : std::exchange(Held, {})) tell();
    }

    common::TClockReading Clock{5000000, 2024, 3, 15, 10, 20, 30, 400};
    bool UseSystemRand = true;
    QStringList Titles, Errors, Messages;
    std::vector<common::journal::TCheckRecord> Records;
    bool RecordsFail = false;
    common::journal::TWrittenTo WrittenTo = common::journal::TWrittenTo::Shared;
    // Where the records also go on the disk, as the system's; none: memory alone.
    std::optional<common::journal::TResultsPlaces> Places;
    std::function<void()> OnRecord; // called as a record is kept
    // The share answered without the room's mark, as told of the records.
    bool Unmarked = false;
    // What became of a record told only at TellHeld, not before KeepRecord returns.
    bool HoldOutcomes = false;
    std::vector<std::function<void()>> Held;

private:
    common::TPlatformRand systemRand_;
    common::TGivenDraws draws_;
};

} // namespace testing
