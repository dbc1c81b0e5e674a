// SPDX-License-Identifier: GPL-3.0-or-later
// Every window comes back, after a crash, to the work saved as it changed:
// the same variant, answers, colours, mark and buttons, at the next start,
// whatever day the clock says then.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "announce.h"
#include "checkrecorder.h"
#include "controls.h"
#include "exerciseform.h"
#include "unfinishedwork.h"
#include "widgetcolors.h"
#include "windows.h"

namespace {

using testing::TFakePlatform;
using testing::TWindowDescription;

// Everything a pupil sees of the window and a screen reader reads of its
// boxes, control by control (each box's own name: what is said of a new
// task or of the work taken up with it is not part of it).
QStringList Everything(const QWidget* form)
{
    QStringList seen{form->windowTitle()};
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        QString line = QStringLiteral("%1 %2").arg(w->objectName(), w->isHidden() ? "hidden" : "");
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // A hidden label keeps the colour of a mark gone: no one sees it.
            const QColor c = label->palette().color(QPalette::WindowText);
            line += QStringLiteral(" \"%1\" %2").arg(label->text(), w->isHidden() ? "" : c.name());
        } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            line += QStringLiteral(" \"%1\" %2%3 [%4] [%5]")
                        .arg(box->text(), testing::ColourName(common::BackColor(box)),
                             box->isReadOnly() ? " ro" : "", common::PlainName(box),
                             box->accessibleDescription());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            line +=
                QStringLiteral(" \"%1\" [%2]").arg(button->text(), button->accessibleDescription());
        } else {
            continue;
        }
        seen << line;
    }
    seen.sort();
    return seen;
}

QLineEdit* Box(const QWidget* form, const QString& name)
{
    return testing::Get<QLineEdit>(form, name);
}

void Press(const QWidget* form, const QString& name)
{
    if (!name.isEmpty()) testing::Get<QAbstractButton>(form, name)->click();
}

// Answers typed from the keyboard: the first box right, the rest wrong or
// empty, so every colour shows.
void TypeSome(const QWidget* form, const TWindowDescription& w)
{
    QTest::keyClicks(Box(form, w.Answers.first()), "12");
    QTest::keyClicks(Box(form, w.Answers.last()), "3");
}

using TWork = std::function<void(QWidget*, const TWindowDescription&, TFakePlatform&)>;

// A machine that saves its unfinished work in the folder, at 10:20 on 15 March 2024.
std::unique_ptr<TFakePlatform> Machine(const QString& folder, common::TClockReading clock,
                                       common::TPupil pupil = {})
{
    auto platform = std::make_unique<TFakePlatform>();
    platform->UnfinishedFolder = folder;
    platform->Clock = clock;
    platform->Pupil = std::move(pupil);
    return platform;
}

const common::TClockReading kMorning{5000000, 2024, 3, 15, 10, 20, 30, 400};
// Later the same day: a fresh variant would differ.
const common::TClockReading kLater{7345678, 2024, 3, 15, 11, 42, 7, 123};

} // namespace

class TestUnfinishedWork : public QObject {
    Q_OBJECT

private slots:
    void comesBackAsItWas_data();
    void comesBackAsItWas();
    void whateverTheClockSays_data();
    void whateverTheClockSays();
    void takenUpWhereThePupilWas_data();
    void takenUpWhereThePupilWas();
    void eachPupilTakesUpTheirOwn_data();
    void eachPupilTakesUpTheirOwn();
    void momentReadBack_data();
    void momentReadBack();
};

