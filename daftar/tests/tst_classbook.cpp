// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's class book: lists made, edited and written into the results
// folder and read back by what the exercises read; the room's class; a
// folder that hangs or fails never holds the window nor loses what was
// typed; the guide opened from the journal.
#include <QComboBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "classbook.h"
#include "daftarform.h"
#include "guide.h"
#include "replacefile.h"

using namespace daftar;
using namespace common::journal;
namespace fs = std::filesystem;

// Drives the class book window through its public calls and its named child widgets, then reads
// the results folder back to see what reached the disk. Classes fills a temporary folder before
// the window opens on it, Settle runs the event loop until the window has its lists and no work
// under way, and OnDisk turns the files into lines to compare. The window works on the folder in
// the background, so a disk check after a write has to follow Settle or a similar wait. Slow and
// refusing folders are played by replacing the Write member of TClassAccess, either with a gate or
// with a function that throws.
class TestClassBook : public QObject {
    Q_OBJECT

private slots:
    void change_data();
    void change();
    void hungFolder();
    void failedWrite_data();
    void failedWrite();
    void closeWaitsForWrite();
    void roomOfEachFolder();
    void guide();
};

namespace {

const QString k7A = QStringLiteral("7 «А»");
const QString k10B = QStringLiteral("10 «Б»");

// What the disk holds, as the exercises will read it: "class: pupil|pupil", then the room.
QStringList OnDisk(const fs::path& results)
{
    // The lines keep the order ReadClassLists gives, so comparing them checks the order of the
    // classes too. A class without pupils still gives a line, such as "8 «В»: ".
    QStringList out;
    for (const TClassList& list : ReadClassLists(results)) {
        QStringList pupils;
        for (const std::string& p : list.Pupils) pupils << QString::fromStdString(p);
        out << QString::fromStdString(list.Name) + ": " + pupils.join('|');
    }
    // With no class set for the room the line is just "room: ", which is what the rows for a
    // deleted class and for no class expect.
    out << "room: " + QString::fromStdString(ReadRoomClass(results).value_or(""));
    return out;
}

// A folder with two classes, the room taking 7 «А».
fs::path Classes(const QTemporaryDir& dir)
{
    // Only the path is returned: the caller's QTemporaryDir must outlive its use, because the
    // folder is removed with that object.
    const fs::path results = dir.path().toStdString();
    common::unfinished::ReplaceDurably(
        ClassListFile(results, k7A.toStdString()),
        ClassListText({k7A.toStdString(), {"Алиев Анвар", "Каримова Фарзона"}}));
    common::unfinished::ReplaceDurably(ClassListFile(results, k10B.toStdString()),
                                       ClassListText({k10B.toStdString(), {"Наимов Ҷамшед"}}));
    common::unfinished::ReplaceDurably(RoomClassFile(results), RoomClassText(k7A.toStdString()));
    return results;
}

QPlainTextEdit* Pupils(TClassBook& book)
{
    // The box is found by its object name, so the window has to keep the name "Pupils" for these
    // tests to reach it. The window owns the box.
    return book.findChild<QPlainTextEdit*>(QStringLiteral("Pupils"));
}

void Settle(TClassBook& book)
{
    // QTRY_VERIFY processes events while it polls, which lets the window take in what its
    // background work brings. Both conditions count: lists may be on show while a write is still
    // running.
    QTRY_VERIFY(book.Shown() && !book.Busy());
}

// A writer that waits, as on a share that stopped answering, until let go.
struct TGate {
    // Guards both Open and Entered, which the writing threads and the test's own thread share.
    std::mutex Lock;
    std::condition_variable Opened;
    bool Open = false;
    int Entered = 0;

    int EnteredCount()
    {
        const std::lock_guard lock(Lock);
        return Entered;
    }

