// SPDX-License-Identifier: GPL-3.0-or-later
#include "formrecord.h"

#include <cstdlib>

namespace common {

std::string IsoTime(const QDateTime& time)
{
    const int offset = time.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60, minutes = std::abs(offset) % 60;
    return (time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
            + QStringLiteral("%1%2:%3")
                  .arg(QChar(offset < 0 ? u'-' : u'+'))
                  .arg(hours, 2, 10, QChar(u'0'))
                  .arg(minutes, 2, 10, QChar(u'0')))
        .toStdString();
}

journal::TCheckRecord CheckRecordOf(const TFinishedCheck& check, const TPlatform& platform)
{
    journal::TCheckRecord r;
    r.Id = journal::NewRecordId();
    r.Program = check.Program.toLower().toStdString();
    r.Version = EXERCISES_VERSION;
    r.Machine = platform.Machine.toStdString();
    r.Login = platform.Login.toStdString();
    r.Pupil = check.Pupil.Name.toStdString();
    r.Class = check.Pupil.Class.toStdString();
    r.Checked = IsoTime(check.Checked);
    r.Clock = check.Moment.Clock;
    r.Now = IsoTime(check.Moment.Now);
    r.Draws = check.Moment.Draws;
    r.Separator = platform.Locale.DecimalSeparator;
    r.Scale = platform.MarkScale;
    r.Shown = check.Shown;
    for (const auto& [box, verdict] : check.Answers) {
        r.Answers.emplace_back(box->objectName().toStdString(), box->text().toStdString());
        r.Verdicts.push_back(verdict);
    }
    r.Score = check.Result.Score;
    r.Mark = check.Result.Mark.Text;
    return r;
}

} // namespace common
