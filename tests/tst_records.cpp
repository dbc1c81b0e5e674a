// SPDX-License-Identifier: GPL-3.0-or-later
// Every window keeps one record of each check that reached its verdicts,
// before the mark shows: the moment, the texts on show, the answers as the
// check read them with their verdicts, score and mark, the machine, user and
// pupil. A check stopped by an error, continuing and a new task keep none;
// where no folder keeps the record the pupil still gets the mark.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "controls.h"
#include "exercise.h"
#include "exerciseform.h"
#include "fakeplatform.h"
#include "formrecord.h"
#include "verdictview.h"
#include "windows.h"

namespace {

using common::journal::TCheckRecord;
using TPairs = std::vector<std::pair<std::string, std::string>>;

// Answers every window reads to the end: a number in each box, or the first
// left empty.
QStringList Answers(const testing::TWindowDescription& w, bool firstEmpty)
{
    // One "1" for each answer box, so the list matches w.Answers index by index, as Check needs.
    // With firstEmpty a window of three boxes gets "", "1", "1".
    QStringList answers(w.Answers.size(), "1");
    if (firstEmpty) answers.first().clear();
    return answers;
}

// The control's text, label or box.
QString TextOf(const QWidget* form, const QString& name)
{
    // Looked up as a plain QWidget because the name may belong to either kind of control. The name
    // must be that of a QLabel or a QLineEdit: whatever is no label is read as a box.
    const QWidget* w = testing::Get<QWidget>(form, name);
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    return qobject_cast<const QLineEdit*>(w)->text();
}

// Name and text pairs in the order of names, the same shape as a record's Shown and Answers, so
// one comparison covers the names, the texts and their order.
TPairs Texts(const QWidget* form, const QStringList& names)
{
    TPairs texts;
    for (const QString& name : names)
        texts.emplace_back(name.toStdString(), TextOf(form, name).toStdString());
    return texts;
}

// Returns a reference, so a window without an exercise of its name has nothing to give back:
// qFatal ends the whole run there.
const common::TExercise& ExerciseOf(const testing::TWindowDescription& w)
{
    const common::TExercise* exercise = common::FindExercise(w.Name.toStdString());
    if (!exercise) qFatal("no exercise %s", qPrintable(w.Name));
    return *exercise;
}

} // namespace

// The tests share one platform, window and form, which each row builds anew before it uses them.
// Press and Check work on the current form, so they come after a window is made. The expected
// values come from the platform, from the window's own controls and from the exercise of the same
// name.
class TestRecords : public QObject {
    Q_OBJECT

private:
    // Declared before window, so it is destroyed after it: members go in reverse order, and the
    // window was made on this platform.
    std::unique_ptr<testing::TFakePlatform> platform;
    std::unique_ptr<QWidget> window;
    // The same object as window, seen as its form type. It owns nothing and holds only until
    // window is reset.
    common::TExerciseForm* form = nullptr;

    // Scale and pupil are set before the window is made, so it finds them from its first moment.
    // Ends with a variant on show, pressing the task button only where the window doesn't bring
    // one itself.
    void Open(const testing::TWindowDescription& w, char separator = '.',
              common::TMarkScale scale = common::TMarkScale::Five, common::TPupil pupil = {})
    {
        // The old window goes first, while the platform it was made on still exists; the next line
        // destroys that platform.
        window.reset();
        platform = std::make_unique<testing::TFakePlatform>(separator);
        platform->MarkScale = scale;
        platform->Pupil = pupil;
        window = w.Make(*platform);
        form = qobject_cast<common::TExerciseForm*>(window.get());
        QVERIFY(form);
        if (!w.OpensWithVariant) Press(w.Task);
    }
    void Press(const QString& button) { testing::Get<QAbstractButton>(form, button)->click(); }
    // Types the answers as key presses, then presses the check button. Needs a text for each of
    // w.Answers; an empty one leaves its box empty.
    void Check(const testing::TWindowDescription& w, const QStringList& answers)
    {
        for (qsizetype i = 0; i < w.Answers.size(); ++i) {
            QLineEdit* box = testing::Get<QLineEdit>(form, w.Answers[i]);
            // keyClicks adds to what the box holds, so without this a second "1" would make "11".
            box->clear();
            QTest::keyClicks(box, answers[i]);
        }
        Press(w.Check);
    }

private slots:
    void finishedCheckIsRecorded_data();
    void finishedCheckIsRecorded();
    void noRecordWithoutVerdicts_data();
    void noRecordWithoutVerdicts();
    void unkeptRecordStillMarks_data();
    void unkeptRecordStillMarks();
    void timesKeepTheirOffset_data();
    void timesKeepTheirOffset();
};