    void Wait()
    {
        std::unique_lock lock(Lock);
        // Counted before the wait, so a write held at the gate is already in EnteredCount.
        ++Entered;
        // The predicate covers a gate opened before the writer arrives, as well as a wake without
        // a Release. Nothing shuts the gate again, so later writes pass straight through.
        Opened.wait(lock, [this] { return Open; });
    }
    void Release()
    {
        const std::lock_guard lock(Lock);
        Open = true;
        Opened.notify_all();
    }
};

// The disk's access, each write into the folder waiting at the gate first.
TClassAccess GatedWrites(const std::shared_ptr<TGate>& gate, const fs::path& folder)
{
    TClassAccess access = TClassAccess::Disk();
    // The capture takes the disk's own writer before the member is replaced; calling access.Write
    // from inside would lead back to the gate.
    access.Write = [gate, folder, write = access.Write](const fs::path& file,
                                                        std::string_view text) {
        if (file.parent_path().parent_path() == folder) gate->Wait();
        write(file, text);
    };
    return access;
}

} // namespace

// One action of the teacher per value, carried out by the switch in change(). A new value needs
// both a case there and a row in change_data().
enum class TStep {
    Add,
    TypeThenAdd,
    BadName,
    TakenName,
    TakenButCase,
    Type,
    TypeThenChoose,
    Rename,
    Delete,
    RoomNone,
    Room10B,
    Paste
};
Q_DECLARE_METATYPE(TStep)

void TestClassBook::change_data()
{
    QTest::addColumn<TStep>("step");
    QTest::addColumn<QStringList>("disk");

    // The lines of the two starting classes as OnDisk writes them, reused wherever a step must
    // leave a class as it was.
    const QString a = "7 «А»: Алиев Анвар|Каримова Фарзона", b = "10 «Б»: Наимов Ҷамшед";
    // 8 «В» is expected between 7 «А» and 10 «Б»: the numbers are compared as numbers, where plain
    // text order would put 10 first.
    QTest::newRow("a class added, empty, in the order people count")
        << TStep::Add << QStringList{a, "8 «В»: ", b, "room: 7 «А»"};
    QTest::newRow("names typed, then a class added: both written")
        << TStep::TypeThenAdd << QStringList{"7 «А»: Раҳимов Ӯктам", "8 «В»: ", b, "room: 7 «А»"};
    QTest::newRow("a name no file can have: nothing written")
        << TStep::BadName << QStringList{a, b, "room: 7 «А»"};
    QTest::newRow("a name taken: nothing written")
        << TStep::TakenName << QStringList{a, b, "room: 7 «А»"};
    QTest::newRow("a name taken but for case, which Windows does not tell apart")
        << TStep::TakenButCase << QStringList{a, b, "room: 7 «А»"};
    QTest::newRow("pupils typed, a blank line and a name twice")
        << TStep::Type << QStringList{"7 «А»: Алиев Анвар|Раҳимов Ӯктам", b, "room: 7 «А»"};
    QTest::newRow("pupils typed are written when another class is chosen")
        << TStep::TypeThenChoose
        << QStringList{"7 «А»: Алиев Анвар|Раҳимов Ӯктам", b, "room: 7 «А»"};
    QTest::newRow("renamed: pupils kept, the room follows, the old file gone")
        << TStep::Rename << QStringList{"7 «Б»: Алиев Анвар|Каримова Фарзона", b, "room: 7 «Б»"};
    // The deleted class is the chosen 7 «А», which is also the room's, so the room must lose its
    // class along with the list.
    QTest::newRow("deleted: the room takes none") << TStep::Delete << QStringList{b, "room: "};
    QTest::newRow("the room takes none") << TStep::RoomNone << QStringList{a, b, "room: "};
    QTest::newRow("the room takes another") << TStep::Room10B << QStringList{a, b, "room: 10 «Б»"};
    QTest::newRow("names from a spreadsheet under those listed, once each")
        << TStep::Paste
        << QStringList{"7 «А»: Алиев Анвар|Каримова Фарзона|Шарипов Зафар", b, "room: 7 «А»"};
}