void TestUnfinishedWork::comesBackAsItWas_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<TWork>("work");
    const QList<std::pair<const char*, TWork>> works{
        {"a variant on show",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) { Press(f, w.Task); }},
        {"typed",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             TypeSome(f, w);
         }},
        {"checked",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             TypeSome(f, w);
             Press(f, w.Check);
         }},
        {"a judged box changed",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             TypeSome(f, w);
             Press(f, w.Check);
             QTest::keyClick(Box(f, w.Answers.first()), Qt::Key_Backspace);
         }},
        {"answering again",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             TypeSome(f, w);
             Press(f, w.Check);
             Press(f, w.Clears());
             QTest::keyClicks(Box(f, w.Answers[1]), "4");
         }},
        {"a check stopped by an error",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             for (const QString& box : w.Answers) QTest::keyClicks(Box(f, box), "-e");
             Press(f, w.Check);
         }},
        {"a new task after a check",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform& platform) {
             Press(f, w.Task);
             TypeSome(f, w);
             Press(f, w.Check);
             Press(f, w.Clears());
             platform.Clock.Tick += 98765;
             platform.Clock.Sec = 50;
             Press(f, w.Task);
             QTest::keyClicks(Box(f, w.Answers.last()), "7");
         }},
    };
    for (const TWindowDescription& w : testing::Windows())
        for (const auto& [name, work] : works)
            QTest::newRow(qPrintable(w.Name + ": " + name)) << w.Name << work;
}

// The window dropped at once, as a kill leaves it, and started again later:
// it shows what it showed, the pupil's name in its title too, and no error,
// notice or record on the way.
void TestUnfinishedWork::comesBackAsItWas()
{
    QFETCH(QString, program);
    QFETCH(TWork, work);
    const TWindowDescription& w = testing::Window(program);
    QTemporaryDir folder;
    const common::TPupil pupil{.Name = "Фарида Раҳимова", .Class = "7 «Б»"};
    auto before = Machine(folder.path(), kMorning, pupil);
    auto form = w.Make(*before);
    work(form.get(), w, *before);
    const QStringList seen = Everything(form.get());
    form.reset();

    auto after = Machine(folder.path(), kLater, pupil);
    form = w.Make(*after);
    QCOMPARE(Everything(form.get()), seen);
    QCOMPARE(after->Errors, QStringList());
    QCOMPARE(after->Messages, QStringList());
    // The check run again is no check of the pupil's: no second record.
    QCOMPARE(after->Records.size(), std::size_t{0});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    // And it goes on: a pupil's key after the start is saved as before.
    QWidget* box = Box(form.get(), w.Answers.first());
    if (!box->isHidden() && !Box(form.get(), w.Answers.first())->isReadOnly()) {
        QTest::keyClicks(box, "9");
        const QStringList typed = Everything(form.get());
        form.reset();
        auto again = Machine(folder.path(), kLater, pupil);
        form = w.Make(*again);
        QCOMPARE(Everything(form.get()), typed);
    }
}

namespace {

// What the next start finds in the save file.
enum class TFound { AsSaved, Damaged, AnotherProgramsWork };

const common::TClockReading kEvening{86000000, 2024, 3, 15, 23, 58, 12, 345};

} // namespace

Q_DECLARE_METATYPE(common::TClockReading)
Q_DECLARE_METATYPE(TFound)
Q_DECLARE_METATYPE(common::TPupil)

void TestUnfinishedWork::whateverTheClockSays_data()
{
    using common::TClockReading;
    QTest::addColumn<QString>("program");
    QTest::addColumn<TClockReading>("saved");
    QTest::addColumn<TClockReading>("opened");
    QTest::addColumn<TFound>("found");
    // The power back after midnight; a dead clock battery, the machine
    // started at its firmware's date; the clock years ahead.
    const TClockReading afterMidnight{86580000, 2024, 3, 16, 0, 2, 40, 0};
    const TClockReading firmware{41000, 2002, 1, 1, 0, 0, 41, 7};
    const TClockReading y2k{41000, 2000, 1, 1, 0, 0, 41, 7};
    const TClockReading yearsLater{9000000, 2031, 9, 1, 8, 0, 9, 0};
    const QList<std::tuple<const char*, TClockReading, TClockReading, TFound>> cases{
        {"the same day", kMorning, kLater, TFound::AsSaved},
        {"saved yesterday evening, opened after midnight", kEvening, afterMidnight,
         TFound::AsSaved},
        {"opened at the firmware's date", kMorning, firmware, TFound::AsSaved},
        {"opened at 2000-01-01", kEvening, y2k, TFound::AsSaved},
        {"opened years later", kMorning, yearsLater, TFound::AsSaved},
        {"damaged, opened the same day", kMorning, kLater, TFound::Damaged},
        {"damaged, opened years earlier", kMorning, firmware, TFound::Damaged},
        {"another program's, opened the next day", kEvening, afterMidnight,
         TFound::AnotherProgramsWork},
    };
    for (const TWindowDescription& w : testing::Windows())
        for (const auto& [name, saved, opened, found] : cases)
            QTest::newRow(qPrintable(w.Name + ": " + name)) << w.Name << saved << opened << found;
}