// Four rows for each window: plain, an empty first box with a name but no class, a name with a
// class, and the comma together with scale 10. The scale travels as an int and is cast to
// TMarkScale in the test.
void TestRecords::finishedCheckIsRecorded_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("firstEmpty");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("pupilClass");
    for (const testing::TWindowDescription& w : testing::Windows()) {
        const QString n = w.Name;
        QTest::newRow(qPrintable(n + ", typed")) << n << false << '.' << 5 << ""
                                                 << "";
        QTest::newRow(qPrintable(n + ", first empty, a pupil's name"))
            << n << true << '.' << 5 << "Алиев Анвар"
            << "";
        QTest::newRow(qPrintable(n + ", a pupil of a class"))
            << n << false << '.' << 5 << "Раҳимова Фарида"
            << "5 «А»";
        QTest::newRow(qPrintable(n + ", comma, scale 10")) << n << false << ',' << 10 << ""
                                                           << "";
    }
}

void TestRecords::finishedCheckIsRecorded()
{
    QFETCH(QString, program);
    QFETCH(bool, firstEmpty);
    QFETCH(char, separator);
    QFETCH(int, scale);
    QFETCH(QString, pupil);
    QFETCH(QString, pupilClass);
    const testing::TWindowDescription& w = testing::Window(program);
    Open(w, separator, static_cast<common::TMarkScale>(scale),
         {.Name = pupil, .Class = pupilClass});
    // The title up to the first " — ", so a pupil's name already added to it drops out. The title
    // check below puts the name back and compares the whole.
    const QString ownTitle = form->windowTitle().section(" — ", 0, 0);
    // Starts as a text no mark would show, so a callback that never ran fails the comparison with
    // the empty string below, instead of passing as an empty mark.
    QString markAtRecord = "no record";
    platform->OnRecord = [&] { markAtRecord = TextOf(form, w.Mark.last()); };
    // Copied before the check, as the new task pressed at the end may change the form's moment.
    // There is a value to copy because Open leaves a variant on show.
    const common::TVariantMoment moment = *form->Moment();
    Check(w, Answers(w, firstEmpty));

    QCOMPARE(platform->Records.size(), std::size_t(1));
    const TCheckRecord& r = platform->Records.front();
    // Kept before the mark shows.
    QCOMPARE(markAtRecord, QString());
    QCOMPARE(QString::fromStdString(r.Mark), TextOf(form, w.Mark.last()));
    QVERIFY(!r.Mark.empty());
    // Only the shape of the id is checked: 32 lowercase hexadecimal digits.
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromStdString(r.Id)).hasMatch());
    QCOMPARE(r.Format, common::journal::kRecordFormat);
    QCOMPARE(r.Source, std::string(common::journal::kFromWindow));
    QCOMPARE(QString::fromStdString(r.Program), w.Name);
    QCOMPARE(r.Version, std::string(EXERCISES_VERSION));
    QCOMPARE(r.Machine, std::string("PC-07"));
    QCOMPARE(r.Login, std::string("pupil01"));
    QCOMPARE(QString::fromStdString(r.Pupil), pupil);
    QCOMPARE(QString::fromStdString(r.Class), pupilClass);
    QCOMPARE(form->windowTitle(), pupil.isEmpty() ? ownTitle : ownTitle + " — " + pupil);
    // The fake machine's clock, in UTC; a moment of the date and time alone
    // has no tick.
    const common::TExercise& exercise = ExerciseOf(w);
    QCOMPARE(QString::fromStdString(r.Checked), "2024-03-15T10:20:30.400+00:00");
    QCOMPARE(QString::fromStdString(r.Now), "2024-03-15T10:20:30.400+00:00");
    // A copy, so that the tick can be zeroed for the comparison without changing the platform's
    // clock.
    common::TClockReading clock = platform->Clock;
    if (!exercise.ReadsTick) clock.Tick = 0;
    QCOMPARE(r.Clock.Tick, clock.Tick);
    QCOMPARE((std::array{r.Clock.Year, r.Clock.Month, r.Clock.Day, r.Clock.Hour, r.Clock.Min,
                         r.Clock.Sec, r.Clock.MSec}),
             (std::array{clock.Year, clock.Month, clock.Day, clock.Hour, clock.Min, clock.Sec,
                         clock.MSec}));
    QCOMPARE(r.Draws, moment.Draws);
    QCOMPARE(r.Draws.size(), std::size_t(exercise.Draws));
    QCOMPARE(r.Separator, separator);
    QCOMPARE(static_cast<int>(r.Scale), scale);
    // Read from the controls after the check but before Continue and Task are pressed, while they
    // still show the variant and answers that were judged.
    QCOMPARE(r.Shown, Texts(form, w.VariantTexts));
    QCOMPARE(r.Answers, Texts(form, w.Answers));
    // Equal sizes come first: the answers were just matched to w.Answers, so each index in the
    // loop below has its box.
    QCOMPARE(r.Verdicts.size(), r.Answers.size());
    for (std::size_t i = 0; i < r.Verdicts.size(); ++i)
        QCOMPARE(r.Verdicts[i],
                 common::SaidVerdict(testing::Get<QLineEdit>(form, w.Answers[qsizetype(i)])));
    QVERIFY(r.Score >= 0);

    // Neither continuing nor a new task is a check.
    if (!w.Continue.isEmpty()) Press(w.Continue);
    Press(w.Task);
    QCOMPARE(platform->Records.size(), std::size_t(1));
    QVERIFY(platform->Errors.isEmpty());
}

