// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "checkrecord.h"
#include "journalnotes.h"
#include "journalreader.h"
#include "resultsfolder.h"
#include "samplerecord.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace common;
using namespace common::journal;
namespace fs = std::filesystem;

namespace {

fs::path PathOf(const QString& text)
{
    return fs::path(text.toStdU16String());
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Line(unsigned n, const std::string& machine = "PC-07")
{
    return RecordLine(testing::SampleRecord(n, machine)) + '\n';
}

// The sample record's line with one piece of it replaced.
std::string Edited(unsigned n, const std::string& from, const std::string& to)
{
    std::string line = Line(n);
    const std::size_t at = line.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from + " in the sample line");
    return line.replace(at, from.size(), to);
}

// The sample numbers of the records loaded, in order; a record that is not
// its sample exactly (but for a newer format) is ~0u, so one read wrong shows.
QList<unsigned> SampleNumbers(const TLoadedJournal& journal)
{
    QList<unsigned> numbers;
    for (const TLoadedRecord& loaded : journal.Records) {
        const auto n =
            static_cast<unsigned>(std::stoul(loaded.Record.Id.substr(0, 8), nullptr, 16));
        TCheckRecord record = loaded.Record;
        record.Format = kRecordFormat;
        numbers.append(
            RecordLine(record) == RecordLine(testing::SampleRecord(n, record.Machine)) ? n : ~0u);
    }
    return numbers;
}

QStringList SkippedNotes(const TLoadedJournal& journal)
{
    QStringList notes;
    for (const TSkippedLine& skipped : journal.Skipped)
        notes.append(QString::number(skipped.Line) + u' ' + QString::fromStdString(skipped.Note));
    return notes;
}

} // namespace

class TestJournalStore : public QObject {
    Q_OBJECT

private slots:
    void lineRoundTrip_data();
    void lineRoundTrip();
    void contractLine();
    void newIds();
    void damagedFiles_data();
    void damagedFiles();
    void readsMachineFoldersOnly();
    void writtenWhereTheSettingSays();
    void sharedDown_data();
    void sharedDown();
    void nowhereToWrite();
    void roomFolderKnownByItsMark_data();
    void roomFolderKnownByItsMark();
    void waitingCopiedOnceWhenShareIsBack();
    void copyInterruptedBeforeRemoval();
    void appendAfterPowerCut();
    void appendOnFullDisk();
    void computerRoom();
};

void TestJournalStore::lineRoundTrip_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("score");
    QTest::newRow("Tajik letters") << "Ҷамшед Қодиров Ғуломович"
                                   << "ҳафт" << 7;
    QTest::newRow("control characters")
        << QString("tab\there\nnew line\r\x01\x1f") << "\"quoted\" \\ back/slash" << 0;
    QTest::newRow("outside the basic plane") << "😀 𝄞"
                                             << "\u00a0 \u2028 \ufeff" << -3;
    QTest::newRow("empty texts") << ""
                                 << "" << 2147483647;
}

void TestJournalStore::lineRoundTrip()
{
    QFETCH(QString, pupil);
    QFETCH(QString, answer);
    QFETCH(int, score);
    TCheckRecord record = testing::SampleRecord(17);
    record.Pupil = pupil.toStdString();
    record.Answers[1].second = answer.toStdString();
    record.Score = score;
    record.Clock.Tick = 0xffffffffu;
    record.Draws = {-2147483647 - 1, 0, 2147483647};
    record.Separator = '.';
    record.Scale = TMarkScale::Five;
    const std::string line = RecordLine(record);
    QVERIFY(line.find('\n') == std::string::npos);
    QVERIFY(line.find('\r') == std::string::npos);

    const TParsedLine parsed = ParseRecordLine(line);
    QVERIFY2(parsed.Record, parsed.Note.c_str());
    QCOMPARE(parsed.Note, std::string());
    QCOMPARE(QString::fromStdString(parsed.Record->Pupil), pupil);
    QCOMPARE(QString::fromStdString(parsed.Record->Answers[1].second), answer);
    QCOMPARE(parsed.Record->Score, score);
    QCOMPARE(parsed.Record->Clock.Tick, 0xffffffffu);
    QCOMPARE(parsed.Record->Draws, record.Draws);
    QCOMPARE(parsed.Record->Scale, TMarkScale::Five);
    QCOMPARE(RecordLine(*parsed.Record), line);
}

