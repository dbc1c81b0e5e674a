// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <fstream>

#include "app.h"
#include "classlists.h"
#include "daftarform.h"
#include "examine.h"
#include "journalreader.h"
#include "paperentrydialog.h"
#include "recordview.h"
#include "sheetqr.h"
#include "worksheets.h"

namespace fs = std::filesystem;
using common::journal::TCheckRecord;

namespace {

// Goes through UTF-16, so Cyrillic letters in a path do not depend on the narrow encoding of the
// platform.
fs::path PathOf(const QString& path)
{
    return fs::path(path.toStdU16String());
}

// Makes the missing parent folders first, since a stream does not make them. Binary mode keeps
// each "\n" as one byte, and the unnamed stream is closed at the end of its statement, so the text
// is in the file before the caller goes on.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A room's results folder, marked as the journal marks the folders it opens.
fs::path RoomFolder(const QTemporaryDir& dir)
{
    const fs::path room = PathOf(dir.filePath("room"));
    fs::create_directories(room);
    common::journal::MarkRoomFolder(room);
    return room;
}

// The setup the tests share: one results folder to keep records in, and a local folder beside it
// in the same temporary directory. The machine and login given here are the ones kept() expects to
// find in the record. A test that needs a failing share or another local folder changes its own
// copy before making the dialog.
daftar::TPaperSetup Setup(const QTemporaryDir& dir, const fs::path& room)
{
    daftar::TPaperSetup setup;
    setup.Folders = {room};
    setup.Local = PathOf(dir.filePath("local"));
    setup.Machine = QStringLiteral("muallim-pc");
    setup.Login = QStringLiteral("muallim");
    // Short, so that hungShare() can wait the deadline out, yet long enough to tell a click that
    // returns at once from one that waits.
    setup.Deadline = std::chrono::milliseconds(300);
    return setup;
}

QLineEdit* Code(QWidget& dialog)
{
    return dialog.findChild<QLineEdit*>("Code");
}

// Types the text as a person would, key by key, and leaves the box.
void TypeCode(QWidget& dialog, const std::string& code)
{
    QLineEdit* box = Code(dialog);
    box->setFocus();
    // Selecting the old text lets the first key replace it; without this a second code would be
    // added to the first.
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(code));
    // The dialog is not shown in these tests, so focus does not move as it would on a screen; the
    // signal is emitted by hand to stand for leaving the box.
    emit box->editingFinished();
}

// The answer boxes the dialog opened, by object name.
QLineEdit* Answer(QWidget& dialog, const std::string& box)
{
    // The search goes through all descendants and passes over the code's own box, so an answer box
    // is never mistaken for it. Null means the sheet has no such box, or that no sheet is open
    // yet.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->objectName() == QString::fromStdString(box) && edit != Code(dialog)) return edit;
    return nullptr;
}

// The right answers of a code's variant, typed into its boxes.
void TypeRight(QWidget& dialog, const daftar::TWorksheetCode& code)
{
    // The variant is rebuilt from the code alone, and Expected pairs each box's name with its
    // right text, so the test holds no answers of its own. TypeCode() must come first, as the
    // boxes exist only once the sheet is open.
    for (const auto& [box, right] : daftar::Replay(daftar::MomentOf(code)).Expected) {
        QLineEdit* edit = Answer(dialog, box);
        // A failed check returns from this helper only; the calling test is marked failed but runs
        // on.
        QVERIFY2(edit, box.c_str());
        QTest::keyClicks(edit, QString::fromStdString(right));
    }
}

QString State(const daftar::TPaperEntryDialog& dialog)
{
    return dialog.State();
}

} // namespace

// Tests the dialog through its child widgets, found by object name, and through the files it
// writes. There is no shared state: each test makes its own temporary directory and dialog, so the
// tests can run in any order or alone.
class TPaperEntryDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::InitApplication({}); }
    void sheetOpens_data();
    void sheetOpens();
    void wrongCode_data();
    void wrongCode();
    void kept_data();
    void kept();
    void codeFromPicture();
    void hungShare();
    void notKeptTriedAgain();
};

void TPaperEntryDialogTest::sheetOpens_data()
{
    QTest::addColumn<QString>("program");
    // One row for each exercise in the table, so an exercise added there is tested without a
    // change here.
    for (const common::TExercise* e : common::Exercises())
        QTest::newRow(e->Name.data()) << QString::fromUtf8(e->Name.data());
}