// The clock decides nothing: the work is taken back on any day it says,
// its variant rebuilt from the moment it was saved with, and only a file
// that is not this program's work is moved aside, byte for byte, the
// window opening as on an empty folder.
void TestUnfinishedWork::whateverTheClockSays()
{
    QFETCH(QString, program);
    QFETCH(common::TClockReading, saved);
    QFETCH(common::TClockReading, opened);
    QFETCH(TFound, found);
    const TWindowDescription& w = testing::Window(program);
    QTemporaryDir folder, empty;
    auto before = Machine(folder.path(), saved);
    auto form = w.Make(*before);
    Press(form.get(), w.Task);
    TypeSome(form.get(), w);
    const QStringList seen = Everything(form.get());
    form.reset();

    const QString file = QDir(folder.path()).filePath(program + ".json");
    QFile save(file);
    QVERIFY(save.open(QIODevice::ReadWrite));
    QByteArray text = save.readAll();
    if (found == TFound::Damaged) text = text.left(text.size() / 2);
    if (found == TFound::AnotherProgramsWork) {
        const QString other = program + QStringLiteral("2"); // a program of another name
        text.replace("\"program\":\"" + program.toUtf8() + '"',
                     "\"program\":\"" + other.toUtf8() + '"');
        QVERIFY(text.contains(other.toUtf8()));
    }
    QVERIFY(save.resize(0));
    QCOMPARE(save.write(text), text.size());
    save.close();

    auto after = Machine(folder.path(), opened);
    form = w.Make(*after);
    QCOMPARE(after->Errors, QStringList());
    const QStringList aside = QDir(folder.path()).entryList({"*.damaged-*"}, QDir::Files);
    if (found == TFound::AsSaved) {
        QCOMPARE(Everything(form.get()), seen);
        QCOMPARE(aside, QStringList());
        return;
    }
    auto fresh = Machine(empty.path(), opened);
    QCOMPARE(Everything(form.get()), Everything(w.Make(*fresh).get()));
    const QString stamp = QDateTime(QDate(opened.Year, opened.Month, opened.Day),
                                    QTime(opened.Hour, opened.Min, opened.Sec))
                              .toString(QStringLiteral("yyyyMMddTHHmmss"));
    QCOMPARE(aside, QStringList{program + ".json.damaged-" + stamp});
    QFile kept(QDir(folder.path()).filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), text);
}

namespace {

// The window shown and given the keyboard, as a desktop does.
bool ShowActive(QWidget* form)
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

QString SaidName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// Where the pupil was: the control's name, from the window's description.
using TPlace = std::function<QString(const TWindowDescription&)>;

} // namespace

void TestUnfinishedWork::takenUpWhereThePupilWas_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<TWork>("work");
    QTest::addColumn<TPlace>("place");
    QTest::addColumn<bool>("older"); // the file as a version before kept no place
    const auto in = [](QWidget* f, const QString& box, const char* typed) {
        Box(f, box)->setFocus();
        QTest::keyClicks(Box(f, box), typed);
    };
    const TPlace first = [](const TWindowDescription& w) { return w.Answers.first(); };
    const TPlace last = [](const TWindowDescription& w) { return w.Answers.last(); };
    const TPlace second = [](const TWindowDescription& w) { return w.Answers[1]; };
    const TPlace mark = [](const TWindowDescription& w) { return w.MarkOn(); };
    const QList<std::tuple<const char*, TWork, TPlace, bool>> works{
        {"a new task",
         [](QWidget* f, const TWindowDescription& w, TFakePlatform&) { Press(f, w.Task); }, first,
         false},
        {"typed in the last box",
         [in](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             in(f, w.Answers.last(), "3");
         },
         last, false},
        {"moved on to the second box, nothing typed there",
         [in](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             in(f, w.Answers.first(), "12");
             Box(f, w.Answers[1])->setFocus();
         },
         second, false},
        {"checked: on the mark",
         [in](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             in(f, w.Answers.first(), "12");
             Press(f, w.Check);
         },
         mark, false},
        {"back in a box after the check",
         [in](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             in(f, w.Answers.first(), "12");
             Press(f, w.Check);
             Press(f, w.Continue);
             in(f, w.Answers[1], "4");
         },
         second, false},
        {"typed in the last box, saved by a version that kept no place",
         [in](QWidget* f, const TWindowDescription& w, TFakePlatform&) {
             Press(f, w.Task);
             in(f, w.Answers.last(), "3");
         },
         first, true},
    };
    for (const TWindowDescription& w : testing::Windows())
        for (const auto& [name, work, place, older] : works)
            QTest::newRow(qPrintable(w.Name + ": " + name)) << w.Name << work << place << older;
}