// The example line of the record's format, read and written back byte for
// byte: the keys, their order and their types are the format.
void TestJournalStore::contractLine()
{
    const std::string line =
        R"j({"format":2,"id":"9f0c6a52e1d34b7fa0c2b18e5d7f3a32","program":"sample","version":"1.0.0",)j"
        R"j("machine":"PC-07","login":"pupil01","pupil":"","checked":"2026-12-15T10:42:07.250+05:00",)j"
        R"j("clock":{"tick":123456789,"year":2026,"month":12,"day":15,"hour":10,"min":41,"sec":3,"msec":250},)j"
        R"j("now":"2026-12-15T10:41:03.251+05:00","draws":[130,10982],"separator":",","scale":10,)j"
        R"j("shown":[["Label3","12"],["Label5","7,5"]],"answers":[["Edit1","3"],["Edit2",""]],)j"
        R"j("verdicts":["right","none"],"score":7,"mark":"8 (хуб)","class":"7 «А»","source":"paper"})j";
    const TParsedLine parsed = ParseRecordLine(line);
    QVERIFY2(parsed.Record, parsed.Note.c_str());
    const TCheckRecord& r = *parsed.Record;
    QCOMPARE(r.Clock.Tick, 123456789u);
    QCOMPARE(r.Clock.Min, std::uint16_t(41));
    QCOMPARE(r.Clock.MSec, std::uint16_t(250));
    QCOMPARE(r.Separator, ',');
    QCOMPARE(r.Scale, TMarkScale::Ten);
    QCOMPARE(r.Shown[1].second, std::string("7,5"));
    QCOMPARE(r.Verdicts, (std::vector<TAnswerVerdict>{avRight, avNone}));
    QCOMPARE(r.Mark, std::string("8 (хуб)"));
    QCOMPARE(r.Class, std::string("7 «А»"));
    QCOMPARE(r.Source, std::string(kFromPaper));
    QCOMPARE(RecordLine(r), line);
    // The same record spaced out and its keys in another order reads the same.
    const std::string spaced =
        R"j( { "source" : "paper" , )j" + line.substr(1, line.rfind(',') - 1) + " }\r";
    const TParsedLine again = ParseRecordLine(spaced);
    QVERIFY2(again.Record, again.Note.c_str());
    QCOMPARE(RecordLine(*again.Record), line);
    // Format 1 had neither key: its line is a check in a window, of no class.
    std::string formatOne = line.substr(0, line.find(",\"class\"")) + "}";
    formatOne.replace(formatOne.find("\"format\":2"), 10, "\"format\":1");
    const TParsedLine old = ParseRecordLine(formatOne);
    QVERIFY2(old.Record, old.Note.c_str());
    QCOMPARE(old.Note, std::string());
    QCOMPARE(old.Record->Class, std::string());
    QCOMPARE(old.Record->Source, std::string(kFromWindow));
}

void TestJournalStore::newIds()
{
    std::set<std::string> ids;
    for (int k = 0; k < 1000; ++k) {
        const std::string id = NewRecordId();
        QCOMPARE(id.size(), std::size_t(32));
        QVERIFY2(id.find_first_not_of("0123456789abcdef") == std::string::npos, id.c_str());
        ids.insert(id);
    }
    QCOMPARE(ids.size(), std::size_t(1000));
}

