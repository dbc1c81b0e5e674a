// SPDX-License-Identifier: GPL-3.0-or-later
// What a program of the suite takes from where it runs: tst_portable copies
// it into a folder, with or without portable.ini beside it, and reads what
// it prints. With --keep it also keeps a sample record as a window does at
// a check, and prints where the record went or why it could not.
//
//   portable_probe [--keep]
#include <QCoreApplication>
#include <cstdio>

#include "platform.h"
#include "samplerecord.h"
#include "suitesettings.h"

namespace {

void Print(const char* name, const QString& value)
{
    std::printf("%s=%s\n", name, value.toUtf8().constData());
}

QString Text(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    common::TSystemPlatform platform;
    const auto places = common::TSystemPlatform::ResultsPlaces(platform.Machine);
    Print("scale", QString::number(static_cast<int>(platform.MarkScale)));
    Print("asks", common::SystemAsksPupilName() ? QStringLiteral("1") : QStringLiteral("0"));
    Print("local", Text(places.Local));
    Print("shared", places.Shared ? Text(*places.Shared) : QString());
    Print("unfinished", platform.UnfinishedFolder);
    if (QCoreApplication::arguments().contains(QStringLiteral("--keep"))) {
        // Told on this thread once the keeper thread has kept it.
        platform.KeepRecord(testing::SampleRecord(1, platform.Machine.toStdString()),
                            [](const common::journal::TKeptRecord& kept) {
                                Print("kept", kept.WrittenTo
                                                  ? QStringLiteral("yes")
                                                  : QString::fromLocal8Bit(kept.Failure.c_str()));
                                QCoreApplication::quit();
                            });
        return QCoreApplication::exec();
    }
    return 0;
}
