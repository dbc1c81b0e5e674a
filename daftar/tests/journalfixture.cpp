// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalfixture.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

#include "exercise.h"
#include "randsource.h"
#include "replay.h"

namespace daftar::fixture {

namespace {

using common::journal::TCheckRecord;

// Makes check records as if pupils had sat at the exercises, with the program's own logic
// supplying the variants and the judgement. MadeRecord replays a moment for its right answers,
// types answers that fit the wanted outcome, then replays again to have them judged.
// WriteSchoolDay calls it for a run of checks and appends the records to one file a machine. The
// random parts come from generators seeded by the caller, not from the time of the run.
std::string Two(int n)
{
    // Room for any int with its sign; the format pads short numbers but does not cut long ones.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The local time three minutes after the clock's, "2026-12-15T10:44:03":
// a check after its task, across the hour and the day too.
std::string ThreeMinutesOn(const common::TClockReading& clock)
{
    using namespace std::chrono;
    // The minutes may pass 59 here; adding them as a duration carries them over. 23:58 on 31
    // December becomes 00:01 on 1 January. No time zone is applied.
    const sys_seconds at =
        sys_days(year_month_day(year(clock.Year), month(clock.Month), day(clock.Day)))
        + hours(clock.Hour) + minutes(clock.Min + 3) + seconds(clock.Sec);
    const year_month_day date(floor<days>(at));
    const hh_mm_ss time(at - floor<days>(at));
    return std::to_string(static_cast<int>(date.year())) + "-"
           + Two(static_cast<int>(static_cast<unsigned>(date.month()))) + "-"
           + Two(static_cast<int>(static_cast<unsigned>(date.day()))) + "T"
           + Two(static_cast<int>(time.hours().count())) + ":"
           + Two(static_cast<int>(time.minutes().count())) + ":"
           + Two(static_cast<int>(time.seconds().count()));
}

} // namespace

// Gives a text that differs from the right one but keeps its form where it can: a lone sign is
// swapped, otherwise the last digit changes, "12" to "13" and "3,5" to "3,6".
std::string Spoiled(const std::string& right)
{
    if (right == "+") return "-";
    if (right == "-") return "+";
    std::string out = right;
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (*it >= '0' && *it <= '9') {
            *it = *it == '9' ? '8' : static_cast<char>(*it + 1);
            return out;
        }
    // No digit to change: an empty text becomes "1".
    return out + "1";
}

// Tries the texts in each box in turn, the other answers as the record has them, and returns the
// first box and text at which Replay stops; nothing if none does. Raises std::invalid_argument for
// an unknown program or a record Replay refuses.
std::optional<std::pair<std::string, std::string>> UnreadableAnswer(const TCheckRecord& record)
{
    const common::TExercise* exercise = common::FindExercise(record.Program);
    if (!exercise) throw std::invalid_argument("no exercise " + record.Program);
    for (std::string_view box : exercise->AnswerBoxes)
        for (const char* text : {"x,y", "abc", "-5", "1e"}) {
            // A fresh copy each time, so the text tried before does not linger in another box.
            TCheckRecord typed = record;
            // The old answer goes first, so the box is not answered twice.
            std::erase_if(typed.Answers, [&](const auto& a) { return a.first == box; });
            typed.Answers.emplace_back(box, text);
            if (!Replay(typed).Stopped.empty())
                return std::pair{std::string(box), std::string(text)};
        }
    return std::nullopt;
}

// The caller fills in Id, Machine, Login, Class and Pupil; the rest follows from the arguments, so
// equal arguments give equal records.
TCheckRecord MadeRecord(const std::string& program, const common::TClockReading& clock,
                        TAnswered answered, std::uint32_t seed)
{
    TCheckRecord r;
    r.Program = program;
    // Replay raises for a version newer than the build's own, so this must not run ahead of it.
    r.Version = "1.0.0";
    r.Clock = clock;
    // A moment as the program reads it: no tick where it reads none, and
    // the draws it takes.
    const common::TExercise* exercise = common::FindExercise(program);
    if (!exercise) throw std::invalid_argument("no exercise " + program);
    if (!exercise->ReadsTick) r.Clock.Tick = 0;
    std::minstd_rand random(seed);
    for (int i = 0; i < exercise->Draws; ++i) r.Draws.push_back(static_cast<int>(random() % 32768));
    const std::string date =
        std::to_string(clock.Year) + "-" + Two(clock.Month) + "-" + Two(clock.Day);
    const std::string time = Two(clock.Hour) + ":" + Two(clock.Min) + ":" + Two(clock.Sec);
    // Keeps the milliseconds at three digits without padding: 7 gives 107, 950 gives 150.
    r.Now = date + "T" + time + "." + std::to_string(100 + clock.MSec % 900) + "+05:00";
    r.Checked = ThreeMinutesOn(clock) + ".250+05:00";

    // The variant's texts and right answers, then the answers typed.
    const TReplayed variant = Replay(r);
    // Answers is still empty in this first replay, so only the texts and the expected answers are
    // taken from it.
    r.Shown = variant.Shown;
    std::size_t i = 0;
    for (const auto& [box, right] : variant.Expected) {
        std::string typed;
        switch (answered) {
        case TAnswered::Right:
            typed = right;
            break;
        case TAnswered::Wrong:
            typed = Spoiled(right);
            break;
        case TAnswered::Half:
            // Boxes 0, 2, 4 are right and 1, 3, 5 spoiled; an exercise with a single box therefore
            // comes out all right.
            typed = i % 2 ? Spoiled(right) : right;
            break;
        // The box is still recorded, with an empty text.
        case TAnswered::Empty:
            break;
        }
        r.Answers.emplace_back(box, typed);
        ++i;
    }
    // Needs the answers filled in above; verdicts, score and mark come from the same judging, so
    // they agree.
    const TReplayed checked = Replay(r);
    r.Verdicts = checked.Verdicts;
    r.Score = checked.Score;
    r.Mark = checked.Mark;
    return r;
}

// The day must be written "2026-12-14", as its parts are cut out by position, and machines must be
// above 0, as it divides. Files are appended to, so a second call for the same day adds to the
// first.
void WriteSchoolDay(const std::filesystem::path& folder, const std::string& day, int count,
                    int machines, std::uint32_t seed)
{
    const auto exercises = common::Exercises();
    static const std::array<const char*, 12> kPupils{
        "Фарзона Раҳимова", "Ҷамшед Саидов", "Зарина Қодирова",  "Бахтиёр Ғафуров",
        "Мадина Ҳасанова",  "Фирӯз Назаров", "Нилуфар Шарипова", "Суҳроб Каримов",
        "Малика Юсуфова",   "Далер Ашуров",  "Шаҳло Мирзоева",   "Парвиз Ҳакимов"};
    std::mt19937 random(seed);
    const int year = std::stoi(day.substr(0, 4)), month = std::stoi(day.substr(5, 2)),
              dayOfMonth = std::stoi(day.substr(8, 2));
    // One stream a machine stays open through the loop; they are flushed and closed on return.
    std::map<std::string, std::ofstream> files;
    for (int n = 0; n < count; ++n) {
        const int machine = n % machines + 1;
        // Starts at 08:00:00 with three seconds a check and 0 to 2 more, so times strictly rise: n
        // = 20 with 1 more is 28861, or 08:01:01.
        const int seconds = 8 * 3600 + n * 3 + static_cast<int>(random() % 3);
        // Braces evaluate from left to right, so the tick is drawn before the milliseconds.
        common::TClockReading clock{static_cast<std::uint32_t>(random()),
                                    static_cast<std::uint16_t>(year),
                                    static_cast<std::uint16_t>(month),
                                    static_cast<std::uint16_t>(dayOfMonth),
                                    static_cast<std::uint16_t>(seconds / 3600 % 24),
                                    static_cast<std::uint16_t>(seconds / 60 % 60),
                                    static_cast<std::uint16_t>(seconds % 60),
                                    static_cast<std::uint16_t>(random() % 1000)};
        const auto answered = static_cast<TAnswered>(random() % 4);
        // All machines do one exercise before the next begins: with 12 machines, checks 0 to 11
        // share the first.
        const common::TExercise* exercise = exercises[(n / machines) % exercises.size()];
        TCheckRecord r = MadeRecord(std::string(exercise->Name), clock, answered,
                                    static_cast<std::uint32_t>(random()));
        r.Machine = "PC-" + Two(machine);
        r.Login = "pupil" + Two(machine);
        // A machine keeps its pupil all day; machine 13 would get the first name again.
        r.Pupil = kPupils[(machine - 1) % kPupils.size()];
        // Four groups of eight hex digits and the closing zero. The check's number is among them,
        // so ids differ within a call whatever is drawn.
        char id[33];
        std::snprintf(id, sizeof id, "%08x%08x%08x%08x", static_cast<unsigned>(random()),
                      static_cast<unsigned>(random()), static_cast<unsigned>(n),
                      static_cast<unsigned>(seed));
        r.Id = id;
        auto& file = files[r.Machine];
        if (!file.is_open()) {
            std::filesystem::create_directories(folder / r.Machine);
            file.open(folder / r.Machine / (day + ".jsonl"), std::ios::binary | std::ios::app);
        }
        file << common::journal::RecordLine(r) << '\n';
    }
}

} // namespace daftar::fixture