void TestRecords::noRecordWithoutVerdicts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("taskFirst");
    QTest::addColumn<QStringList>("answers");
    for (const testing::TWindowDescription& w : testing::Windows()) {
        // An empty list means that the window has no such answers, and it gets no row. Otherwise
        // one of them must be "abc", whose place names the box: for "1", "abc" it is w.Answers[1].
        const QStringList stopping = w.StoppingAnswers();
        if (!stopping.isEmpty())
            QTest::newRow(qPrintable(w.Name + ", a text that is no number in "
                                     + w.Answers[stopping.indexOf("abc")]))
                << w.Name << true << stopping;
        if (!w.Monkey.FirstPressNotice.isEmpty())
            QTest::newRow(qPrintable(w.Name + ", no variant yet"))
                << w.Name << false << QStringList(w.Answers.size(), "1");
    }
}

// A check that stops where its logic stops on the texts (an error) or that
// has no variant to judge (a notice) keeps no record; one that runs to the
// end keeps one.
void TestRecords::noRecordWithoutVerdicts()
{
    QFETCH(QString, program);
    QFETCH(bool, taskFirst);
    QFETCH(QStringList, answers);
    const testing::TWindowDescription& w = testing::Window(program);
    // Built by hand, not through Open, which would put a variant on show and leave nothing to test
    // in the rows that start without one.
    window.reset();
    platform = std::make_unique<testing::TFakePlatform>();
    window = w.Make(*platform);
    form = qobject_cast<common::TExerciseForm*>(window.get());
    if (taskFirst && !w.OpensWithVariant) Press(w.Task);
    // These rows end here, before the moment is dereferenced below: that needs a variant.
    if (!taskFirst) {
        Check(w, answers);
        QVERIFY(platform->Records.empty());
        QCOMPARE(platform->Errors, QStringList());
        QCOMPARE(platform->Messages, QStringList{w.Monkey.FirstPressNotice});
        return;
    }
    const common::TVariantMoment moment = *form->Moment();
    Check(w, answers);
    // The expected result isn't in the table: the exercise judges the same texts again from the
    // same clock, draws and separator. If Stopped has a text, the window must have no record and
    // one error; if it is empty, a record and no error.
    const common::TRebuiltCheck rebuilt =
        ExerciseOf(w).Rebuild({.Clock = moment.Clock,
                               .Draws = moment.Draws,
                               .Separator = platform->Locale.DecimalSeparator,
                               .Version = EXERCISES_VERSION},
                              Texts(form, w.Answers), platform->MarkScale);
    const bool stopped = !rebuilt.Stopped.empty();
    QCOMPARE(platform->Records.empty(), stopped);
    QCOMPARE(platform->Errors.size(), stopped ? 1 : 0);
    QCOMPARE(platform->Messages, QStringList());
}

void TestRecords::unkeptRecordStillMarks_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestRecords::unkeptRecordStillMarks()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& w = testing::Window(program);
    Open(w);
    // Set once the variant is on show, so the keeping of the check's record is what fails.
    platform->RecordsFail = true;
    Check(w, Answers(w, false));
    QVERIFY(platform->Records.empty());
    // Stops the test unless there is exactly one error, so front() below has an element to read.
    QCOMPARE(platform->Errors.size(), 1);
    QVERIFY2(
        platform->Errors.front().startsWith("Сабт кардани натиҷа имкон надорад: /results/PC-07"),
        qPrintable(platform->Errors.front()));
    QVERIFY(!TextOf(form, w.Mark.last()).isEmpty());
    for (const QString& label : w.Mark) QVERIFY(testing::Shown(form, label));
}

// The same local time in each row, only the offset differs. West is negative: -(3 * 3600 + 1800)
// is -12600 seconds, written -03:30.
void TestRecords::timesKeepTheirOffset_data()
{
    QTest::addColumn<int>("offset"); // seconds east of UTC
    QTest::addColumn<QString>("text");
    QTest::newRow("Dushanbe") << 5 * 3600 << "2026-12-15T10:42:07.050+05:00";
    QTest::newRow("UTC") << 0 << "2026-12-15T10:42:07.050+00:00";
    QTest::newRow("west, half hours") << -(3 * 3600 + 1800) << "2026-12-15T10:42:07.050-03:30";
}

// The rows also fix the form of the text: 50 milliseconds are padded to .050, and a zero offset is
// written +00:00, not Z.
void TestRecords::timesKeepTheirOffset()
{
    QFETCH(int, offset);
    QFETCH(QString, text);
    const QDateTime time(QDate(2026, 12, 15), QTime(10, 42, 7, 50), Qt::OffsetFromUTC, offset);
    QCOMPARE(QString::fromStdString(common::IsoTime(time)), text);
}

// The windows are widgets, so this needs the main that creates a QApplication.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
