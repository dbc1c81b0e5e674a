// SPDX-License-Identifier: GPL-3.0-or-later
// Every window comes back, after a crash, to the work saved as it changed:
// the same variant, answers, colours, mark and buttons, at the next start,
// whatever day the clock says then.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "checkrecorder.h"
#include "controls.h"
#include "exerciseform.h"
#include "widgetcolors.h"
#include "windows.h"

namespace {

using testing::TFakePlatform;
using testing::TWindowDescription;

// Everything a pupil sees of the window and a screen reader reads of its
// boxes, control by control.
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
                             box->isReadOnly() ? " ro" : "", box->accessibleName(),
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
std::unique_ptr<TFakePlatform> Machine(const QString& folder, common::TClockReading clock)
{
    auto platform = std::make_unique<TFakePlatform>();
    platform->UnfinishedFolder = folder;
    platform->Clock = clock;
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
    auto before = Machine(folder.path(), kMorning);
    auto form = w.Make(*before);
    dynamic_cast<common::TExerciseForm&>(*form).SetPupilName("Фарида Раҳимова");
    work(form.get(), w, *before);
    const QStringList seen = Everything(form.get());
    form.reset();

    auto after = Machine(folder.path(), kLater);
    form = w.Make(*after);
    QCOMPARE(Everything(form.get()), seen);
    QCOMPARE(after->Errors, QStringList());
    QCOMPARE(after->Messages, QStringList());
    // The check run again is no check of the pupil's: no second record.
    QCOMPARE(after->Records.size(), std::size_t{0});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{program + ".json"});
    // And it goes on: a pupil's key after the start is saved as before.
    QWidget* box = Box(form.get(), w.Answers.first());
    if (!box->isHidden() && !Box(form.get(), w.Answers.first())->isReadOnly()) {
        QTest::keyClicks(box, "9");
        const QStringList typed = Everything(form.get());
        form.reset();
        auto again = Machine(folder.path(), kLater);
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

QTEST_MAIN(TestUnfinishedWork)
#include "tst_unfinishedwork.moc"