// A code opens its sheet: the picture as printed, and a box for each of
// its answer boxes, each named with the exercise's word for it.
void TPaperEntryDialogTest::sheetOpens()
{
    QFETCH(QString, program);
    QTemporaryDir dir;
    daftar::TPaperEntryDialog dialog(Setup(dir, RoomFolder(dir)));
    const daftar::TWorksheetCode code{program.toStdString(), 31337, '.'};
    TypeCode(dialog, daftar::CodeText(code));
    // isVisibleTo() asks whether the label would show if the dialog did. Plain isVisible() is
    // false for every child of a dialog not shown, and this check would then pass whatever the
    // label's state.
    QVERIFY(!dialog.findChild<QLabel*>("CodeFault")->isVisibleTo(&dialog));
    QVERIFY(!dialog.findChild<QLabel*>("Sheet")->pixmap().isNull());
    const common::TExercise& exercise = *common::FindExercise(code.Program);
    // AnswerBoxes and AnswerWords run in parallel: the word at i names the box at i.
    for (std::size_t i = 0; i < exercise.AnswerBoxes.size(); ++i) {
        QLineEdit* box = Answer(dialog, std::string(exercise.AnswerBoxes[i]));
        QVERIFY2(box, exercise.AnswerBoxes[i].data());
        QCOMPARE(box->accessibleName(), QString::fromUtf8(exercise.AnswerWords[i].data()));
    }
    // The exact count shows that no box is left over: an exercise with 3 answer boxes must give 5
    // line edits. The pupil's is the one inside the editable combo box, which the recursive search
    // finds too.
    QCOMPARE(dialog.findChildren<QLineEdit*>().size(),
             qsizetype(exercise.AnswerBoxes.size()) + 2); // the code's and the pupil's
    // An open sheet is enough to enable the button; no pupil or answer has been entered at this
    // point.
    QVERIFY(dialog.findChild<QPushButton*>("Keep")->isEnabled());
}

void TPaperEntryDialogTest::wrongCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    // Both rows start from a valid code and spoil it in one way each, so the fault named can only
    // come from that change.
    std::string code =
        daftar::CodeText({std::string(common::Exercises().front()->Name), 123456789, '.'});
    QTest::newRow("short") << QString::fromStdString(code.substr(0, 6)) << "аломат";
    // A swap of neighbours keeps the length and the set of characters, so only a check that
    // depends on their order can notice it.
    std::swap(code[2], code[3]);
    // Were the two characters equal, the swap would change nothing and the row would offer a valid
    // code as a wrong one.
    QVERIFY(code[2] != code[3]);
    QTest::newRow("swapped") << QString::fromStdString(code) << "ҷой иваз";
}

// A wrong code is said where it is typed, and opens no sheet.
void TPaperEntryDialogTest::wrongCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QTemporaryDir dir;
    daftar::TPaperEntryDialog dialog(Setup(dir, RoomFolder(dir)));
    TypeCode(dialog, typed.toStdString());
    const QLabel* fault = dialog.findChild<QLabel*>("CodeFault");
    QVERIFY(fault->isVisibleTo(&dialog));
    QVERIFY2(fault->text().contains(said), qPrintable(fault->text()));
    QVERIFY(dialog.findChild<QLabel*>("Sheet")->pixmap().isNull());
    QVERIFY(!dialog.findChild<QPushButton*>("Keep")->isEnabled());
}

void TPaperEntryDialogTest::kept_data()
{
    QTest::addColumn<bool>("lists");
    QTest::newRow("pupil picked from the room's class") << true;
    QTest::newRow("no class lists: the name typed") << false;
}

