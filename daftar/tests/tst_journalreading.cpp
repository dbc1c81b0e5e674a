// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's readings of the results folders, one after another: only
// what changed is read again, and the table follows the files.
#include <QtTest>
#include <fstream>
#include <functional>

#include "checkrecord.h"
#include "exercise.h"
#include "journalfilter.h"
#include "journalfixture.h"
#include "journalloader.h"
#include "journalmodel.h"

using namespace daftar;
namespace fs = std::filesystem;
using common::journal::TCheckRecord;

namespace {

// The record is fixed by n alone: its clock tick is 1000 + n and its id is n as 32 hex digits, so
// Made(10) has an id of thirty zeros and "0a". Two calls with the same n give the same id, which
// the tests use to put one record in two places.
TCheckRecord Made(int n, const std::string& machine = "PC-01")
{
    TCheckRecord r = fixture::MadeRecord(std::string(common::Exercises().front()->Name),
                                         {std::uint32_t(1000 + n), 2026, 12, 15, 9, 0, 0, 0},
                                         fixture::TAnswered::Right);
    // Room for 32 hex digits and the closing null.
    char id[33];
    std::snprintf(id, sizeof id, "%032x", n);
    r.Id = id;
    r.Machine = machine;
    return r;
}

// Each line ends with a newline, the last one too. The tests of a torn line cut this text short to
// leave a line without its end.
std::string Lines(std::initializer_list<int> records)
{
    std::string text;
    for (int n : records) text += common::journal::RecordLine(Made(n)) + '\n';
    return text;
}

// Without a mode the file is emptied first; with std::ios::app the text goes after what is there.
// Binary keeps each newline one byte on every platform. The stream is a temporary, so the file is
// flushed and closed when the statement ends, before a reading can look at it.
void Write(const fs::path& file, const std::string& text, std::ios::openmode mode = {})
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | mode) << text;
}

// A room's shared folder and this computer's waiting one, read as the window reads them.
struct TRoom {
    // Declared first and so destroyed last: the folder is removed only after the loader and the
    // model are gone.
    QTemporaryDir Dir;
    fs::path Shared() const { return fs::path(Dir.path().toStdString()) / "shared"; }
    fs::path Waiting() const { return fs::path(Dir.path().toStdString()) / "local" / "waiting"; }
    fs::path Day() const { return Shared() / "PC-01" / "2026-12-15.jsonl"; }
    TJournalModel Model;
    TJournalLoader Loader;
    std::size_t LastRows = 0; // rows the last reading told

    void Read()
    {
        LastRows = 0;
        Loader.Read({Shared(), Waiting()}, Model.Store());
        // While the loader is busy, each try takes the news that is ready and yields false, so the
        // macro goes on trying and lets events run in between. Once it is idle the left side is
        // true and nothing is taken here, so the Take below fetches what came last.
        QTRY_VERIFY(!Loader.Busy() || (Take(), false));
        Take();
    }
    void Take()
    {
        auto news = Loader.Take();
        // Counted before the news is moved into the model. The sum grows over all the takes of one
        // reading, and it counts rows told, not rows shown: a line with an id already in the table
        // still adds one.
        for (const TReadNews& n : news)
            for (const TFileNews& f : n.Files) LastRows += f.Rows.size();
        Model.Take(std::move(news));
    }
    // The records on the rows, each read again from its line, by row and all at once alike.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids, once;
        for (int row = 0; row < Model.rowCount(); ++row) ids.push_back(Model.Record(row).Record.Id);
        // ids must still be in row order here, since it is looked up by row; the sorting comes
        // after. A record whose id differs from the one read by its row is left out of once.
        Model.ForEachRecord([&](int row, const auto& loaded, const TJournalRow&) {
            if (ids[std::size_t(row)] == loaded.Record.Id) once.push_back(loaded.Record.Id);
        });
        std::sort(ids.begin(), ids.end());
        std::sort(once.begin(), once.end());
        // The words put in front equal no id, so the caller's comparison fails and shows why.
        if (once != ids) once.insert(once.begin(), "read all at once, not by row:");
        return once;
    }
};

using TStep = std::function<void(const TRoom&)>;