// The window started again on the work left unfinished puts the focus where
// the pupil was and says, with that control, that the work was taken up,
// not that a new task was given; the words go once the focus moves on.
void TestUnfinishedWork::takenUpWhereThePupilWas()
{
    QFETCH(QString, program);
    QFETCH(TWork, work);
    QFETCH(TPlace, place);
    QFETCH(bool, older);
    const TWindowDescription& w = testing::Window(program);
    QTemporaryDir folder;
    auto before = Machine(folder.path(), kMorning);
    auto form = w.Make(*before);
    QVERIFY(ShowActive(form.get()));
    work(form.get(), w, *before);
    form.reset();
    if (older) {
        QFile save(QDir(folder.path()).filePath(program + ".json"));
        QVERIFY(save.open(QIODevice::ReadWrite));
        QByteArray text = save.readAll();
        const qsizetype at = text.indexOf("\"focus\":");
        QVERIFY(at > 0);
        text.remove(at, text.indexOf(',', at) + 1 - at);
        QVERIFY(save.resize(0));
        QCOMPARE(save.write(text), text.size());
    }

    auto after = Machine(folder.path(), kLater);
    form = w.Make(*after);
    QVERIFY(ShowActive(form.get()));
    QWidget* at = QApplication::focusWidget();
    QVERIFY(at);
    QCOMPARE(at->objectName(), place(w));
    const QString said = SaidName(at);
    QVERIFY2(said.startsWith(w.RestoredWords), qPrintable(said));
    for (const QString& box : w.Answers)
        QVERIFY2(!SaidName(Box(form.get(), box)).startsWith(w.NewTaskWords), qPrintable(box));
    // Said once, its own name after it: a caption where it has no other.
    QVERIFY2(said.endsWith(u' '
                           + (common::PlainName(at).isEmpty()
                                  ? qobject_cast<QAbstractButton*>(at)->text().remove(u'&')
                                  : common::PlainName(at))),
             qPrintable(said));
    QTest::keyClick(at, Qt::Key_Tab);
    QVERIFY(!SaidName(at).startsWith(w.RestoredWords));
    QCOMPARE(after->Errors, QStringList());
}

void TestUnfinishedWork::eachPupilTakesUpTheirOwn_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<common::TPupil>("second"); // who starts after the first pupil
    const common::TPupil classmate{.Name = "Алиев Анвар", .Class = "5 «А»"};
    const common::TPupil sameNameOtherClass{.Name = "Раҳимова Фарида", .Class = "6 «Б»"};
    for (const TWindowDescription& w : testing::Windows()) {
        QTest::newRow(qPrintable(w.Name + ": a classmate")) << w.Name << classmate;
        QTest::newRow(qPrintable(w.Name + ": the same name in another class"))
            << w.Name << sameNameOtherClass;
        QTest::newRow(qPrintable(w.Name + ": no name asked")) << w.Name << common::TPupil{};
    }
}