void TestClassBook::change()
{
    QFETCH(TStep, step);
    QFETCH(QStringList, disk);

    QTemporaryDir dir;
    const fs::path results = Classes(dir);
    TClassBook book({results});
    Settle(book);
    book.ChooseClass(k7A);
    // Each step starts with 7 «А» chosen and its pupils shown one to a line. The steps that type
    // replace this whole text, so names they leave out are expected to go from the disk.
    QCOMPARE(Pupils(book)->toPlainText(), QStringLiteral("Алиев Анвар\nКаримова Фарзона"));

    switch (step) {
    case TStep::Add:
        book.AddClass(QStringLiteral("8 «В»"));
        break;
    case TStep::TypeThenAdd:
        Pupils(book)->setPlainText(QStringLiteral("Раҳимов Ӯктам"));
        book.AddClass(QStringLiteral("8 «В»"));
        break;
    case TStep::BadName:
        book.AddClass(QStringLiteral("7/А"));
        // Checked straight after the call, before any events run: a refused name must not even
        // start a write. The slash would split the file's name into a folder and a file.
        QVERIFY(!book.Busy());
        QVERIFY(book.Status().contains(QStringLiteral("номи синф шуда наметавонад")));
        break;
    case TStep::TakenName:
        book.AddClass(k10B);
        QVERIFY(book.Status().contains(QStringLiteral("аллакай ҳаст")));
        break;
    case TStep::TakenButCase:
        book.AddClass(QStringLiteral("7 «а»"));
        QVERIFY(book.Status().contains(QStringLiteral("аллакай ҳаст")));
        break;
    case TStep::Type:
        // Two pupils are expected from this: the blank line goes, " Раҳимов  Ӯктам" loses its
        // leading blank and has the double one made single, and the second Алиев Анвар is dropped.
        Pupils(book)->setPlainText(QStringLiteral("Алиев Анвар\n\n Раҳимов  Ӯктам\nАлиев Анвар\n"));
        book.SaveClass();
        break;
    case TStep::TypeThenChoose:
        Pupils(book)->setPlainText(QStringLiteral("Алиев Анвар\nРаҳимов Ӯктам"));
        book.ChooseClass(k10B);
        // Leaving a class with typed names writes them first, so the box is compared only once
        // that work has ended.
        Settle(book);
        QCOMPARE(Pupils(book)->toPlainText(), QStringLiteral("Наимов Ҷамшед"));
        break;
    case TStep::Rename:
        book.RenameClass(QStringLiteral("7 «Б»"));
        break;
    case TStep::Delete:
        book.DeleteClass();
        break;
    case TStep::RoomNone:
        book.ChooseRoomClass({});
        break;
    case TStep::Room10B:
        book.ChooseRoomClass(k10B);
        break;
    case TStep::Paste:
        // Алиев Анвар is already listed, so only Шарипов Зафар is added, after the two names
        // there: three pupils in all.
        book.AddPupils({"Шарипов Зафар", "Алиев Анвар"});
        book.SaveClass();
        break;
    }
    Settle(book);
    QCOMPARE(OnDisk(results), disk);
    // The window shows what the disk has.
    QStringList shown;
    for (const TClassList& list : book.Shown()->Lists) shown << QString::fromStdString(list.Name);
    QStringList written;
    for (const TClassList& list : ReadClassLists(results))
        written << QString::fromStdString(list.Name);
    QCOMPARE(shown, written);
}

