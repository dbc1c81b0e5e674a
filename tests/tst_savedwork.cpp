// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "folderfiles.h"
#include "replacefile.h"
#include "savedworkfile.h"

using namespace common::unfinished;
namespace fs = std::filesystem;

namespace {

using testing::Contents;
using testing::Names;

// A sample program's work: the saved work of any program is kept alike.
const TWorkOwner kOwner{.Program = "sample", .Version = "1.0.0"};
// One fixed stamp for the tests, so the name of a file set aside is known beforehand: sample.json,
// then ".damaged-", then this text.
constexpr std::string_view kStamp = "20261215T104103";

// Several values sit at the edge of what is accepted: the tick is 2^32 - 1, and the draws include
// 0 and 32767. The third answer carries a quote, a backslash, a newline, a tab and Tajik letters,
// so the escaping is tried too.
TSavedWork SomeWork()
{
    return {.Program = kOwner.Program,
            .Version = "1.0.0",
            .Day = "2026-12-15",
            .Clock = {4294967295u, 2026, 12, 15, 23, 59, 59, 999},
            .Now = "2026-12-15T23:59:59.999",
            .Draws = {130, 10982, 0, 32767},
            .Step = TSavedStep::Marked,
            .Answers = {{"Edit1", "7,5"}, {"Edit2", ""}, {"Edit3", "ғӯ \"\\\n\t"}},
            .Checked = {{"Edit1", "7.5"}, {"Edit2", ""}, {"Edit3", "-"}},
            .Pupil = "Фарида Раҳимова",
            .Class = "7 «Б»",
            .Focus = "Edit3",
            .Record = R"({"format":1,"id":"0123456789abcdef0123456789abcdef"})"};
}

// Binary mode keeps each byte as given, with no newline translation. The stream is a temporary,
// closed at the end of the statement, so the text is in the file before the caller goes on. The
// folder must exist already.
void Write(const fs::path& file, std::string_view text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Where the value of a key of the saved text begins and ends.
std::pair<std::size_t, std::size_t> ValueAt(const std::string& text, const std::string& key)
{
    // The 3 counts the two quotes and the colon, so the key must be present and its value must
    // follow the colon without a space. Where a name occurs twice, the first place counts.
    const std::size_t at = text.find("\"" + key + "\":") + key.size() + 3;
    std::size_t end = at;
    int depth = 0;
    bool quoted = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (quoted) {
            // Steps over the escaped character, so that \" inside a text does not end it.
            if (c == '\\')
                ++end;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // A closing bracket at depth 0 belongs to the object around the value, which is how
            // the last key's value ends.
            if (depth == 0) break;
            --depth;
        } else if (c == ',' && depth == 0) {
            // Commas inside a list or an object are passed over: in [130,10982,0,32767] they stand
            // at depth 1.
            break;
        }
    }
    return {at, end};
}

// The saved text with one key's value replaced by the given JSON.
std::string With(const std::string& key, const std::string& value)
{
    // The value goes in as raw JSON, so a text must bring its own quotes, and a row can put in a
    // wrong type just as easily.
    std::string text = SavedWorkText(SomeWork());
    const auto [at, end] = ValueAt(text, key);
    return text.replace(at, end - at, value);
}

// The saved text without the key (not the last).
std::string Without(const std::string& key)
{
    std::string text = SavedWorkText(SomeWork());
    const auto [at, end] = ValueAt(text, key);
    // Goes back to the key's opening quote, and the erase then takes the comma after the value
    // too. For "focus":"Edit3", that is 8 + 7 + 1 = 16 characters.
    const std::size_t from = at - key.size() - 3;
    return text.erase(from, end + 1 - from);
}

// Tick and month are pasted in as written, so a row can give a text, a negative or a number out of
// range; the other fields stay valid.
std::string Clock(const std::string& tick, const std::string& month)
{
    return "{\"tick\":" + tick + ",\"year\":2026,\"month\":" + month
           + ",\"day\":15,\"hour\":1,\"min\":2,\"sec\":3,\"msec\":4}";
}

} // namespace

