// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "errorbox.h"
#include "portable.h"
#include "suitesettings.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

namespace common {

TSystemPlatform::TSystemPlatform()
{
    Locale = TLocaleSettings::System();
    MarkScale = SystemMarkScale();
    Machine = MachineName();
    Login = LoginName();
    // Linux: ~/.local/share/tj.maktab/unfinished; Windows: under %LOCALAPPDATA%;
    // portable: beside portable.ini.
    UnfinishedFolder = RunningPortable()
                           ? RunningPortable()->UnfinishedFolder()
                           : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                 + QStringLiteral("/tj.maktab/unfinished");
    keeper_.emplace(ResultsPlaces(Machine), kShareDeadline);
    // Not waited for: a share that hangs must not keep the window from opening.
    keeper_->CopyWaitingLater();
}

journal::TResultsPlaces TSystemPlatform::ResultsPlaces(const QString& machine)
{
    if (const auto& portable = RunningPortable()) return portable->ResultsPlaces(machine);
    const auto path = [](const QString& folder) {
        return std::filesystem::path(folder.toStdU16String());
    };
    journal::TResultsPlaces places{
        .Local = path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                      + QStringLiteral("/tj.maktab/results")),
        .Shared = std::nullopt,
        .Machine = machine.toStdString()};
    if (const QString shared = SystemResultsFolder(); !shared.isEmpty())
        places.Shared = path(shared);
    return places;
}

void TSystemPlatform::KeepRecord(const journal::TCheckRecord& record, TRecordKept kept)
{
    keeper_->KeepLater(
        record, [to = &toWindows_, kept = std::move(kept)](const journal::TKeptRecord& outcome) {
            QMetaObject::invokeMethod(
                to, [kept, outcome] { kept(outcome); }, Qt::QueuedConnection);
        });
}

std::uint32_t TSystemPlatform::TickCount()
{
#ifdef Q_OS_WIN
    return GetTickCount();
#else
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u
                    + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
#endif
}

TClockReading TSystemPlatform::ReadClock()
{
    TClockReading r;
    r.Tick = TickCount();
    const QDate date = QDate::currentDate();
    const QTime time = QTime::currentTime();
    r.Year = static_cast<std::uint16_t>(date.year());
    r.Month = static_cast<std::uint16_t>(date.month());
    r.Day = static_cast<std::uint16_t>(date.day());
    r.Hour = static_cast<std::uint16_t>(time.hour());
    r.Min = static_cast<std::uint16_t>(time.minute());
    r.Sec = static_cast<std::uint16_t>(time.second());
    r.MSec = static_cast<std::uint16_t>(time.msec());
    return r;
}

QDateTime TSystemPlatform::Now()
{
    return QDateTime::currentDateTime();
}

void TSystemPlatform::ShowError(const QString& title, const QString& message)
{
    ErrorBox(QApplication::activeWindow(), title, message)->exec();
}

void TSystemPlatform::ShowMessage(const QString& title, const QString& message)
{
    // A plain box, with no icon: the notice is no error.
    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace common