// The write waits on the share; the window answers, says so after the
// deadline, piles no second thread on it, works on another room's folder
// meanwhile, and shows the write once it ends.
void TestClassBook::hungFolder()
{
    QTemporaryDir dir, otherDir;
    const fs::path results = Classes(dir);
    const fs::path other = otherDir.path().toStdString();
    // Shared because the writer holds a copy of the pointer, and a thread waiting at the gate must
    // not depend on this function's locals.
    auto gate = std::make_shared<TGate>();
    const TClassAccess access = GatedWrites(gate, results);
    // Let go whatever the test's end, so no thread outlives the folder.
    const auto release = qScopeGuard([gate] { gate->Release(); });
    // The short deadline brings the message about a folder that does not answer within a fraction
    // of a second.
    TClassBook book({results, other}, nullptr, access, std::chrono::milliseconds(100));
    Settle(book);
    book.ChooseClass(k7A);

    Pupils(book)->setPlainText(QStringLiteral("Раҳимов Ӯктам"));
    QElapsedTimer timer;
    timer.start();
    book.SaveClass();
    // The gate stays shut until the Release below, so the time measured here is the window's own,
    // with none of the write in it.
    QVERIFY2(timer.elapsed() < 1000, "the window waited for the folder");
    QVERIFY(book.Busy());
    QTRY_VERIFY(book.Status().contains(QStringLiteral("ҷавоб намедиҳад")));
    // A second change to the same folder is turned down with a message while the first is under
    // way, and the count of one shows that no other writer was started.
    book.ChooseRoomClass({});
    QVERIFY(book.Status().contains(QStringLiteral("ҳанӯз")));
    QCOMPARE(gate->EnteredCount(), 1);
    // The gate stands before the real write, so the old list is still whole on the disk.
    QCOMPARE(OnDisk(results).first(), QStringLiteral("7 «А»: Алиев Анвар|Каримова Фарзона"));

    // The number is the folder's place in the list given to the constructor. This folder starts
    // empty and its writes do not meet the gate.
    book.ChooseFolder(1);
    Settle(book);
    book.AddClass(k10B);
    Settle(book);
    QCOMPARE(OnDisk(other), (QStringList{"10 «Б»: ", "room: "}));
    book.ChooseFolder(0);
    // Busy speaks for the folder now chosen: the second was free, and coming back to the first
    // finds its write still waiting.
    QVERIFY(book.Busy());

    gate->Release();
    Settle(book);
    // The room still takes 7 «А»: the change asked for during the wait was refused, not kept for
    // later.
    QCOMPARE(OnDisk(results),
             (QStringList{"7 «А»: Раҳимов Ӯктам", "10 «Б»: Наимов Ҷамшед", "room: 7 «А»"}));
    QCOMPARE(Pupils(book)->toPlainText(), QStringLiteral("Раҳимов Ӯктам"));
}

void TestClassBook::failedWrite_data()
{
    QTest::addColumn<bool>("chooseAnother");
    QTest::newRow("saved") << false;
    QTest::newRow("written as another class is chosen") << true;
}

// A folder that refuses the write: said in Tajik with the system's reason,
// and the names typed stay in the box, under their class, to be written again.
void TestClassBook::failedWrite()
{
    QFETCH(bool, chooseAnother);
    QTemporaryDir dir;
    const fs::path results = Classes(dir);
    TClassAccess access = TClassAccess::Disk();
    // Only the writing is replaced. Reading stays the disk's, so the lists load as usual before
    // the write fails.
    access.Write = [](const fs::path&, std::string_view) {
        throw std::runtime_error("Permission denied");
    };
    TClassBook book({results}, nullptr, access);
    Settle(book);
    book.ChooseClass(k7A);
    Pupils(book)->setPlainText(QStringLiteral("Раҳимов Ӯктам"));
    // The two ways typed names get written, by saving and by leaving the class, must end in the
    // same state.
    if (chooseAnother)
        book.ChooseClass(k10B);
    else
        book.SaveClass();
    QTRY_VERIFY(!book.Busy());
    QVERIFY(book.Status().contains(QStringLiteral("имкон надорад")));
    // After a failure on the way to 10 «Б» the choice has to be back on 7 «А»; otherwise the names
    // left in the box would stand under the wrong class.
    QCOMPARE(
        book.findChild<QListView*>(QStringLiteral("Classes"))->currentIndex().data().toString(),
        k7A);
    QVERIFY(book.Status().contains(QStringLiteral("Permission denied")));
    QCOMPARE(Pupils(book)->toPlainText(), QStringLiteral("Раҳимов Ӯктам"));
    QCOMPARE(OnDisk(results).first(), QStringLiteral("7 «А»: Алиев Анвар|Каримова Фарзона"));
}