// Two pupils one after the other on one shared login: the second starts
// fresh, the first pupil's work left waiting, and each record carries the
// name and class its own pupil gave; the first pupil's work comes back to
// them after the second has worked.
void TestUnfinishedWork::eachPupilTakesUpTheirOwn()
{
    QFETCH(QString, program);
    QFETCH(common::TPupil, second);
    const TWindowDescription& w = testing::Window(program);
    const common::TPupil first{.Name = "Раҳимова Фарида", .Class = "5 «А»"};
    QTemporaryDir folder, empty;
    auto before = Machine(folder.path(), kMorning, first);
    auto form = w.Make(*before);
    Press(form.get(), w.Task);
    TypeSome(form.get(), w);
    const QStringList seen = Everything(form.get());
    form.reset(); // a power cut, or the window left as it was

    auto next = Machine(folder.path(), kLater, second);
    form = w.Make(*next);
    auto fresh = Machine(empty.path(), kLater, second);
    QCOMPARE(Everything(form.get()), Everything(w.Make(*fresh).get()));
    Press(form.get(), w.Task);
    TypeSome(form.get(), w);
    Press(form.get(), w.Check);
    QCOMPARE(next->Records.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(next->Records.front().Pupil), second.Name);
    QCOMPARE(QString::fromStdString(next->Records.front().Class), second.Class);
    form.reset();

    auto again = Machine(folder.path(), kLater, first);
    form = w.Make(*again);
    QCOMPARE(Everything(form.get()), seen);
    if (!testing::Shown(form.get(), w.Check)) Press(form.get(), w.Clears());
    Press(form.get(), w.Check);
    QCOMPARE(again->Records.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(again->Records.front().Pupil), first.Name);
    QCOMPARE(QString::fromStdString(again->Records.front().Class), first.Class);
    QCOMPARE(again->Errors, QStringList());
}

void TestUnfinishedWork::momentReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("moment"); // invalid: the work is not taken up
    const QDate day(2024, 3, 15);
    const QTime time(10, 20, 30, 400);
    QTest::newRow("local time") << "2024-03-15T10:20:30.400" << QDateTime(day, time);
    QTest::newRow("UTC") << "2024-03-15T10:20:30.400Z" << QDateTime(day, time, Qt::UTC);
    QTest::newRow("east of UTC") << "2024-03-15T10:20:30.400+05:00"
                                 << QDateTime(day, time, Qt::OffsetFromUTC, 5 * 3600);
    QTest::newRow("west of UTC, half hours")
        << "2024-03-15T10:20:30.400-03:30" << QDateTime(day, time, Qt::OffsetFromUTC, -12600);
    QTest::newRow("leap day, last millisecond")
        << "2024-02-29T23:59:59.999" << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    QTest::newRow("the firmware's first moment")
        << "2000-01-01T00:00:00.000" << QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    for (const char* bad :
         {"", "2024-03-15", "2024-03-15T10:20:30", "2024-03-15T10:20:30.4",
          "2024-03-15 10:20:30.400", "2024-02-30T10:20:30.400", "2023-02-29T10:20:30.400",
          "2024-13-15T10:20:30.400", "2024-03-15T24:00:00.000", "2024-03-15T10:60:30.400",
          "2024-03-15T10:20:60.400", "2024-03-15T1O:20:30.400", "2024-03-15T10:20:30.400 ",
          "2024-03-15T10:20:30.400z", "2024-03-15T10:20:30.400+5:00",
          "2024-03-15T10:20:30.400+05:60", "2024-03-15T10:20:30.400+0500",
          "-024-03-15T10:20:30.400", "2024-03-15T10:20:30.-40"})
        QTest::newRow(qPrintable(QStringLiteral("not taken: \"%1\"").arg(bad)))
            << bad << QDateTime();
}

// The moment read back as the window wrote it, the same instant in the same
// kind of time, so the variant rebuilt from it is the one saved.
void TestUnfinishedWork::momentReadBack()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, moment);
    common::unfinished::TSavedWork work;
    work.Now = text.toStdString();
    const auto read = common::TUnfinishedWork::MomentOf(work);
    QCOMPARE(read.has_value(), moment.isValid());
    if (!read) return;
    QCOMPARE(read->Now, moment);
    QCOMPARE(read->Now.timeSpec(), moment.timeSpec());
    QCOMPARE(read->Now.toString(Qt::ISODateWithMs), text);
}

QTEST_MAIN(TestUnfinishedWork)
#include "tst_unfinishedwork.moc"
