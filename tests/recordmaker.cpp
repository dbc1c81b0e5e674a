// SPDX-License-Identifier: GPL-3.0-or-later
// Checks answered through every real window, each record kept appended as
// its line to <folder>/<program>.jsonl (the .jsonl files there replaced): per clock reading an
// empty check, an answer the check stops on (no record), wrong, half right and right answers, on
// both separators and mark scales, some with the time shown on a 12-hour clock. The right answers
// are the journal's rebuild of the first record's variant. The records are those a window keeps;
// their ids are new on every run, the rest follows the seed.
//
//   recordmaker FOLDER [READINGS] [SEED]
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "checkrecord.h"
#include "controls.h"
#include "durablefile.h"
#include "exerciseform.h"
#include "fakeplatform.h"
#include "replay.h"
#include "sweep.h"
#include "windows.h"

namespace {

using common::journal::TCheckRecord;
using TNamed = std::vector<std::pair<std::string, std::string>>;

// Texts a check cannot read: letters, and a number too long for any box.
const QStringList kUnreadable = {"abc", "99999999999999999999"};

// One window on a fake machine, answered as a pupil types.
class TSession {
public:
    TSession(const testing::TWindowDescription& w, const common::TClockReading& clock,
             std::vector<int> draws, char separator, common::TMarkScale scale, const QString& pupil,
             bool twelveHours)
        : w_(w), platform_(separator, std::move(draws))
    {
        // Captions of a 12-hour clock and another date order: the window's
        // own, which the journal does not rebuild.
        if (twelveHours) {
            platform_.Locale =
                common::TLocaleSettings::Of(QLocale(QLocale::English, QLocale::UnitedStates));
            platform_.Locale.DecimalSeparator = separator;
        }
        platform_.Clock = clock;
        platform_.UseSystemRand = false;
        platform_.MarkScale = scale;
        platform_.Pupil.Name = pupil;
        window_ = w.Make(platform_);
        form_ = qobject_cast<common::TExerciseForm*>(window_.get());
        if (!w.OpensWithVariant) Press(w.Task);
    }

    // Types the answers, by box name (a box not named left empty), and
    // presses the check button; the record kept, if any.
    std::optional<TCheckRecord> Check(const TNamed& answers)
    {
        if (!w_.Continue.isEmpty() && testing::Shown(form_, w_.Continue)) Press(w_.Continue);
        for (const QString& name : w_.Answers) {
            QLineEdit* box = testing::Get<QLineEdit>(form_, name);
            box->clear();
            for (const auto& [n, text] : answers)
                if (n == name.toStdString()) QTest::keyClicks(box, QString::fromStdString(text));
        }
        const std::size_t before = platform_.Records.size();
        Press(w_.Check);
        if (platform_.Records.size() == before) return std::nullopt;
        return platform_.Records.back();
    }

    bool ShowedError() const { return !platform_.Errors.isEmpty(); }

private:
    const testing::TWindowDescription& w_;
    testing::TFakePlatform platform_;
    std::unique_ptr<QWidget> window_;
    common::TExerciseForm* form_ = nullptr;

    void Press(const QString& button) { testing::Get<QAbstractButton>(form_, button)->click(); }
};

// A wrong answer a box still takes: its last digit changed, its sign turned.
std::string Wrong(std::string text)
{
    if (text.empty()) return "1";
    char& last = text.back();
    if (last >= '0' && last <= '9')
        last = static_cast<char>('0' + (last - '0' + 1) % 10);
    else if (last == '+' || last == '-')
        last = last == '+' ? '-' : '+';
    else
        text += '1';
    return text;
}

class TMaker {
public:
    explicit TMaker(const std::filesystem::path& folder) : folder_(folder) {}

    // One reading of one window: every way of answering it.
    bool Reading(const testing::TWindowDescription& w, const common::TClockReading& clock,
                 const std::vector<int>& draws, int n)
    {
        const char separator = n % 2 ? ',' : '.';
        const auto scale = n / 2 % 2 ? common::TMarkScale::Ten : common::TMarkScale::Five;
        static const QStringList pupils = {"", "Алиев Анвар", "Фарзона Раҳимова"};
        TSession session(w, clock, draws, separator, scale, pupils[n % pupils.size()], n % 3 == 2);
        const std::optional<TCheckRecord> empty = session.Check({});
        if (!Keep(w, empty, "empty answers")) return false;
        const TNamed right = daftar::Replay(*empty).Expected;
        TNamed wrong = right, half = right;
        for (std::size_t i = 0; i < right.size(); ++i) {
            wrong[i].second = Wrong(right[i].second);
            // Every third box left empty, every third wrong.
            if (i % 3 == 1) half[i].second = wrong[i].second;
            if (i % 3 == 2) half[i].second.clear();
        }
        if (StopOnce(session, right, n)) ++Stopped;
        return Keep(w, session.Check(wrong), "wrong answers")
               && Keep(w, session.Check(half), "half the answers")
               && Keep(w, session.Check(right), "right answers");
    }

    int Kept = 0, Stopped = 0; // records, and checks stopped without one

private:
    std::filesystem::path folder_;

    bool Keep(const testing::TWindowDescription& w, const std::optional<TCheckRecord>& record,
              const char* what)
    {
        if (!record) {
            std::fprintf(stderr, "recordmaker: %s kept no record of %s\n", qPrintable(w.Name),
                         what);
            return false;
        }
        common::journal::AppendLines(folder_ / (w.Name.toStdString() + ".jsonl"),
                                     common::journal::RecordLine(*record) + '\n');
        ++Kept;
        return true;
    }

    // A check that stops at an answer it cannot read keeps no record: the
    // first text one of the boxes cannot take, among the right answers.
    static bool StopOnce(TSession& session, const TNamed& answers, int n)
    {
        for (const QString& text : kUnreadable)
            for (std::size_t k = 0; k < answers.size(); ++k) {
                TNamed typed = answers;
                typed[(k + n) % typed.size()].second = text.toStdString();
                if (!session.Check(typed) && session.ShowedError()) return true;
            }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: recordmaker FOLDER [READINGS] [SEED]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int readings = argc > 2 ? std::stoi(argv[2]) : 12;
    const std::uint64_t seed = argc > 3 ? std::stoull(argv[3]) : 1;
    // The folder holds this run's records alone.
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".jsonl") std::filesystem::remove(entry.path());
    TMaker maker(folder);
    std::uint64_t place = 0;
    for (const testing::TWindowDescription& w : testing::Windows()) {
        // The edge tick counts first, every other one a tick drawn at random.
        testing::TClockSweep sweep(seed + place++);
        for (int n = 0; n < readings; ++n) {
            common::TClockReading clock = sweep.Next();
            if (n % 2)
                clock.Tick = static_cast<std::uint32_t>(sweep.Uniform(0, 65535)) << 16
                             | static_cast<std::uint32_t>(sweep.Uniform(0, 65535));
            std::vector<int> draws(16);
            for (int& d : draws) d = sweep.Uniform(0, 32767);
            if (!maker.Reading(w, clock, draws, n)) return 1;
        }
        std::printf("%s: %d records, %d checks stopped by an error\n", qPrintable(w.Name),
                    maker.Kept, maker.Stopped);
        maker.Kept = maker.Stopped = 0;
    }
    return 0;
}
