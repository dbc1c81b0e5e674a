// SPDX-License-Identifier: GPL-3.0-or-later
// A record kept through a share that stops answering: its access on a
// thread of its own, the record waiting locally past the deadline, one
// thread at most stuck on the share, and the record single when the stuck
// write ends after all. The share here is a folder behind a gate the test
// opens: deterministic, no network (tests/fuse/ holds the real-world proof).
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "journalnotes.h"
#include "journalreader.h"
#include "recordkeeper.h"
#include "samplerecord.h"

using namespace common::journal;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A share that answers only once opened. Held by the threads that wait on
// it, so it outlives a test that leaves it shut.
class TGate {
public:
    void Pass()
    {
        std::unique_lock lock(lock_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --waiting_;
    }
    void Open()
    {
        const std::lock_guard lock(lock_);
        open_ = true;
        changed_.notify_all();
    }
    int Waiting()
    {
        const std::lock_guard lock(lock_);
        return waiting_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
};

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Line(unsigned n)
{
    return RecordLine(testing::SampleRecord(n)) + '\n';
}

struct TRoom {
    QTemporaryDir Dir;
    fs::path Local = fs::path(Dir.path().toStdString()) / "local";
    fs::path Shared = fs::path(Dir.path().toStdString()) / "share";
    fs::path SharedFile = Shared / "PC-07" / "2026-12-15.jsonl";
    fs::path WaitingFile = Local / "waiting" / "PC-07" / "2026-12-15.jsonl";
    TResultsPlaces Places{Local, Shared, "PC-07"};
    TRoom()
    {
        fs::create_directory(Shared);
        MarkRoomFolder(Shared);
    }
};

// What the keeper thread tells of the records handed over, in its order.
class TTold {
public:
    std::function<void(const TKeptRecord&)> Listener()
    {
        return [this](const TKeptRecord& kept) {
            const std::lock_guard lock(lock_);
            told_.push_back(kept);
        };
    }
    std::vector<TKeptRecord> Told()
    {
        const std::lock_guard lock(lock_);
        return told_;
    }
    // The records told by number, each with where it went ("shared", "waiting" or "none").
    QStringList Places()
    {
        QStringList places;
        for (const TKeptRecord& kept : Told()) {
            const char* where = !kept.WrittenTo                         ? "none"
                                : *kept.WrittenTo == TWrittenTo::Shared ? "shared"
                                                                        : "waiting";
            // The sample record's number leads its id.
            places << QString::number(QString::fromStdString(kept.Id).left(8).toUInt(nullptr, 16))
                          + " " + where;
        }
        return places;
    }

private:
    std::mutex lock_;
    std::vector<TKeptRecord> told_;
};

// The share's accesses passing the gate first.
TShareAccess Behind(const std::shared_ptr<TGate>& gate)
{
    return {.Append =
                [gate](const TResultsPlaces& places, const TCheckRecord& record) {
                    gate->Pass();
                    AppendToShared(places, record);
                },
            .CopyWaiting =
                [gate](const TResultsPlaces& places) {
                    gate->Pass();
                    return CopyWaitingRecords(places);
                }};
}

} // namespace

class TestRecordKeeper : public QObject {
    Q_OBJECT

private slots:
    void shareThatAnswers();
    void shareThatRefuses();
    void shareThatHangs();
    void lateWriteKeptOnce();
    void copyAtStartNotWaitedFor();
    void exitWithAThreadStuck();
    void handedOverInOrder();
    void closedWhileKept();
    void unmarkedFolderTold();
};

void TestRecordKeeper::shareThatAnswers()
{
    TRoom room;
    TRecordKeeper keeper(room.Places, 60s);
    QCOMPARE(keeper.Keep(testing::SampleRecord(1)), TWrittenTo::Shared);
    QCOMPARE(keeper.Keep(testing::SampleRecord(2)), TWrittenTo::Shared);
    QCOMPARE(FileText(room.SharedFile), Line(1) + Line(2));
    // The same record again (a start after a power cut): kept once.
    QCOMPARE(keeper.Keep(testing::SampleRecord(1)), TWrittenTo::Shared);
    QCOMPARE(FileText(room.SharedFile), Line(1) + Line(2));
}

// Refused at once (a share that takes no appends, one not mounted): no
// waiting for the deadline, the record waits, the next one tries again.
void TestRecordKeeper::shareThatRefuses()
{
    TRoom room;
    int tries = 0;
    TRecordKeeper keeper(room.Places, 3600s,
                         {.Append = [&tries](const TResultsPlaces&, const TCheckRecord&) {
                             ++tries;
                             throw std::runtime_error("/share: Operation not supported");
                         }});
    QCOMPARE(keeper.Keep(testing::SampleRecord(1)), TWrittenTo::Waiting);
    QCOMPARE(keeper.Keep(testing::SampleRecord(2)), TWrittenTo::Waiting);
    QCOMPARE(tries, 2);
    QCOMPARE(FileText(room.WaitingFile), Line(1) + Line(2));
}

// The share stops answering: the record waits once the deadline passes, the
// next record waits at once, with no second thread on the share; when the
// share answers again, each record reaches it once.
void TestRecordKeeper::shareThatHangs()
{
    TRoom room;
    const auto gate = std::make_shared<TGate>();
    TRecordKeeper keeper(room.Places, 50ms, Behind(gate));
    QCOMPARE(keeper.Keep(testing::SampleRecord(1)), TWrittenTo::Waiting);
    QCOMPARE(keeper.Keep(testing::SampleRecord(2)), TWrittenTo::Waiting);
    QCOMPARE(gate->Waiting(), 1);
    QCOMPARE(FileText(room.WaitingFile), Line(1) + Line(2));

    // The stuck thread goes on: it copies what waits, then finds its record there.
    gate->Open();
    QTRY_COMPARE_WITH_TIMEOUT(FileText(room.SharedFile), Line(1) + Line(2), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!fs::exists(room.WaitingFile), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(keeper.Keep(testing::SampleRecord(3)), TWrittenTo::Shared, 60000);
    QCOMPARE(FileText(room.SharedFile), Line(1) + Line(2) + Line(3));
}

// The write stuck past the deadline ends after the record went to waiting/:
// on the share and waiting, one record to the journal (the copy waiting is
// no repeat) and to the next copy.
void TestRecordKeeper::lateWriteKeptOnce()
{
    TRoom room;
    const auto gate = std::make_shared<TGate>();
    // Stuck in the record's own append, past the copy of what waited.
    const TResultsPlaces nothingWaits{room.Local / "elsewhere", room.Shared, "PC-07"};
    TRecordKeeper keeper(
        room.Places, 50ms,
        {.Append = [gate, nothingWaits](const TResultsPlaces&, const TCheckRecord& record) {
            gate->Pass();
            AppendToShared(nothingWaits, record);
        }});
    QCOMPARE(keeper.Keep(testing::SampleRecord(1)), TWrittenTo::Waiting);
    QCOMPARE(keeper.Keep(testing::SampleRecord(2)), TWrittenTo::Waiting);
    gate->Open();
    QTRY_COMPARE_WITH_TIMEOUT(FileText(room.SharedFile), Line(1), 60000);
    QCOMPARE(FileText(room.WaitingFile), Line(1) + Line(2));

    const TLoadedJournal both = ReadResultsFolders({room.Local / "waiting", room.Shared});
    QCOMPARE(both.Records.size(), std::size_t(2));
    QCOMPARE(both.Records[0].File, room.SharedFile);
    QVERIFY(both.Skipped.empty());
    QCOMPARE(both.Waiting, (std::map<std::string, int>{{"PC-07", 1}}));

    QCOMPARE(CopyWaitingRecords(room.Places), 1);
    QCOMPARE(FileText(room.SharedFile), Line(1) + Line(2));
    QVERIFY(!fs::exists(room.WaitingFile));
}

// The copy at start goes on alone: a check while it hangs keeps its record
// waiting, at once.
void TestRecordKeeper::copyAtStartNotWaitedFor()
{
    TRoom room;
    TTold told;
    const auto gate = std::make_shared<TGate>();
    TRecordKeeper keeper(room.Places, 3600s, Behind(gate));
    keeper.CopyWaitingLater();
    QTRY_COMPARE(gate->Waiting(), 1);
    keeper.KeepLater(testing::SampleRecord(1), told.Listener());
    QTRY_COMPARE_WITH_TIMEOUT(told.Told().size(), std::size_t(1), 60000);
    QCOMPARE(told.Places(), QStringList{"1 waiting"});
    QCOMPARE(gate->Waiting(), 1);
    gate->Open();
}

// A program whose record's thread is stuck on the share ends all the same:
// no join waits for the thread at exit.
void TestRecordKeeper::exitWithAThreadStuck()
{
    QTemporaryDir dir;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(KEEPER_PROBE, {dir.path()});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(probe.readAllStandardOutput(), QByteArray("waiting\n"));
}

// Records handed over return at once and reach the share in their order,
// each told once.
void TestRecordKeeper::handedOverInOrder()
{
    TRoom room;
    TTold told;
    const auto gate = std::make_shared<TGate>();
    TRecordKeeper keeper(room.Places, 3600s, Behind(gate));
    for (unsigned n = 1; n <= 3; ++n) keeper.KeepLater(testing::SampleRecord(n), told.Listener());
    QTRY_COMPARE(gate->Waiting(), 1); // the first record's access, held at the gate
    QVERIFY(told.Told().empty());
    gate->Open();
    QTRY_COMPARE_WITH_TIMEOUT(told.Told().size(), std::size_t(3), 60000);
    QCOMPARE(told.Places(), (QStringList{"1 shared", "2 shared", "3 shared"}));
    QCOMPARE(FileText(room.SharedFile), Line(1) + Line(2) + Line(3));
}

// The program closes while its first record's access hangs and two more are
// handed over: the keeper waits neither for the share nor for the deadline,
// every record waits in order; the stuck write that ends later leaves each
// on the share once.
void TestRecordKeeper::closedWhileKept()
{
    TRoom room;
    TTold told;
    const auto gate = std::make_shared<TGate>();
    {
        TRecordKeeper keeper(room.Places, 3600s, Behind(gate));
        for (unsigned n = 1; n <= 3; ++n)
            keeper.KeepLater(testing::SampleRecord(n), told.Listener());
        QTRY_COMPARE(gate->Waiting(), 1);
    }
    QCOMPARE(told.Places(), (QStringList{"1 waiting", "2 waiting", "3 waiting"}));
    QCOMPARE(FileText(room.WaitingFile), Line(1) + Line(2) + Line(3));
    gate->Open();
    QTRY_COMPARE_WITH_TIMEOUT(FileText(room.SharedFile), Line(1) + Line(2) + Line(3), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!fs::exists(room.WaitingFile), 60000);
}

// A folder that answers without the room's mark: the record waits, and the
// window is told why, as no later try will change it.
void TestRecordKeeper::unmarkedFolderTold()
{
    TRoom room;
    fs::remove(room.Shared / kRoomMark);
    TTold told;
    {
        TRecordKeeper keeper(room.Places, 3600s);
        keeper.KeepLater(testing::SampleRecord(1), told.Listener());
        QTRY_COMPARE_WITH_TIMEOUT(told.Told().size(), std::size_t(1), 60000);
    }
    QCOMPARE(told.Places(), QStringList{"1 waiting"});
    QVERIFY(told.Told().front().Unmarked);
    QCOMPARE(FileText(room.WaitingFile), Line(1));
    QVERIFY(!fs::exists(room.Shared / kRoomMark));
}

QTEST_GUILESS_MAIN(TestRecordKeeper)
#include "tst_recordkeeper.moc"