// Closed while a write is under way, the window stays until it has ended,
// so that a failure would be seen.
void TestClassBook::closeWaitsForWrite()
{
    QTemporaryDir dir;
    const fs::path results = Classes(dir);
    auto gate = std::make_shared<TGate>();
    const TClassAccess access = GatedWrites(gate, results);
    const auto release = qScopeGuard([gate] { gate->Release(); });
    TClassBook book({results}, nullptr, access);
    book.show();
    Settle(book);
    // Starts a write that stops at the gate, so the close below meets unfinished work.
    book.ChooseRoomClass({});
    QVERIFY(!book.close());
    QVERIFY(book.isVisible());
    gate->Release();
    // Nobody calls close a second time: the window remembers the request and goes by itself once
    // the write has succeeded.
    QTRY_VERIFY(!book.isVisible());
    QCOMPARE(book.result(), int(QDialog::Rejected));
    QCOMPARE(OnDisk(results).last(), QStringLiteral("room: "));
}

// Where the journal reads several rooms, each shows the class it takes.
void TestClassBook::roomOfEachFolder()
{
    QTemporaryDir one, two;
    const fs::path first = Classes(one);
    const fs::path second = two.path().toStdString();
    TClassBook book({first, second});
    auto* folders = book.findChild<QComboBox*>(QStringLiteral("Folder"));
    // The second folder has not been chosen yet, so its room's class must be read for the list of
    // folders on its own. The text arrives later, hence the retries.
    QTRY_VERIFY(folders->itemText(1).contains(QStringLiteral("хонанда интихоб мекунад")));
    QTRY_VERIFY(folders->itemText(0).endsWith(QStringLiteral("синфи 7 «А»")));

    book.ChooseFolder(1);
    Settle(book);
    // A folder without classes settles to an empty list, not to nothing shown.
    QVERIFY(book.Shown()->Lists.empty());
    book.AddClass(k10B);
    Settle(book);
    // Adding a class does not give it to the room; that takes this separate step.
    book.ChooseRoomClass(k10B);
    Settle(book);
    QCOMPARE(OnDisk(second), (QStringList{"10 «Б»: ", "room: 10 «Б»"}));
    QVERIFY(folders->itemText(1).endsWith(QStringLiteral("синфи 10 «Б»")));
    QCOMPARE(OnDisk(first).last(), QStringLiteral("room: 7 «А»"));
}

// F1 in the journal opens the guide it carries, every picture it shows with it.
void TestClassBook::guide()
{
    QTemporaryDir dir;
    TDaftarForm form({fs::path(dir.path().toStdString())});
    form.show();
    // The key press and the scrolling checked further down need a window that is really on the
    // screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto* text = form.findChild<daftar::TGuideText*>(QStringLiteral("GuideText"));
    QVERIFY(text);
    const QString shown = text->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("Дастур барои муаллим")));
    QVERIFY(shown.contains(QStringLiteral("Рӯйхати синфҳо")));
    QVERIFY(!shown.contains(QStringLiteral("](screenshots"))); // read as markdown, not shown raw
    QFile guideFile(QStringLiteral(":/daftar/guide/teacher.md"));
    QVERIFY(guideFile.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(guideFile.readAll());
    // Captures the path alone: from "](screenshots/a.png)" it takes "screenshots/a.png", the name
    // under which the document must hold the picture.
    const QRegularExpression link(QStringLiteral("\\]\\((screenshots/[^)]+\\.png)\\)"));
    int pictures = 0;
    for (const QRegularExpressionMatch& m : link.globalMatch(markdown)) {
        const QVariant picture =
            text->document()->resource(QTextDocument::ImageResource, QUrl(m.captured(1)));
        QVERIFY2(!picture.value<QImage>().isNull(), qPrintable(m.captured(1)));
        ++pictures;
    }
    // Without this the loop would pass on a guide in which the pattern finds no picture.
    QVERIFY(pictures > 0);
    // Its own links go to their part, and its picture fits the window's width.
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    text->Follow(QUrl(QStringLiteral("#баҳоҳо")));
    QVERIFY(text->verticalScrollBar()->value() > 0);
    // A maximum of 0 means there is nothing to scroll sideways, so no picture is wider than the
    // view.
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    // Again: the same window, not a second.
    QCOMPARE(ShowGuide(&form), text->window());
    QCOMPARE(form.findChildren<daftar::TGuideText*>().size(), 1);
}

// Widgets need a full QApplication, which this macro makes.
QTEST_MAIN(TestClassBook)
#include "tst_classbook.moc"