// One file of a machine's folder, damaged one way per row: what loads (the
// sample numbers, in order) and the note on each line skipped.
void TestJournalStore::damagedFiles_data()
{
    using notes::MissingField;
    using notes::WrongField;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<unsigned>>("loaded");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QStringList>("remarks"); // notes on the records loaded
    auto bytes = [](const std::string& text) { return QByteArray::fromStdString(text); };
    auto note = [](int line, const std::string& text) {
        return QString::number(line) + u' ' + QString::fromStdString(text);
    };
    const std::string one = Line(1), two = Line(2), three = Line(3);
    const QStringList none;

    QTest::newRow("whole") << bytes(one + two + three) << QList<unsigned>{1, 2, 3} << none
                           << QStringList{"", "", ""};
    QTest::newRow("empty file") << QByteArray() << QList<unsigned>{} << none << none;
    QTest::newRow("blank lines, CRLF")
        << bytes("\n" + one.substr(0, one.size() - 1) + "\r\n  \n" + two) << QList<unsigned>{1, 2}
        << none << QStringList{"", ""};
    QTest::newRow("power cut: torn last line")
        << bytes(one + two + three.substr(0, 300)) << QList<unsigned>{1, 2}
        << QStringList{note(3, notes::TornLine)} << QStringList{"", ""};
    const std::size_t letter = three.find("Фарзона") + 1; // inside a two-byte letter
    QTest::newRow("power cut inside a letter")
        << bytes(one + three.substr(0, letter)) << QList<unsigned>{1}
        << QStringList{note(2, notes::TornLine)} << QStringList{""};
    QTest::newRow("last line complete without its newline")
        << bytes(one + two.substr(0, two.size() - 1)) << QList<unsigned>{1, 2} << none
        << QStringList{"", ""};
    QTest::newRow("last line complete JSON of the wrong type")
        << bytes(one + Edited(2, "\"score\":", "\"score\":\"7\",\"x\":").substr(0, two.size() + 7))
        << QList<unsigned>{1} << QStringList{note(2, WrongField("score"))} << QStringList{""};
    QTest::newRow("torn line in the middle, appended after")
        << bytes(one + two.substr(0, 200) + "\n" + three) << QList<unsigned>{1, 3}
        << QStringList{note(2, notes::Garbled)} << QStringList{"", ""};
    QTest::newRow("garbage")
        << QByteArray("\0\0\0\0\n{]\n", 8).append(bytes(two)).append("nonsense\n")
        << QList<unsigned>{2}
        << QStringList{note(1, notes::Garbled), note(2, notes::Garbled), note(4, notes::Garbled)}
        << QStringList{""};
    QTest::newRow("JSON but not a record")
        << bytes("[1,2]\n\"text\"\n" + one) << QList<unsigned>{1}
        << QStringList{note(1, notes::NotRecord), note(2, notes::NotRecord)} << QStringList{""};
    QTest::newRow("bytes that are not UTF-8")
        << bytes(Edited(1, "Фарзона", "\xd4\xe0\xf0\xe7\xee\xed\xe0")
                 + Edited(2, "\"ду\"", "\"\xc0\xaf\"") + Edited(3, "хуб", "\xed\xa0\x80"))
        << QList<unsigned>{}
        << QStringList{note(1, notes::NotUtf8), note(2, notes::NotUtf8), note(3, notes::NotUtf8)}
        << none;
    QTest::newRow("newer format, unknown keys")
        << bytes(Edited(1, "\"format\":2", "\"format\":3")
                 + Edited(2, "\"mark\":", "\"photo\":{\"a\":[1,{}]},\"mark\":")
                 + Edited(3, "\"msec\":", "\"usec\":5,\"msec\":"))
        << QList<unsigned>{1, 2, 3} << none
        << QStringList{notes::NewerFields, notes::NewerFields, notes::NewerFields};
    QTest::newRow("wrong types") << bytes(Edited(1, "\"score\":", "\"score\":\"1\",\"x\":")
                                          + Edited(2, "\"tick\":", "\"tick\":-1,\"x\":")
                                          + Edited(3, "\"scale\":10", "\"scale\":10.0"))
                                 << QList<unsigned>{}
                                 << QStringList{note(1, WrongField("score")),
                                                note(2, WrongField("clock")),
                                                note(3, WrongField("scale"))}
                                 << none;
    QTest::newRow("format 2 without its keys, a source unknown")
        << bytes(Edited(1, ",\"class\":\"\"", "") + Edited(2, ",\"source\":\"window\"", "")
                 + Edited(3, "\"source\":\"window\"", "\"source\":\"scanner\"")
                 + Edited(4, "\"format\":2", "\"format\":1"))
        << QList<unsigned>{4}
        << QStringList{note(1, MissingField("class")), note(2, MissingField("source")),
                       note(3, WrongField("source"))}
        << QStringList{""};
    QTest::newRow("values a key cannot take")
        << bytes(Edited(1, "\"scale\":10", "\"scale\":7")
                 + Edited(2, "\"separator\":\",\"", "\"separator\":\",,\"")
                 + Edited(3, "\"right\"", "\"good\"") + Edited(4, ",\"none\"", "")
                 + Edited(5, "\"id\":\"", "\"id\":\"X"))
        << QList<unsigned>{}
        << QStringList{note(1, WrongField("scale")), note(2, WrongField("separator")),
                       note(3, WrongField("verdicts")), note(4, WrongField("verdicts")),
                       note(5, WrongField("id"))}
        << none;
    QTest::newRow("missing keys") << bytes(Edited(1, ",\"mark\":\"8 (хуб)\"", "")
                                           + Edited(2, "\"program\":\"sample\",", "")
                                           + Edited(3, "\"hour\":10,", ""))
                                  << QList<unsigned>{}
                                  << QStringList{note(1, MissingField("mark")),
                                                 note(2, MissingField("program")),
                                                 note(3, WrongField("clock"))}
                                  << none;
    QTest::newRow("the same id twice")
        << bytes(one + two + one) << QList<unsigned>{1, 2} << QStringList{note(3, notes::SameId)}
        << QStringList{"", ""};
    const std::string huge = Edited(2, "\"pupil\":\"", "\"pupil\":\"" + std::string(1 << 20, 'a'));
    QTest::newRow("a line over 1 MiB")
        << bytes(one + huge + three) << QList<unsigned>{1, 3}
        << QStringList{note(2, notes::TooLong)} << QStringList{"", ""};
    QTest::newRow("over 1 MiB and torn")
        << bytes(one + huge.substr(0, huge.size() - 2)) << QList<unsigned>{1}
        << QStringList{note(2, notes::TooLong)} << QStringList{""};
}