// Sorted as TRoom::Ids sorts, so the two compare whatever order the rows are in.
std::vector<std::string> IdsOf(std::initializer_list<int> records)
{
    std::vector<std::string> ids;
    for (int n : records) ids.push_back(Made(n).Id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Lets QTest carry these types in the columns of a data table and QFETCH take them out.
Q_DECLARE_METATYPE(TStep)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestJournalReading : public QObject {
    Q_OBJECT

private slots:
    void readsWhatChanged_data();
    void readsWhatChanged();
    void examinesWhatItReads();
    void waitingRecordDelivered();
    void orderFollowsTheReadings_data();
    void orderFollowsTheReadings();
};

// Each row starts from one file with records 1, 2 and 3 already read. The change then touches the
// files, and ids holds what the table must show in the end, not only what is new.
void TestJournalReading::readsWhatChanged_data()
{
    QTest::addColumn<TStep>("change");
    QTest::addColumn<std::vector<std::string>>("ids");
    QTest::addColumn<int>("readAgain"); // rows the second reading tells
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("nothing changed: nothing read")
        << TStep([](const TRoom&) {}) << IdsOf({1, 2, 3}) << 0 << QStringList{};
    // Two rows told and not five: the three lines read before are not told again.
    QTest::newRow("appended: the new lines alone") << TStep([](const TRoom& r) {
        Write(r.Day(), Lines({4, 5}), std::ios::app);
    }) << IdsOf({1, 2, 3, 4, 5}) << 2 << QStringList{};
    // The first 40 characters come without a newline. No row is told, only a note that the last
    // line is incomplete.
    QTest::newRow("a torn line waits for its end") << TStep([](const TRoom& r) {
        const std::string line = Lines({4});
        Write(r.Day(), line.substr(0, 40), std::ios::app);
    }) << IdsOf({1, 2, 3}) << 0 << QStringList{"Сатри охир нопурра аст"};
    QTest::newRow("shrunk: read again whole")
        << TStep([](const TRoom& r) { Write(r.Day(), Lines({7})); }) << IdsOf({7}) << 1
        << QStringList{};
    // The new file is longer than the old one, so by size alone it would look like an append. Four
    // rows told means it was read from its start. The rename comes before the reading, so new.tmp
    // itself is never there to be read.
    QTest::newRow("replaced by a longer file: read again whole") << TStep([](const TRoom& r) {
        const fs::path other = r.Day().parent_path() / "new.tmp";
        Write(other, Lines({7, 8, 9, 10}));
        fs::rename(other, r.Day());
    }) << IdsOf({7, 8, 9, 10}) << 4 << QStringList{};
    QTest::newRow("gone: its rows go") << TStep([](const TRoom& r) { fs::remove(r.Day()); })
                                       << std::vector<std::string>{} << 0 << QStringList{};
    QTest::newRow("another file: its rows come") << TStep([](const TRoom& r) {
        Write(r.Shared() / "PC-02" / "2026-12-16.jsonl", Lines({4}));
    }) << IdsOf({1, 2, 3, 4}) << 1 << QStringList{};
    // Record 2 is already in the shared file, and its copy in the waiting folder is read and told
    // as one row. It adds no row to the table and, unlike a copy inside the shared folder, no
    // note.
    QTest::newRow("a waiting record reaches the share: one row")
        << TStep([](const TRoom& r) { Write(r.Waiting() / "2026-12-15.jsonl", Lines({2})); })
        << IdsOf({1, 2, 3}) << 1 << QStringList{};
    // Both copies lie in the shared folder now, so the second is noted as repeated, and record 2
    // keeps a single row.
    QTest::newRow("the same id in another file: a damaged line") << TStep([](const TRoom& r) {
        Write(r.Shared() / "PC-02" / "2026-12-16.jsonl", Lines({2}));
    }) << IdsOf({1, 2, 3}) << 1 << QStringList{"Ин сабт такрор шудааст"};
}

void TestJournalReading::readsWhatChanged()
{
    QFETCH(TStep, change);
    QFETCH(std::vector<std::string>, ids);
    QFETCH(int, readAgain);
    QFETCH(QStringList, notes);
    TRoom room;
    Write(room.Day(), Lines({1, 2, 3}));
    room.Read();
    QCOMPARE(room.Ids(), IdsOf({1, 2, 3}));
    // The first reading has to tell all three, or a small count after the change would prove
    // nothing.
    QCOMPARE(room.LastRows, 3u);
    change(room);
    room.Read();
    QCOMPARE(room.Ids(), ids);
    QCOMPARE(int(room.LastRows), readAgain);
    QStringList skipped;
    for (const auto& line : room.Model.Skipped()) skipped << QString::fromStdString(line.Note);
    QCOMPARE(skipped, notes);
}

// The flags of the rows read come after them, each record examined once; a
// torn line once ended is read and examined too.
void TestJournalReading::examinesWhatItReads()
{
    TRoom room;
    TCheckRecord edited = Made(2);
    // The score no longer follows from the answers, which makes this the one record to be flagged.
    edited.Score += 1;
    Write(room.Day(), Lines({1}) + common::journal::RecordLine(edited) + '\n');
    const std::string third = Lines({3});
    Write(room.Day(), third.substr(0, 30), std::ios::app);
    room.Read();
    QVERIFY(room.Model.FlagsDone());
    QCOMPARE(room.Model.Store().Flagged(), 1);
    // Only the rest of the line is added, from character 30 on. Record 3 comes out whole only if
    // the reading goes back to the line's start, not to where the file ended before.
    Write(room.Day(), third.substr(30), std::ios::app);
    room.Read();
    QCOMPARE(room.Ids(), IdsOf({1, 2, 3}));
    QVERIFY(room.Model.FlagsDone());
    // Still one: record 3 agrees with its answers, and the edited record is not counted a second
    // time.
    QCOMPARE(room.Model.Store().Flagged(), 1);
    QVERIFY(room.Model.Skipped().empty());
}

// A record waiting on this computer and then found in the shared folder is
// one row, and no longer waits.
void TestJournalReading::waitingRecordDelivered()
{
    TRoom room;
    Write(room.Day(), Lines({1, 2, 3}));
    Write(room.Waiting() / "2026-12-15.jsonl", Lines({4}));
    room.Read();
    QCOMPARE(room.Ids(), IdsOf({1, 2, 3, 4}));
    QCOMPARE(room.Model.Store().Waiting(), (std::map<std::string, int>{{"PC-01", 1}}));
    // The waiting file keeps its line. Record 4 stops waiting because its id is found in the
    // shared folder, not because the copy is gone.
    Write(room.Day(), Lines({4}), std::ios::app);
    room.Read();
    QCOMPARE(room.Ids(), IdsOf({1, 2, 3, 4}));
    QVERIFY(room.Model.Store().Waiting().empty());
    QVERIFY(room.Model.Skipped().empty());
}

void TestJournalReading::orderFollowsTheReadings_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("machine"); // the filter's, or none
    QTest::newRow("by score, highest first")
        << int(TJournalModel::colScore) << int(Qt::DescendingOrder) << QString();
    QTest::newRow("by machine") << int(TJournalModel::colMachine) << int(Qt::AscendingOrder)
                                << QString();
    QTest::newRow("by time, one machine")
        << int(TJournalModel::colWhen) << int(Qt::DescendingOrder) << QStringLiteral("PC-02");
    QTest::newRow("as read") << -1 << int(Qt::AscendingOrder) << QString();
}

// The order shown, kept through rows merged in and taken out, is the one a
// table sorted afresh shows.
void TestJournalReading::orderFollowsTheReadings()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, machine);
    TRoom room;
    // Made while the model is empty, so its order comes wholly from the changes that each reading
    // brings.
    TJournalFilter live(&room.Model);
    live.sort(column, Qt::SortOrder(order));
    live.SetFilter(TJournalFilter::byMachine, machine);
    auto lines = [](int from, int to, const std::string& pc) {
        std::string text;
        for (int n = from; n <= to; ++n) {
            TCheckRecord r = Made(n, pc);
            // Scores repeat, as n from 1 to 8 gives 2, 4, 1, 3, 0, 2, 4, 1, so ties must fall
            // alike in both tables.
            r.Score = n * 7 % 5;
            // The minutes stay between 10 and 59, two digits each, and do not follow n: 1, 2, 3, 4
            // give 23, 36, 49, 12. Sorting by time therefore differs from the order in the file.
            r.Checked = "2026-12-15T09:" + std::to_string(10 + n * 13 % 50) + ":00.000+05:00";
            text += common::journal::RecordLine(r) + '\n';
        }
        return text;
    };
    const fs::path a = room.Shared() / "PC-01" / "a.jsonl", b = room.Shared() / "PC-02" / "b.jsonl";
    // Each step builds on the files the last one left. The model holds 16, 24, 20, 4 and 12 rows
    // in turn; of these PC-02 has 8, 16, 12, 4 and 4.
    const std::vector<std::function<void()>> steps{
        [&] { Write(a, lines(1, 8, "PC-01")), Write(b, lines(9, 16, "PC-02")); },
        [&] { Write(a, lines(17, 24, "PC-02"), std::ios::app); },
        [&] { Write(b, lines(30, 33, "PC-02")); },
        [&] { fs::remove(a); },
        [&] { Write(a, lines(40, 47, "PC-01")); },
    };
    for (const auto& step : steps) {
        step();
        room.Read();
        TJournalFilter fresh(&room.Model);
        fresh.SetFilter(TJournalFilter::byMachine, machine);
        fresh.sort(column, Qt::SortOrder(order));
        QCOMPARE(live.rowCount(), fresh.rowCount());
        for (int row = 0; row < live.rowCount(); ++row) {
            const QModelIndex shown = live.mapToSource(live.index(row, 0));
            // Compares the source rows themselves, so two records with equal keys in swapped
            // places fail too.
            QCOMPARE(shown, fresh.mapToSource(fresh.index(row, 0)));
            // The way back must agree with the way out, as the two mappings can go wrong apart
            // from each other.
            QCOMPARE(live.mapFromSource(shown).row(), row);
        }
    }
}

// No window is needed, only an application whose events run while Read waits.
QTEST_GUILESS_MAIN(TestJournalReading)
#include "tst_journalreading.moc"