class TestSavedWork : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatItSaved();
    void takesOnlyItsOwnWork_data();
    void takesOnlyItsOwnWork();
    void everyCutIsSetAside();
    void setAsideKeepsEarlierOnes();
    void replacesWholly();
    void failsWithThePath();
};

void TestSavedWork::readsBackWhatItSaved()
{
    const TSavedWork work = SomeWork();
    const std::string text = SavedWorkText(work);
    QCOMPARE(text.back(), '\n');
    const TReadWork read = ReadSavedWork(text);
    QVERIFY2(read.Work, read.Problem.c_str());
    // Saving the read work again compares every field the text carries at once. The checks after
    // it look at single fields directly, since a field the writer left out would be missing from
    // both texts.
    QCOMPARE(SavedWorkText(*read.Work), text);
    QCOMPARE(read.Work->Clock.Tick, 4294967295u);
    QCOMPARE(read.Work->Answers[2].second, work.Answers[2].second);
    QCOMPARE(read.Work->Step, TSavedStep::Marked);
    QCOMPARE(read.Work->Focus, "Edit3");
}

void TestSavedWork::takesOnlyItsOwnWork_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("focus"); // where the work taken puts the focus
    const std::string good = SavedWorkText(SomeWork());
    const auto row = [](const char* name, const std::string& text, bool taken,
                        const char* focus = "Edit3") {
        // The conversion keeps the length, so the row of 512 zero bytes arrives whole instead of
        // ending at the first one.
        QTest::newRow(name) << QByteArray::fromStdString(text) << taken << QString(focus);
    };
    row("its own", good, true);
    row("without its last newline", good.substr(0, good.size() - 1), true);
    // The day is put first by hand, and substr(1) drops the opening brace that the new start
    // already has.
    row("keys in another order", "{\"day\":\"2026-12-15\"," + Without("day").substr(1), true);
    // The day is the clock's, which may be wrong: it decides nothing.
    row("saved another day", With("day", "\"2002-01-01\""), true);
    row("another version", With("version", "\"0.9.0\""), false);
    row("another program", With("program", "\"other\""), false);
    row("a newer format", With("format", "2"), false);
    row("empty", "", false);
    row("cut in half", good.substr(0, good.size() / 2), false);
    std::string garbled = good;
    for (std::size_t i = 40; i < 60; ++i) garbled[i] = static_cast<char>(garbled[i] ^ 0x5a);
    row("garbled", garbled, false);
    row("zeros", std::string(512, '\0'), false);
    // The byte 0xff cannot occur in UTF-8, so the pupil's text is broken while the JSON around it
    // stays whole.
    row("not UTF-8", With("pupil", "\"\xd0\xff\xfe\""), false);
    row("a list", "[1,2,3]", false);
    row("the moment's time missing", Without("now"), false);
    row("the clock's other fields", With("clock", Clock("7", "12")), true);
    row("tick a text", With("clock", Clock("\"7\"", "12")), false);
    row("tick negative", With("clock", Clock("-1", "12")), false);
    // 4294967296 is 2^32, one more than the tick in SomeWork, which must be read back.
    row("tick past 32 bits", With("clock", Clock("4294967296", "12")), false);
    row("month past 16 bits", With("clock", Clock("7", "65536")), false);
    row("a draw past 32767", With("draws", "[130,32768]"), false);
    row("a draw a fraction", With("draws", "[1.5]"), false);
    row("an unknown step", With("step", "\"finished\""), false);
    // A file saved before the focus was kept: the first box.
    row("no focus", Without("focus"), true, "");
    row("a focus a number", With("focus", "3"), false);
    // A file saved before classes were kept: a pupil of no class.
    row("no class", Without("class"), true);
    row("a class a number", With("class", "5"), false);
    row("answers not pairs", With("answers", "[[\"Edit1\"]]"), false);
    row("a text a number", With("answers", "[[\"Edit1\",7]]"), false);
    // 1 << 20 is 1048576 letters in otherwise well-formed JSON, so the text passes a megabyte by
    // this value alone.
    row("over a megabyte", With("pupil", '"' + std::string(1 << 20, 'a') + '"'), false);
}