void TestJournalStore::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<unsigned>, loaded);
    QFETCH(QStringList, skipped);
    QFETCH(QStringList, remarks);
    QTemporaryDir dir;
    const fs::path root = PathOf(dir.path());
    WriteFile(root / "PC-07" / "2026-12-15.jsonl", content.toStdString());

    const TLoadedJournal journal = ReadResultsFolders({root});
    QCOMPARE(SampleNumbers(journal), loaded);
    QCOMPARE(SkippedNotes(journal), skipped);
    QStringList kept;
    for (const TLoadedRecord& record : journal.Records)
        kept.append(QString::fromStdString(record.Note));
    QCOMPARE(kept, remarks);
    for (const TSkippedLine& s : journal.Skipped)
        QCOMPARE(s.File, root / "PC-07" / "2026-12-15.jsonl");
}

// Files of machine folders and files directly in a results folder, from
// every folder given; deeper folders (the local folder's waiting/) and other
// names are not the journal's; a folder that cannot be read is noted in
// words, and one not made yet (a new machine's own) is no damage.
void TestJournalStore::readsMachineFoldersOnly()
{
    QTemporaryDir dir;
    const fs::path room = PathOf(dir.path()) / "room", local = PathOf(dir.path()) / "local";
    WriteFile(room / "PC-01" / "2026-12-14.jsonl", Line(1, "PC-01"));
    WriteFile(room / "PC-01" / "2026-12-15.jsonl", Line(2, "PC-01"));
    WriteFile(room / "PC-02" / "2026-12-15.jsonl", Line(3, "PC-02") + Line(1, "PC-01"));
    WriteFile(room / "old.jsonl", Line(4, "PC-09"));
    WriteFile(room / "PC-01" / "notes.txt", Line(5, "PC-01"));
    WriteFile(local / "waiting" / "PC-03" / "2026-12-15.jsonl", Line(6, "PC-03"));
    WriteFile(local / "PC-03" / "2026-12-15.jsonl", Line(7, "PC-03"));

    WriteFile(PathOf(dir.path()) / "a-file", "");

    const TLoadedJournal journal = ReadResultsFolders(
        {room, local, PathOf(dir.path()) / "absent", PathOf(dir.path()) / "a-file" / "results"});
    QCOMPARE(SampleNumbers(journal), (QList<unsigned>{1, 2, 3, 4, 7}));
    QCOMPARE(journal.Skipped.size(), std::size_t(2));
    QCOMPARE(journal.Skipped[0].File, room / "PC-02" / "2026-12-15.jsonl");
    QCOMPARE(journal.Skipped[0].Note, std::string(notes::SameId));
    QCOMPARE(journal.Skipped[1].Line, std::size_t(0));
    QCOMPARE(journal.Skipped[1].Note, notes::UnreadableFolder(notes::SystemReason(
                                          make_error_code(std::errc::not_a_directory))));
    // No word of the system's English reaches the teacher.
    for (const char c : journal.Skipped[1].Note) QVERIFY(c < 'A' || c > 'z');
}