// Judged and kept in the folder chosen, the record is the journal's as any
// other: in its table, not flagged, and its view says it came from paper.
void TPaperEntryDialogTest::kept()
{
    QFETCH(bool, lists);
    QTemporaryDir dir;
    const fs::path room = RoomFolder(dir);
    const std::string pupil = "Зарина Раҳимова", className = "5 «А»";
    if (lists) {
        // Two classes, with the room's file naming one of them, so the class preselected below
        // cannot be right merely for being the only one. The pupil stands second in her list,
        // hence index 1.
        Write(common::journal::ClassListFile(room, "4 «Б»"), "Фирӯз Алиев\n");
        Write(common::journal::ClassListFile(room, className), "Али Валиев\n" + pupil + "\n");
        Write(common::journal::RoomClassFile(room), common::journal::RoomClassText(className));
    }
    daftar::TPaperEntryDialog dialog(Setup(dir, room));
    // Made before the click, because a spy records only the signals sent after it is connected.
    QSignalSpy kept(&dialog, &daftar::TPaperEntryDialog::Kept);
    auto* classes = dialog.findChild<QComboBox*>("Class");
    auto* pupils = dialog.findChild<QComboBox*>("Pupil");
    if (lists) {
        // The lists may come in after the constructor returns, so the count is polled while events
        // are handled. The checks after it rely on the lists being there.
        QTRY_COMPARE(classes->count(), 2);
        QCOMPARE(classes->currentText(), QString::fromStdString(className));
        QCOMPARE(pupils->count(), 2);
        pupils->setCurrentIndex(1);
    } else {
        // Nothing can be polled for when no list is to come; the pause gives a late one the time
        // to appear and fail the next check.
        QTest::qWait(50);
        QVERIFY(!classes->isVisibleTo(&dialog));
        // The leading spaces must be gone from the record: r.Pupil is compared below with the bare
        // name.
        pupils->lineEdit()->insert(QString::fromStdString("  " + pupil));
    }
    const daftar::TWorksheetCode code{std::string(common::Exercises().back()->Name), 2027, ','};
    TypeCode(dialog, daftar::CodeText(code));
    TypeRight(dialog, code);
    QTest::mouseClick(dialog.findChild<QPushButton*>("Check"), Qt::LeftButton);
    const auto* mark = dialog.findChild<QLabel*>("Mark");
    // Only the "of so many" part of the text is looked at here; that the full points were given is
    // checked on the record's Score.
    QVERIFY2(mark->text().contains(
                 QStringLiteral("аз %1").arg(common::FindExercise(code.Program)->MostPoints())),
             qPrintable(mark->text()));
    QTest::mouseClick(dialog.findChild<QPushButton*>("Keep"), Qt::LeftButton);
    // The record is kept after the click has returned, so the signal is waited for. The dialog's
    // state and the emptied boxes are read only after it.
    QTRY_COMPARE(kept.size(), 1);
    QVERIFY2(State(dialog).startsWith(QStringLiteral("Сабт шуд:")), qPrintable(State(dialog)));
    // Ready for the next sheet.
    QVERIFY(Code(dialog)->text().isEmpty());
    QVERIFY(pupils->currentText().isEmpty());

    // Read back through the journal's own window, so the record has to pass the same reading and
    // examining as one from a pupil's machine.
    daftar::TDaftarForm journal({room});
    QTRY_VERIFY(journal.Read());
    QCOMPARE(journal.Model().rowCount(), 1);
    const auto loaded = journal.Model().Record(0);
    const TCheckRecord& r = loaded.Record;
    QCOMPARE(r.Source, std::string(common::journal::kFromPaper));
    QCOMPARE(r.Pupil, pupil);
    QCOMPARE(r.Class, lists ? className : std::string());
    QCOMPARE(r.Machine, std::string("muallim-pc"));
    QCOMPARE(r.Login, std::string("muallim"));
    // The record's time is the moment derived from the code, not the time of typing. The same
    // moment gave TypeRight() its answers, so a replay of the record meets the same variant.
    QCOMPARE(r.Now, daftar::MomentOf(code).Now);
    QCOMPARE(r.Score, common::FindExercise(code.Program)->MostPoints());
    QVERIFY(!daftar::Examine(r).Flagged());
    daftar::TRecordView view(loaded);
    const auto* source = view.findChild<QLabel*>("Source");
    QVERIFY(source);
    QVERIFY(source->text().contains(QStringLiteral("варақа")));
}

// "Аз акс": the code read from a picture of the sheet fills the box and
// opens the sheet; a picture without one says so.
void TPaperEntryDialogTest::codeFromPicture()
{
    if (!daftar::HasQrCodes()) QSKIP("a build without QR codes");
    QTemporaryDir dir;
    daftar::TPaperEntryDialog dialog(Setup(dir, RoomFolder(dir)));
    QVERIFY(dialog.findChild<QPushButton*>("FromPicture"));
    const std::string program(common::Exercises().back()->Name);
    const auto variants = daftar::WorksheetVariants(program, 1, 4321, '.');
    const QString code = QString::fromStdString(daftar::CodeText(variants.front().Code));
    // The code takes the middle 200 by 200 of the picture, leaving 100 white pixels on each side;
    // a QR code needs a blank margin to be found.
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        daftar::DrawQrCode(painter, QRectF(100, 100, 200, 200), code);
    }
    // The extension picks the format: JPEG loses detail, so the code has to be read from an
    // inexact picture, as from a photograph.
    const QString file = dir.filePath("sheet.jpg");
    QVERIFY(picture.save(file));
    QVERIFY(dialog.CodeFromPicture(file));
    QCOMPARE(Code(dialog)->text(), code);
    QVERIFY(!dialog.findChild<QLabel*>("Sheet")->pixmap().isNull());

    QImage blank(400, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QVERIFY(blank.save(dir.filePath("blank.png")));
    QVERIFY(!dialog.CodeFromPicture(dir.filePath("blank.png")));
    QVERIFY2(State(dialog).contains(QStringLiteral("ёфт нашуд")), qPrintable(State(dialog)));
    // A missing file is another failure than a picture without a code, and has its own message.
    QVERIFY(!dialog.CodeFromPicture(dir.filePath("none.png")));
    QVERIFY2(State(dialog).startsWith(QStringLiteral("Аксро кушодан имкон надорад")),
             qPrintable(State(dialog)));
}

