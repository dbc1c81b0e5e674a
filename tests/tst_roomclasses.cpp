// SPDX-License-Identifier: GPL-3.0-or-later
// The class lists a start offers: read from the results folder without
// waiting on it beyond the deadline, and the last ones read kept in this
// computer for a start when the folder does not answer.
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "classlists.h"
#include "roomclasses.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

QStringList Seen(const TRoomClasses& classes)
{
    QStringList seen;
    for (const journal::TClassList& list : classes.Lists)
        seen << QString::fromStdString(list.Name + ": " + std::to_string(list.Pupils.size()));
    if (!classes.RoomClass.empty()) seen << QString::fromStdString("room " + classes.RoomClass);
    return seen;
}

// A share that stopped answering: its read waits until the test ends.
struct THang {
    std::mutex Lock;
    std::condition_variable Freed;
    bool Free = false;
    void Release()
    {
        const std::lock_guard lock(Lock);
        Free = true;
        Freed.notify_all();
    }
};

// How the results folder is at the second start.
enum class TShare { Answers, Hangs, Gone, NoLists, Unset, Unmarked };

constexpr std::chrono::milliseconds kDeadline{200};

} // namespace

Q_DECLARE_METATYPE(TShare)

class TestRoomClasses : public QObject {
    Q_OBJECT

private slots:
    void lastListsServeWhenTheShareDoesNot_data();
    void lastListsServeWhenTheShareDoesNot();
};

void TestRoomClasses::lastListsServeWhenTheShareDoesNot_data()
{
    QTest::addColumn<TShare>("share");
    QTest::addColumn<QStringList>("seen");
    const QStringList first{"5 «А»: 2", "7 «Б»: 1", "room 7 «Б»"};
    QTest::newRow("answers: its lists now, one gone")
        << TShare::Answers << QStringList{"5 «А»: 3", "room 5 «А»"};
    QTest::newRow("hangs: the last lists") << TShare::Hangs << first;
    QTest::newRow("not reached: the last lists") << TShare::Gone << first;
    QTest::newRow("answers with no lists: none") << TShare::NoLists << QStringList{};
    QTest::newRow("no results folder: none") << TShare::Unset << QStringList{};
    QTest::newRow("an empty mount point, no room's mark: the last lists")
        << TShare::Unmarked << first;
}

void TestRoomClasses::lastListsServeWhenTheShareDoesNot()
{
    QFETCH(TShare, share);
    QFETCH(QStringList, seen);
    QTemporaryDir dir;
    const fs::path results = fs::path(dir.path().toStdString()) / "share";
    const fs::path copy = fs::path(dir.path().toStdString()) / "local";
    Write(journal::ClassListFile(results, "5 «А»"), "Алиев Анвар\nРаҳимова Фарида\n");
    Write(journal::ClassListFile(results, "7 «Б»"), "Саидов Шер\n");
    Write(journal::RoomClassFile(results), journal::RoomClassText("7 «Б»"));
    QCOMPARE(Seen(RoomClasses(results, copy, kDeadline)),
             (QStringList{"5 «А»: 2", "7 «Б»: 1", "room 7 «Б»"}));

    // Meanwhile the teacher changed the lists.
    fs::remove(journal::ClassListFile(results, "7 «Б»"));
    Write(journal::ClassListFile(results, "5 «А»"), "Алиев Анвар\nРаҳимова Фарида\nЗарина\n");
    Write(journal::RoomClassFile(results), journal::RoomClassText("5 «А»"));
    auto hang = std::make_shared<THang>();
    TClassesReader read = ReadRoomClassesIn;
    if (share == TShare::Hangs)
        read = [hang](const fs::path& folder) {
            std::unique_lock lock(hang->Lock);
            hang->Freed.wait(lock, [&] { return hang->Free; });
            return ReadRoomClassesIn(folder);
        };
    if (share == TShare::Gone) fs::rename(results, results.string() + "-gone");
    if (share == TShare::NoLists) fs::remove_all(journal::ClassesFolder(results));
    if (share == TShare::Unmarked) {
        // The share not mounted: its mount point empty, read as a room's.
        fs::rename(results, results.string() + "-unmounted");
        fs::create_directories(results);
        read = ReadRoomClassesInRoom;
    }
    const auto named = share == TShare::Unset ? std::nullopt : std::optional(results);
    const TRoomClasses found = RoomClasses(named, copy, kDeadline, read);
    hang->Release();
    QCOMPARE(Seen(found), seen);
    // What the share said is what the next start without it offers.
    if (share == TShare::Answers || share == TShare::NoLists)
        QCOMPARE(Seen(RoomClasses(results, copy, kDeadline,
                                  [](const fs::path&) { return std::optional<TRoomClasses>(); })),
                 seen);
}

QTEST_APPLESS_MAIN(TestRoomClasses)
#include "tst_roomclasses.moc"