void TestJournalStore::writtenWhereTheSettingSays()
{
    QTemporaryDir dir;
    const fs::path local = PathOf(dir.path()) / "local" / "results",
                   shared = PathOf(dir.path()) / "share";
    fs::create_directory(shared);
    MarkRoomFolder(shared);
    const std::string day = "2026-12-15.jsonl";

    QCOMPARE(AppendRecord({local, std::nullopt, "PC-07"}, testing::SampleRecord(1)),
             TWrittenTo::Local);
    QCOMPARE(AppendRecord({local, std::nullopt, "PC-07"}, testing::SampleRecord(2)),
             TWrittenTo::Local);
    QCOMPARE(FileText(local / "PC-07" / day), Line(1) + Line(2));

    QCOMPARE(AppendRecord({local, shared, "PC-07"}, testing::SampleRecord(3)), TWrittenTo::Shared);
    QCOMPARE(FileText(shared / "PC-07" / day), Line(3));
    QCOMPARE(FileText(local / "PC-07" / day), Line(1) + Line(2));
    QVERIFY(!fs::exists(local / "waiting"));

    // The day is the check's own, in its local time.
    TCheckRecord late = testing::SampleRecord(4);
    late.Checked = "2026-12-31T23:59:59.999+05:00";
    AppendRecord({local, shared, "PC-07"}, late);
    QCOMPARE(FileText(shared / "PC-07" / "2026-12-31.jsonl"), RecordLine(late) + '\n');
}

// A share that is down, each way it can be down without chmod (the tests may
// run as root): the record waits in the local folder.
void TestJournalStore::sharedDown_data()
{
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QString>("file"); // a regular file made first, or none
    QTest::newRow("missing mount point") << "mnt/share"
                                         << "";
    QTest::newRow("not mounted: no such folder") << "share"
                                                 << "";
    QTest::newRow("a regular file") << "share"
                                    << "share";
    QTest::newRow("under a regular file") << "share/room"
                                          << "share";
    QTest::newRow("machine folder cannot be made") << "share"
                                                   << "share/PC-07";
}

void TestJournalStore::sharedDown()
{
    QFETCH(QString, shared);
    QFETCH(QString, file);
    QTemporaryDir dir;
    const fs::path base = PathOf(dir.path()), local = base / "local";
    if (!file.isEmpty()) WriteFile(base / PathOf(file), "not a folder\n");
    const TResultsPlaces places{local, base / PathOf(shared), "PC-07"};
    QCOMPARE(AppendRecord(places, testing::SampleRecord(1)), TWrittenTo::Waiting);
    QCOMPARE(AppendRecord(places, testing::SampleRecord(2)), TWrittenTo::Waiting);
    QCOMPARE(FileText(local / "waiting" / "PC-07" / "2026-12-15.jsonl"), Line(1) + Line(2));
    QCOMPARE(CopyWaitingRecords(places), 0);
    QVERIFY(!fs::exists(base / "mnt"));
    QVERIFY(!fs::exists(base / "share" / "PC-07" / "2026-12-15.jsonl"));
}

// Only the room's folder takes records: an empty mount point (a share not
// mounted) does not, and a room that worked before the mark goes on, marked.
void TestJournalStore::roomFolderKnownByItsMark_data()
{
    QTest::addColumn<QStringList>("holds");
    QTest::addColumn<bool>("room");
    QTest::newRow("an empty mount point") << QStringList{} << false;
    QTest::newRow("marked") << QStringList{kRoomMark} << true;
    QTest::newRow("a room from before the mark") << QStringList{"PC-01/2026-12-14.jsonl"} << true;
    QTest::newRow("files but no records")
        << QStringList{"readme.txt", "PC-01/notes.txt", "old.jsonl"} << false;
}

void TestJournalStore::roomFolderKnownByItsMark()
{
    QFETCH(QStringList, holds);
    QFETCH(bool, room);
    QTemporaryDir dir;
    const fs::path base = PathOf(dir.path()), local = base / "local", shared = base / "mnt";
    fs::create_directory(shared);
    for (const QString& file : holds) WriteFile(shared / PathOf(file), Line(9, "PC-01"));
    QCOMPARE(AppendRecord({local, shared, "PC-07"}, testing::SampleRecord(1)),
             room ? TWrittenTo::Shared : TWrittenTo::Waiting);
    QCOMPARE(fs::exists(shared / "PC-07"), room);
    QCOMPARE(fs::exists(shared / kRoomMark), room);
    QCOMPARE(fs::exists(local / "waiting" / "PC-07" / "2026-12-15.jsonl"), !room);
}

