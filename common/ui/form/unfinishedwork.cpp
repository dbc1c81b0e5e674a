// SPDX-License-Identifier: GPL-3.0-or-later
#include "unfinishedwork.h"

#include <QLineEdit>
#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "replacefile.h"
#include "savedworkfile.h"

namespace common {

using namespace unfinished;

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

std::string Today(TPlatform& platform)
{
    return Utf8(platform.Now().date().toString(Qt::ISODate));
}

TSavedStep SavedStep(TFormStep step)
{
    switch (step) {
    case stChecking:
        return TSavedStep::Checking;
    case stMarked:
        return TSavedStep::Marked;
    case stAnswering:
        return TSavedStep::Answering;
    default:
        return TSavedStep::Variant;
    }
}

// The digits at text[at, at + count), or -1 where another character is among them.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The moment as NewVariant writes it, "yyyy-MM-ddTHH:mm:ss.zzz" then nothing
// (local time), "Z" or "+HH:mm"/"-HH:mm". By hand: QDateTime::fromString
// reads the milliseconds as a fraction through pow, and libm's tables with
// it, at every start that takes work up.
QDateTime SavedMoment(std::string_view text)
{
    constexpr std::string_view kShape = "0000-00-00T00:00:00.000";
    if (text.size() < kShape.size()) return {};
    for (std::size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] != '0' && text[i] != kShape[i]) return {};
    const int numbers[] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                           Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2),
                           Digits(text, 20, 3)};
    if (std::ranges::any_of(numbers, [](int n) { return n < 0; })) return {};
    const QDate date(numbers[0], numbers[1], numbers[2]);
    const QTime time(numbers[3], numbers[4], numbers[5], numbers[6]);
    if (!date.isValid() || !time.isValid()) return {};
    const std::string_view zone = text.substr(kShape.size());
    if (zone.empty()) return QDateTime(date, time);
    if (zone == "Z") return QDateTime(date, time, Qt::UTC);
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return {};
    const int hours = Digits(zone, 1, 2), minutes = Digits(zone, 4, 2);
    if (hours < 0 || minutes < 0 || hours > 14 || minutes > 59) return {};
    const int offset = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

} // namespace

TUnfinishedWork::TUnfinishedWork(TPlatform& platform, const QString& program,
                                 std::vector<QLineEdit*> answers, std::function<QString()> focus)
    : platform_(platform), program_(Utf8(program.toLower())), answers_(std::move(answers)),
      focus_(std::move(focus)), pupil_{.Name = Utf8(platform.Pupil.Name),
                                       .Class = Utf8(platform.Pupil.Class)}
{
    if (!platform.UnfinishedFolder.isEmpty())
        file_ = PupilWorkFile(std::filesystem::path(platform.UnfinishedFolder.toStdU16String()),
                              program_, pupil_);
}

std::optional<TSavedWork> TUnfinishedWork::Take()
{
    if (file_.empty()) return std::nullopt;
    const std::string stamp = Utf8(platform_.Now().toString(QStringLiteral("yyyyMMddTHHmmss")));
    std::optional<TSavedWork> work = TakePupilWork(
        file_.parent_path(), {.Program = program_, .Version = EXERCISES_VERSION}, pupil_, stamp);
    if (work && !MomentOf(*work)) {
        try {
            SetAside(file_, stamp);
        } catch (const std::exception&) {
            // Replaced by the next save.
        }
        return std::nullopt;
    }
    return work;
}

std::optional<TVariantMoment> TUnfinishedWork::MomentOf(const TSavedWork& work)
{
    const QDateTime now = SavedMoment(work.Now);
    if (!now.isValid()) return std::nullopt;
    return TVariantMoment{.Clock = work.Clock, .Now = now, .Draws = work.Draws};
}

void TUnfinishedWork::NewVariant(const TVariantMoment& moment)
{
    work_.emplace();
    work_->Program = program_;
    work_->Version = EXERCISES_VERSION;
    work_->Clock = moment.Clock;
    work_->Now = Utf8(moment.Now.toString(Qt::ISODateWithMs));
    work_->Draws = moment.Draws;
    work_->Pupil = pupil_.Name;
    work_->Class = pupil_.Class;
    NotePending();
}

void TUnfinishedWork::Enter(TFormStep step)
{
    if (work_) work_->Step = SavedStep(step);
}

void TUnfinishedWork::KeepChecked()
{
    if (work_) work_->Checked = Texts();
}

TBoxTexts TUnfinishedWork::Texts() const
{
    TBoxTexts texts;
    for (const QLineEdit* box : answers_)
        texts.emplace_back(Utf8(box->objectName()), Utf8(box->text()));
    return texts;
}

void TUnfinishedWork::NotePending()
{
    if (!work_) return;
    work_->Record.clear();
    for (const std::string& line : pending_) work_->Record += line + '\n';
}

std::vector<std::string> TUnfinishedWork::PendingRecords(const TSavedWork& work)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t eol; (eol = work.Record.find('\n', at)) != std::string::npos; at = eol + 1)
        if (eol > at) lines.push_back(work.Record.substr(at, eol - at));
    // A file saved when it held one record with no line feed.
    if (at < work.Record.size()) lines.push_back(work.Record.substr(at));
    return lines;
}

void TUnfinishedWork::RecordPending(const std::string& line)
{
    if (std::ranges::find(pending_, line) == pending_.end()) pending_.push_back(line);
    NotePending();
}

void TUnfinishedWork::SaveRecordPending(const std::string& line)
{
    RecordPending(line);
    const int held = std::exchange(held_, 0);
    Save();
    held_ = held;
}

void TUnfinishedWork::RecordKept(const std::string& line)
{
    const auto at = std::ranges::find(pending_, line);
    if (at == pending_.end()) return;
    pending_.erase(at);
    NotePending();
    Save();
}

void TUnfinishedWork::Save()
{
    if (held_ > 0 || !work_ || file_.empty()) return;
    try {
        work_->Day = Today(platform_);
        work_->Answers = Texts();
        work_->Focus = Utf8(focus_());
        SaveWork(file_, *work_);
    } catch (const std::exception&) {
        // A folder that cannot be written costs the crash safety, not the work.
    }
}

} // namespace common