// Anything but its own work moves aside, byte for byte, and the start goes
// on fresh.
void TestSavedWork::takesOnlyItsOwnWork()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    QFETCH(QString, focus);
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path file = folder / "sample.json";
    Write(file, text.toStdString());
    const std::optional<TSavedWork> work = TakeSavedWork(file, kOwner, kStamp);
    QCOMPARE(work.has_value(), taken);
    if (taken) {
        // Work that is taken stays in its file under the same name; taking it does not use it up.
        QCOMPARE(Names(folder), QStringList{"sample.json"});
        QCOMPARE(work->Pupil, SomeWork().Pupil);
        QCOMPARE(QString::fromStdString(work->Focus), focus);
        return;
    }
    QCOMPARE(Names(folder), QStringList{"sample.json.damaged-20261215T104103"});
    QCOMPARE(QByteArray::fromStdString(Contents(folder / "sample.json.damaged-20261215T104103")),
             text);
}

// A write cut short anywhere, as a copy without the atomic rename would
// leave it, never passes for a save.
void TestSavedWork::everyCutIsSetAside()
{
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "sample.json";
    const std::string text = SavedWorkText(SomeWork());
    // Stops at size - 2 characters, because the text lacking just its last newline is complete and
    // is accepted, as a row above shows.
    for (std::size_t length = 0; length + 1 < text.size(); ++length) {
        Write(file, text.substr(0, length));
        // The length serves as the stamp, giving each cut its own name when set aside. The count
        // at the end, one file for each length from 0 to size - 2, then shows that none was lost.
        const bool taken = TakeSavedWork(file, kOwner, std::to_string(length)).has_value();
        QVERIFY2(!taken, text.substr(0, length).c_str());
    }
    QCOMPARE(Names(file.parent_path()).size(), qsizetype(text.size() - 1));
}

void TestSavedWork::setAsideKeepsEarlierOnes()
{
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "sample.json";
    // The same stamp three times makes the names collide, and the later files must get -2 and -3
    // instead of overwriting the first.
    for (const char* text : {"one", "two", "three"}) {
        Write(file, text);
        QVERIFY(!TakeSavedWork(file, kOwner, kStamp));
    }
    QCOMPARE(Names(file.parent_path()), QStringList({"sample.json.damaged-20261215T104103",
                                                     "sample.json.damaged-20261215T104103-2",
                                                     "sample.json.damaged-20261215T104103-3"}));
    QCOMPARE(Contents(file.parent_path() / "sample.json.damaged-20261215T104103-3"), "three");
}

// The folder made where missing, the old text replaced whole, nothing left beside it.
void TestSavedWork::replacesWholly()
{
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "tj.maktab/unfinished/sample.json";
    // Two folder levels are missing here. The long text comes first so that a write over it
    // without cutting it off would leave 4995 of its letters after "short".
    ReplaceDurably(file, std::string(5000, 'x'));
    ReplaceDurably(file, "short");
    QCOMPARE(Contents(file), "short");
    QCOMPARE(Names(file.parent_path()), QStringList{"sample.json"});
    // A file that does not exist gives no work and throws nothing, as at a first start.
    QVERIFY(!TakeSavedWork(dir.path().toStdString() + "/none.json", kOwner, kStamp));
}

void TestSavedWork::failsWithThePath()
{
    QTemporaryDir dir;
    // A plain file stands where the folder is needed, so the folder cannot be made, whatever
    // rights the test runs with.
    const fs::path blocker = fs::path(dir.path().toStdString()) / "unfinished";
    Write(blocker, "a file where the folder should be");
    try {
        SaveWork(blocker / "sample.json", SomeWork());
        QFAIL("saved into a file");
    } catch (const std::runtime_error& e) {
        // The message must name the path that failed; an exception not derived from
        // std::runtime_error would pass this handler by and fail the test.
        QVERIFY2(std::string(e.what()).find(blocker.string()) != std::string::npos, e.what());
    }
}

QTEST_GUILESS_MAIN(TestSavedWork)
#include "tst_savedwork.moc"