void TestJournalStore::nowhereToWrite()
{
    QTemporaryDir dir;
    const fs::path base = PathOf(dir.path());
    WriteFile(base / "file", "x");
    for (const auto& shared :
         {std::optional<fs::path>(), std::optional<fs::path>(base / "share")}) {
        try {
            AppendRecord({base / "file" / "local", shared, "PC-07"}, testing::SampleRecord(1));
            QFAIL("a record written nowhere was not raised");
        } catch (const std::runtime_error& e) {
            QVERIFY2(std::string(e.what()).find((base / "file").string()) != std::string::npos,
                     e.what());
        }
    }
}

void TestJournalStore::waitingCopiedOnceWhenShareIsBack()
{
    QTemporaryDir dir;
    const fs::path base = PathOf(dir.path()), local = base / "local", shared = base / "share";
    const TResultsPlaces places{local, shared, "PC-07"};
    AppendRecord(places, testing::SampleRecord(1));
    AppendRecord(places, testing::SampleRecord(2));
    // Records that waited under another name of this machine go to that name.
    WriteFile(local / "waiting" / "OLD-PC" / "2026-12-14.jsonl", Line(9, "OLD-PC"));

    fs::create_directory(shared); // the share is back
    MarkRoomFolder(shared);
    QCOMPARE(AppendRecord(places, testing::SampleRecord(3)), TWrittenTo::Shared);
    QCOMPARE(FileText(shared / "PC-07" / "2026-12-15.jsonl"), Line(1) + Line(2) + Line(3));
    QCOMPARE(FileText(shared / "OLD-PC" / "2026-12-14.jsonl"), Line(9, "OLD-PC"));
    QVERIFY(!fs::exists(local / "waiting" / "PC-07" / "2026-12-15.jsonl"));
    QCOMPARE(CopyWaitingRecords(places), 0);
    QCOMPARE(FileText(shared / "PC-07" / "2026-12-15.jsonl"), Line(1) + Line(2) + Line(3));
}

// The copy died after appending to the share and before removing what
// waited (the last line even torn by a power cut): the next copy adds only
// what the share lacks.
void TestJournalStore::copyInterruptedBeforeRemoval()
{
    QTemporaryDir dir;
    const fs::path base = PathOf(dir.path()), local = base / "local", shared = base / "share";
    const std::string day = "2026-12-15.jsonl";
    WriteFile(local / "waiting" / "PC-07" / day, Line(1) + Line(2) + Line(3) + Line(4));
    WriteFile(shared / "PC-07" / day, Line(5) + Line(1) + Line(2) + Line(3).substr(0, 100));

    QCOMPARE(CopyWaitingRecords({local, shared, "PC-07"}), 2);
    QVERIFY(!fs::exists(local / "waiting" / "PC-07" / day));
    const TLoadedJournal journal = ReadResultsFolders({shared});
    QCOMPARE(SampleNumbers(journal), (QList<unsigned>{5, 1, 2, 3, 4}));
    QCOMPARE(SkippedNotes(journal), QStringList{"4 " + QString::fromStdString(notes::Garbled)});
}

// A day's file whose last line a power cut tore: the next record starts on
// a line of its own instead of joining the torn piece.
void TestJournalStore::appendAfterPowerCut()
{
    QTemporaryDir dir;
    const fs::path local = PathOf(dir.path());
    WriteFile(local / "PC-07" / "2026-12-15.jsonl", Line(1) + Line(2).substr(0, 250));
    AppendRecord({local, std::nullopt, "PC-07"}, testing::SampleRecord(3));
    const TLoadedJournal journal = ReadResultsFolders({local});
    QCOMPARE(SampleNumbers(journal), (QList<unsigned>{1, 3}));
    QCOMPARE(SkippedNotes(journal), QStringList{"2 " + QString::fromStdString(notes::Garbled)});
}