// A share that stops answering holds the dialog no longer than the
// deadline: the record waits on this computer, and the dialog says so.
void TPaperEntryDialogTest::hungShare()
{
    QTemporaryDir dir;
    daftar::TPaperSetup setup = Setup(dir, RoomFolder(dir));
    // Shared and captured by value, because the blocked call may still be running when this
    // function has returned and its locals are gone.
    auto release = std::make_shared<std::atomic<bool>>(false);
    setup.Access.Append = [release](const auto&, const auto&) {
        while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The late call ends in an exception and writes nothing to the room's folder.
        throw std::runtime_error("the share came back too late");
    };
    daftar::TPaperEntryDialog dialog(setup);
    QTest::keyClicks(dialog.findChild<QComboBox*>("Pupil")->lineEdit(), "Ali");
    const daftar::TWorksheetCode code{std::string(common::Exercises().front()->Name), 7, '.'};
    TypeCode(dialog, daftar::CodeText(code));
    // Times the click alone: it has to return in less than the 300 ms deadline, so the waiting
    // must happen elsewhere than in the click's handler.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog.findChild<QPushButton*>("Keep"), Qt::LeftButton);
    // The window's thread was not held.
    QVERIFY(clock.elapsed() < setup.Deadline.count());
    QTRY_VERIFY2(State(dialog).contains(QStringLiteral("интизор")), qPrintable(State(dialog)));
    // The waiting record is read straight from the local folder while the share still hangs, so it
    // was written without the share's answer.
    const auto journal = common::journal::ReadResultsFolders({setup.Local / "waiting"});
    QCOMPARE(journal.Records.size(), std::size_t(1));
    QCOMPARE(journal.Records.front().Record.Source, std::string(common::journal::kFromPaper));
    *release = true;
}

// Where no folder takes the record it is said so, and the record is kept
// on the next try, once.
void TPaperEntryDialogTest::notKeptTriedAgain()
{
    QTemporaryDir dir;
    const fs::path room = RoomFolder(dir);
    daftar::TPaperSetup setup = Setup(dir, room);
    // No local folder can be made under a file.
    Write(PathOf(dir.filePath("file")), "x");
    // With "file" being a plain file, no folder can be made below it; the local copy fails as the
    // share does, and the dialog has no place left for the record.
    setup.Local = PathOf(dir.filePath("file/local"));
    auto down = std::make_shared<std::atomic<bool>>(true);
    setup.Access.Append = [down](const auto& places, const auto& record) {
        if (*down) throw std::runtime_error("the share is down");
        // Once the flag is cleared the real append runs, so the second try writes to the room's
        // folder.
        common::journal::AppendToShared(places, record);
    };
    daftar::TPaperEntryDialog dialog(setup);
    QTest::keyClicks(dialog.findChild<QComboBox*>("Pupil")->lineEdit(), "Ali");
    const daftar::TWorksheetCode code{std::string(common::Exercises().front()->Name), 8, '.'};
    TypeCode(dialog, daftar::CodeText(code));
    auto* keep = dialog.findChild<QPushButton*>("Keep");
    QTest::mouseClick(keep, Qt::LeftButton);
    QTRY_VERIFY2(State(dialog).startsWith(QStringLiteral("Сабт нашуд")), qPrintable(State(dialog)));
    QVERIFY(keep->isEnabled());
    QCOMPARE(keep->text(), QStringLiteral("Аз нав кӯшиш кардан"));
    // The failed try must leave nothing behind, or the next one would make a second record.
    QVERIFY(common::journal::ReadResultsFolders({room}).Records.empty());
    *down = false;
    // Nothing is typed again: the dialog still has the sheet, the pupil and the code from the
    // first try.
    QTest::mouseClick(keep, Qt::LeftButton);
    QTRY_VERIFY2(State(dialog).startsWith(QStringLiteral("Сабт шуд:")), qPrintable(State(dialog)));
    QCOMPARE(common::journal::ReadResultsFolders({room}).Records.size(), std::size_t(1));
}

// Makes a full QApplication, which widgets need.
QTEST_MAIN(TPaperEntryDialogTest)
#include "tst_paperentrydialog.moc"