// A disk that fills in the middle of a record's line: the append fails, and
// the piece it wrote goes again, so the next record follows whole lines
// (the journal would show the piece as a damaged line). The file size limit
// stands in for the full disk: the write is cut short as there.
void TestJournalStore::appendOnFullDisk()
{
#ifdef _WIN32
    QSKIP("a file size limit is POSIX's");
#else
    QTemporaryDir dir;
    const fs::path local = PathOf(dir.path());
    const fs::path file = local / "PC-07" / "2026-12-15.jsonl";
    WriteFile(file, Line(1));
    rlimit was{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &was), 0);
    rlimit small = was;
    small.rlim_cur = static_cast<rlim_t>(fs::file_size(file) + 100);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    try {
        AppendRecord({local, std::nullopt, "PC-07"}, testing::SampleRecord(2));
    } catch (const std::runtime_error&) {
        raised = true;
    }
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(raised);
    QCOMPARE(FileText(file), Line(1));
    AppendRecord({local, std::nullopt, "PC-07"}, testing::SampleRecord(3));
    const TLoadedJournal journal = ReadResultsFolders({local});
    QCOMPARE(SampleNumbers(journal), (QList<unsigned>{1, 3}));
    QCOMPARE(SkippedNotes(journal), QStringList());
#endif
}

// A computer room: fifteen machines, and two programs of a sixteenth sharing
// its file, each a process appending to the shared folder while the journal
// reads it again and again. No reading loads a torn or foreign record or
// one twice, each reading is part of the last, and the last has every
// record once.
void TestJournalStore::computerRoom()
{
    constexpr int Machines = 15, Each = 200;
    QTemporaryDir dir;
    const fs::path room = PathOf(dir.path()) / "room";
    fs::create_directory(room);
    MarkRoomFolder(room);
    std::vector<std::unique_ptr<QProcess>> writers;
    auto start = [&](const QString& machine, int first) {
        auto& writer = writers.emplace_back(std::make_unique<QProcess>());
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(JOURNAL_WRITER,
                      {QString::fromStdString(room.string()),
                       dir.path() + "/local-" + machine + "-" + QString::number(first), machine,
                       QString::number(first), QString::number(Each)});
    };
    for (int m = 0; m < Machines; ++m) start("PC-" + QString::number(m + 1), m * Each);
    start("PC-TWIN", Machines * Each);
    start("PC-TWIN", (Machines + 1) * Each);
    constexpr int Total = (Machines + 2) * Each;

    std::vector<std::set<std::string>> readings;
    std::set<std::string> verified;
    auto running = [&] {
        for (const auto& writer : writers)
            if (writer->state() != QProcess::NotRunning) return true;
        return false;
    };
    do {
        const TLoadedJournal journal = ReadResultsFolders({room});
        std::set<std::string> ids;
        for (const TLoadedRecord& loaded : journal.Records) {
            QVERIFY(ids.insert(loaded.Record.Id).second);
            if (verified.contains(loaded.Record.Id)) continue; // its line only grows on
            const auto n =
                static_cast<unsigned>(std::stoul(loaded.Record.Id.substr(0, 8), nullptr, 16));
            QCOMPARE(RecordLine(loaded.Record),
                     RecordLine(testing::SampleRecord(n, loaded.Record.Machine)));
            verified.insert(loaded.Record.Id);
        }
        for (const TSkippedLine& skipped : journal.Skipped)
            QCOMPARE(skipped.Note, std::string(notes::TornLine));
        readings.push_back(std::move(ids));
        QCoreApplication::processEvents();
    } while (running());
    for (const auto& writer : writers) {
        QVERIFY(writer->state() == QProcess::NotRunning || writer->waitForFinished(60000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }

    const TLoadedJournal last = ReadResultsFolders({room});
    QVERIFY(last.Skipped.empty());
    QCOMPARE(last.Records.size(), std::size_t(Total));
    std::set<std::string> all;
    for (const TLoadedRecord& loaded : last.Records) all.insert(loaded.Record.Id);
    QCOMPARE(all.size(), std::size_t(Total));
    // Written once: the files hold as many lines as records (a blank line is
    // no record: a writer that sees another's line still arriving starts its
    // own on a new line).
    std::size_t lines = 0;
    for (const auto& machine : fs::directory_iterator(room)) {
        if (!machine.is_directory()) continue; // the room's mark
        for (const auto& file : fs::directory_iterator(machine.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            for (std::string line; std::getline(in, line);) lines += !line.empty();
        }
    }
    QCOMPARE(lines, std::size_t(Total));
    for (const auto& ids : readings)
        QVERIFY(std::includes(all.begin(), all.end(), ids.begin(), ids.end()));
    qInfo("%zu readings while the room wrote", readings.size());
}

QTEST_GUILESS_MAIN(TestJournalStore)
#include "tst_journalstore.moc"
