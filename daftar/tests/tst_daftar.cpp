// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <fstream>

#include "checkrecord.h"
#include "csvexport.h"
#include "examine.h"
#include "exercise.h"
#include "journalfilter.h"
#include "journalfixture.h"
#include "journalmodel.h"

using common::journal::TCheckRecord;
using namespace daftar;

namespace {

// Tick 5000000 at 10:41:03.250 on 15 December 2026. The numbers expected in flags_data come from
// this reading, so a change here changes them.
const common::TClockReading kClock{5000000, 2026, 12, 15, 10, 41, 3, 250};

// Half is the default because it gives the flag tests both right and wrong boxes to edit.
TCheckRecord Record(const std::string& program,
                    fixture::TAnswered answered = fixture::TAnswered::Half)
{
    TCheckRecord r = fixture::MadeRecord(program, kClock, answered);
    r.Machine = "PC-07";
    r.Login = "pupil07";
    return r;
}

void Set(std::vector<std::pair<std::string, std::string>>& named, const std::string& name,
         const std::string& text)
{
    // A name that is not found changes nothing and raises no error, so a misspelt one would leave
    // the record as it was made.
    for (auto& [n, t] : named)
        if (n == name) t = text;
}

// What the journal says of a verdict, and of a difference.
QString Word(common::TAnswerVerdict v)
{
    return v == common::avRight ? "дуруст" : v == common::avWrong ? "нодуруст" : "бе баҳо";
}

QString Differs(const std::string& what, const QString& recorded, const QString& rebuilt)
{
    return QString::fromStdString(what) + ": дар сабт " + recorded + ", аз нав " + rebuilt;
}

QString Quoted(const std::string& text)
{
    return "«" + QString::fromStdString(text) + "»";
}

// A control as the differences name it: the teacher's word for it.
std::string Word(const common::TExercise& exercise, const std::string& name)
{
    return std::string(common::WordOf(exercise, name));
}

// A line for each box whose verdict the logic gives otherwise, in reading order.
QStringList VerdictLines(const common::TExercise& exercise, const TCheckRecord& recorded,
                         const TReplayed& rebuilt)
{
    QStringList out;
    for (std::size_t i = 0; i < exercise.AnswerBoxes.size(); ++i)
        if (recorded.Verdicts.at(i) != rebuilt.Verdicts.at(i))
            out << Differs(std::string(exercise.AnswerWords[i]),
                           "«" + Word(recorded.Verdicts[i]) + "»",
                           "«" + Word(rebuilt.Verdicts[i]) + "»");
    return out;
}

// The score and mark lines of a record whose check the logic gives otherwise.
QStringList ScoreAndMark(const TCheckRecord& recorded, const TReplayed& rebuilt)
{
    QStringList out;
    if (recorded.Score != rebuilt.Score)
        out << Differs("Хол", QString::number(recorded.Score), QString::number(rebuilt.Score));
    if (recorded.Mark != rebuilt.Mark)
        out << Differs("Баҳо", Quoted(recorded.Mark), Quoted(rebuilt.Mark));
    return out;
}

} // namespace

class TestDaftar : public QObject {
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void anotherClockReading_data();
    void anotherClockReading();
    void cannotCheck_data();
    void cannotCheck();
    void csvFields_data();
    void csvFields();
    void csvFile();
    void sortsAndFilters();
    void marksSortAsNumbers();
    void reasonInTheTable();
    void exportTellsSkippedLines();
};

using TEdit = std::function<void(TCheckRecord&)>;
// Lets the test table hold a function as a column value, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(TEdit)

// Each exercise's half-right record (its boxes right, wrong, right, ...),
// edited, against what its description and its logic give.
void TestDaftar::flags_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<TEdit>("edit");
    QTest::addColumn<QStringList>("differences");

    for (const common::TExercise* exercise : common::Exercises()) {
        const std::string program(exercise->Name);
        const TCheckRecord half = Record(program);
        const TCheckRecord right = Record(program, fixture::TAnswered::Right);
        auto row = [&](const char* what) {
            return &(QTest::addRow("%s: %s", program.c_str(), what)
                     << QString::fromStdString(program));
        };
        const std::string& first = half.Answers.at(0).first;
        const std::string& last = half.Answers.back().first;
        QCOMPARE(first, exercise->AnswerBoxes.front());
        QCOMPARE(last, exercise->AnswerBoxes.back());

        *row("as written") << TEdit([](TCheckRecord&) {}) << QStringList{};
        *row("a right check as written")
            << TEdit([=](TCheckRecord& r) { r = right; }) << QStringList{};
        const common::TAnswerVerdict second = half.Verdicts.at(1);
        const common::TAnswerVerdict flipped =
            second == common::avRight ? common::avWrong : common::avRight;
        *row("a verdict flipped") << TEdit([=](TCheckRecord& r) { r.Verdicts[1] = flipped; })
                                  << QStringList{Differs(std::string(exercise->AnswerWords[1]),
                                                         "«" + Word(flipped) + "»",
                                                         "«" + Word(second) + "»")};
        *row("a verdict left out") << TEdit([](TCheckRecord& r) { r.Verdicts.pop_back(); })
                                   << QStringList{Differs(Word(*exercise, last), "«нест»",
                                                          "«" + Word(half.Verdicts.back()) + "»")};
        *row("a verdict too many")
            << TEdit([](TCheckRecord& r) { r.Verdicts.push_back(common::avRight); })
            << QStringList{"Баҳоҳои зиёдатӣ дар сабт: 1"};
        *row("the score changed") << TEdit([](TCheckRecord& r) { r.Score += 2; })
                                  << QStringList{Differs("Хол", QString::number(half.Score + 2),
                                                         QString::number(half.Score))};
        // The mark of a right check written over the half-right one's.
        QVERIFY(right.Mark != half.Mark);
        *row("the mark changed") << TEdit([=](TCheckRecord& r) {
            r.Mark = right.Mark;
        }) << QStringList{Differs("Баҳо", Quoted(right.Mark), Quoted(half.Mark))};

        // A text on show edited: the answers are judged by the variant's own.
        const auto& [label, text] = half.Shown.at(0);
        const std::string edited = fixture::Spoiled(text);
        *row("a shown text changed")
            << TEdit([=](TCheckRecord& r) { Set(r.Shown, label, edited); })
            << QStringList{Differs(Word(*exercise, label), Quoted(edited), Quoted(text))};
        // A label the window did not record is no difference.
        *row("a shown text not recorded")
            << TEdit([](TCheckRecord& r) { r.Shown.erase(r.Shown.begin()); }) << QStringList{};

        // The first answer, right, made wrong: its verdict, the score and the mark.
        QCOMPARE(half.Verdicts.front(), common::avRight);
        TCheckRecord spoiled = half;
        spoiled.Answers.front().second = fixture::Spoiled(spoiled.Answers.front().second);
        const TReplayed again = Replay(spoiled);
        QCOMPARE(again.Verdicts.front(), common::avWrong);
        const TEdit spoil = [=](TCheckRecord& r) { r.Answers = spoiled.Answers; };
        *row("an answer changed")
            << spoil
            << (QStringList{Differs(Word(*exercise, first), "«дуруст»", "«нодуруст»")}
                << ScoreAndMark(half, again));

        // An answer the check cannot read stops it: no score or mark to compare,
        // and the boxes it did not reach have no verdict.
        if (const auto unreadable = fixture::UnreadableAnswer(half)) {
            TCheckRecord typed = half;
            Set(typed.Answers, unreadable->first, unreadable->second);
            const TReplayed stopped = Replay(typed);
            const QStringList differences =
                QStringList{"Санҷиши дубора дар ҷавоби нохоно қатъ шуд: "
                            + QString::fromStdString(stopped.Stopped)}
                << VerdictLines(*exercise, half, stopped);
            QVERIFY(differences.size() > 1);
            *row("an answer no check reads")
                << TEdit([=](TCheckRecord& r) { r.Answers = typed.Answers; }) << differences;
        }
    }
    // The record's times, whatever the program: the task's
    // "2026-12-15T10:41:03.350+05:00".
    const QString any = QString::fromUtf8(common::Exercises().front()->Name.data(),
                                          qsizetype(common::Exercises().front()->Name.size()));
    const auto timed = [](const char* checked, const char* now = nullptr) {
        return TEdit([=](TCheckRecord& r) {
            r.Checked = checked;
            if (now) r.Now = now;
        });
    };
    const QString early = QStringLiteral("Вақти санҷиш пеш аз вақти супориш аст: санҷиш «%1», "
                                         "супориш «2026-12-15T10:41:03.350+05:00»");
    QTest::newRow("checked a millisecond before its task")
        << any << timed("2026-12-15T10:41:03.349+05:00")
        << QStringList{early.arg("2026-12-15T10:41:03.349+05:00")};
    QTest::newRow("checked as the task came")
        << any << timed("2026-12-15T10:41:03.350+05:00") << QStringList{};
    QTest::newRow("checked after midnight")
        << any << timed("2026-12-16T00:01:10.000+05:00", "2026-12-15T23:59:58.000+05:00")
        << QStringList{};
    // A clock set back an hour between the two (summer time ending): the
    // texts' order is not the instants'.
    QTest::newRow("checked later at an hour less")
        << any << timed("2026-12-15T10:10:00.000+04:00") << QStringList{};
    QTest::newRow("checked earlier at an hour more")
        << any << timed("2026-12-15T10:50:00.000+06:00")
        << QStringList{early.arg("2026-12-15T10:50:00.000+06:00")};
    // Taken back after a power cut with the clock at its firmware's date.
    QTest::newRow("checked at the firmware's date")
        << any << timed("2002-01-01T00:00:41.007+05:00")
        << QStringList{early.arg("2002-01-01T00:00:41.007+05:00")};
}

// A record this version cannot rebuild is said to be so, never flagged as
// differing: a program it does not know, a newer format or program version.
// One of an older version is rebuilt by the rules of its version.
void TestDaftar::cannotCheck_data()
{
    QTest::addColumn<TEdit>("edit");
    QTest::addColumn<QString>("reason");

    // A name no program of this build has: every program's names joined.
    std::string unknown;
    for (const common::TExercise* e : common::Exercises()) unknown += e->Name;
    QTest::newRow("an unknown program")
        << TEdit([=](TCheckRecord& r) { r.Program = unknown; })
        << QString::fromStdString("Ин версияи дафтар барномаи «" + unknown + "»-ро намешиносад");
    QTest::newRow("a newer format")
        << TEdit([](TCheckRecord& r) { r.Format = common::journal::kRecordFormat + 1; })
        << "Сабт аз версияи навтари дафтар аст";
    QTest::newRow("a newer program version") << TEdit([](TCheckRecord& r) { r.Version = "1.10.0"; })
                                             << "Сабт аз версияи навтари барнома аст (1.10.0)";
    QTest::newRow("a newer major version") << TEdit([](TCheckRecord& r) { r.Version = "2"; })
                                           << "Сабт аз версияи навтари барнома аст (2)";
    QTest::newRow("a version that is no number")
        << TEdit([](TCheckRecord& r) { r.Version = "beta"; })
        << "Версияи барнома номаълум аст: «beta»";
    QTest::newRow("an older version")
        << TEdit([](TCheckRecord& r) { r.Version = "0.9.3"; }) << QString();
    QTest::newRow("this version, a pre-release")
        << TEdit([](TCheckRecord& r) { r.Version = "1.0.0-rc1"; }) << QString();
}

void TestDaftar::cannotCheck()
{
    QFETCH(TEdit, edit);
    QFETCH(QString, reason);
    for (const common::TExercise* exercise : common::Exercises()) {
        TCheckRecord r = Record(std::string(exercise->Name));
        edit(r);
        const TExamined examined = Examine(r);
        QVERIFY(!examined.Flagged());
        QCOMPARE(QString::fromStdString(examined.CannotCheck), reason);
        QCOMPARE(examined.Replayed.has_value(), reason.isEmpty());
        const TJournalRow row = RowOf(r, examined);
        QCOMPARE(QString::fromStdString(row.Flag),
                 reason.isEmpty() ? QString() : QStringLiteral("Санҷида намешавад"));
        QCOMPARE(QString::fromStdString(row.FlagNote), reason);
        // Its mark counted by its program's scheme only where it can be checked.
        QCOMPARE(row.MarkNumber.has_value(), reason.isEmpty());
        QCOMPARE(row.MostPoints.has_value(), reason.isEmpty());
        if (reason.isEmpty()) {
            QCOMPARE(*row.MarkNumber, exercise->MarkNumber(r.Score, r.Scale));
            QCOMPARE(*row.MostPoints, exercise->MostPoints());
        }
    }
}

// A record edited after the check, or made by other logic, is flagged with
// what differs.
void TestDaftar::flags()
{
    QFETCH(QString, program);
    QFETCH(TEdit, edit);
    // Made before the edit, so a difference can come from the edit alone.
    TCheckRecord r = Record(program.toStdString());
    edit(r);
    const TExamined examined = Examine(r);
    QStringList differences;
    for (const std::string& d : examined.Differences) differences << QString::fromStdString(d);
    QTEST(differences, "differences");
    QCOMPARE(examined.Flagged(), !differences.isEmpty());
    const TJournalRow row = RowOf(r, examined);
    // The journal row must tell the same story as the examination: a flag word when there are
    // differences, and all of them, one to a line, in its note.
    QCOMPARE(QString::fromStdString(row.Flag),
             differences.isEmpty() ? QString() : QStringLiteral("Фарқ"));
    QCOMPARE(QString::fromStdString(row.FlagNote), differences.join(u'\n'));
}

void TestDaftar::anotherClockReading_data()
{
    QTest::addColumn<QString>("program");
    for (const common::TExercise* exercise : common::Exercises())
        QTest::newRow(exercise->Name.data()) << QString::fromUtf8(exercise->Name.data());
}

// A record of another moment than its variant's: every text on show that
// differs, as the record has it and as the variant of its moment, then the
// check of that variant.
void TestDaftar::anotherClockReading()
{
    QFETCH(QString, program);
    const TCheckRecord made = Record(program.toStdString());
    const common::TExercise* exercise = common::FindExercise(made.Program);
    // The first of a few other readings that shows another variant: a
    // program may well read only part of the tick or of the time.
    TCheckRecord r;
    TReplayed other;
    QStringList shown;
    for (std::uint32_t step : {1000u, 1u, 3u, 12345u, 999983u}) {
        r = made;
        if (exercise->ReadsTick)
            r.Clock.Tick += step;
        else
            r.Clock.Sec = static_cast<std::uint16_t>((r.Clock.Sec + step) % 60);
        other = Replay(r);
        shown.clear();
        for (const auto& [label, text] : other.Shown)
            if (const std::string* recorded = TextOf(r.Shown, label); recorded && *recorded != text)
                shown << Differs(Word(*exercise, label), Quoted(*recorded), Quoted(text));
        if (!shown.isEmpty()) break;
    }
    QVERIFY(!shown.isEmpty());
    const TExamined examined = Examine(r);
    QVERIFY(examined.Flagged());
    QStringList differences;
    for (const std::string& d : examined.Differences) differences << QString::fromStdString(d);
    QCOMPARE(differences, shown << VerdictLines(*exercise, r, other) << ScoreAndMark(r, other));
}

void TestDaftar::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Зарина Қодирова"
                           << "Зарина Қодирова";
    QTest::newRow("comma") << "Қодирова, Зарина"
                           << "\"Қодирова, Зарина\"";
    QTest::newRow("semicolon") << "a;b"
                               << "\"a;b\"";
    QTest::newRow("quote") << "Ҷамшед \"Ҷ\""
                           << "\"Ҷамшед \"\"Ҷ\"\"\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("blank at an end") << " a"
                                     << "\" a\"";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDaftar::csvFields()
{
    QFETCH(QString, text);
    QTEST(QString::fromStdString(CsvField(text.toStdString())), "field");
}

// Today's columns, then the mark's number and the most points, left empty
// for a record that cannot be checked, then the class and where the answers
// came from.
void TestDaftar::csvFile()
{
    const TJournalRow row{.When = "2026-12-15T10:44:03",
                          .Day = "2026-12-15",
                          .Machine = "PC-07",
                          .Pupil = "Суҳроб",
                          .Class = "4 «Б»",
                          .Paper = false,
                          .Program = "Машқ, синфи 4",
                          .Score = 4,
                          .Mark = "3 (Миёна)",
                          .Flag = "Фарқ",
                          .FlagNote = "Хол",
                          .MarkNumber = 3,
                          .MostPoints = 8};
    TJournalRow unknown = row;
    unknown.Program = "zarbak";
    unknown.Score = 10;
    unknown.Mark = "10 (Аъло)";
    unknown.Flag = "Санҷида намешавад";
    unknown.MarkNumber = unknown.MostPoints = std::nullopt;
    unknown.Class.clear();
    unknown.Paper = true;
    QCOMPARE(QByteArray::fromStdString(JournalCsv({row, unknown})),
             QStringLiteral(
                 "\uFEFFСана ва вақт;Компютер;Хонанда;Барнома;Хол;Баҳо;Фарқ;"
                 "Баҳо (рақам);Ҳадди аксари хол;Синф;Манбаъ\r\n"
                 "2026-12-15T10:44:03;PC-07;Суҳроб;\"Машқ, синфи 4\";4;3 (Миёна);Фарқ;3;8;4 «Б»;"
                 "барнома\r\n"
                 "2026-12-15T10:44:03;PC-07;Суҳроб;zarbak;10;10 (Аъло);Санҷида намешавад;;;;"
                 "варақа\r\n")
                 .toUtf8());
}

// The score sorts as a number and the time as time; filters narrow together.
void TestDaftar::sortsAndFilters()
{
    const common::TExercise* exercise = common::Exercises().back();
    common::journal::TLoadedJournal journal;
    auto add = [&](const char* checked, const char* machine, int score, const char* klass) {
        TCheckRecord r = Record(std::string(exercise->Name), fixture::TAnswered::Right);
        r.Checked = checked;
        r.Machine = machine;
        r.Score = score; // flagged where the check gives another
        r.Class = klass;
        journal.Records.push_back({r, {}, 1, {}});
    };
    add("2026-12-15T09:05:00.000+05:00", "PC-01", 10, "7 «А»");
    add("2026-12-15T10:00:00.000+05:00", "PC-02", 9, "10 «Б»");
    add("2026-12-14T23:59:59.999+05:00", "PC-01", 2, "7 «А»");
    add("2026-12-15T09:30:00.000+05:00", "PC-01", 8, "");
    TJournalModel model;
    model.SetJournal(journal);
    TJournalFilter filter(&model);
    auto column = [&](int c) {
        QStringList out;
        for (int row = 0; row < filter.rowCount(); ++row)
            out << filter.index(row, c).data().toString();
        return out;
    };
    filter.sort(TJournalModel::colScore, Qt::AscendingOrder);
    QCOMPARE(column(TJournalModel::colScore), (QStringList{"2", "8", "9", "10"}));
    filter.sort(TJournalModel::colWhen, Qt::DescendingOrder);
    QCOMPARE(column(TJournalModel::colWhen),
             (QStringList{"2026-12-15 10:00:00", "2026-12-15 09:30:00", "2026-12-15 09:05:00",
                          "2026-12-14 23:59:59"}));
    filter.SetFilter(TJournalFilter::byMachine, "PC-01");
    filter.SetFilter(TJournalFilter::byDay, "2026-12-15");
    QCOMPARE(column(TJournalModel::colScore), (QStringList{"8", "10"}));
    filter.SetFilter(TJournalFilter::byMachine, "");
    QCOMPARE(filter.rowCount(), 3);
    QCOMPARE(filter.index(0, TJournalModel::colProgram).data().toString(),
             QString::fromUtf8(exercise->TajikName.data(), qsizetype(exercise->TajikName.size())));
    filter.SetFilter(TJournalFilter::byClass, "7 «А»");
    QCOMPARE(column(TJournalModel::colScore), (QStringList{"10"}));
    filter.SetFilter(TJournalFilter::byDay, "");
    filter.SetFilter(TJournalFilter::byClass, "");
    filter.sort(TJournalModel::colClass, Qt::AscendingOrder);
    QCOMPARE(column(TJournalModel::colClass), (QStringList{"", "10 «Б»", "7 «А»", "7 «А»"}));
    QCOMPARE(model.headerData(TJournalModel::colClass, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Синф"));
}

// Marks of every spelling sort by their number, a record that cannot be
// checked (no number) first.
void TestDaftar::marksSortAsNumbers()
{
    common::journal::TLoadedJournal journal;
    for (const common::TExercise* exercise : common::Exercises())
        for (auto answered :
             {fixture::TAnswered::Right, fixture::TAnswered::Empty, fixture::TAnswered::Half})
            journal.Records.push_back({Record(std::string(exercise->Name), answered), {}, 1, {}});
    TCheckRecord unknown = journal.Records.front().Record;
    for (const common::TExercise* e : common::Exercises()) unknown.Program += e->Name;
    unknown.Id = "ffffffffffffffffffffffffffffffff";
    journal.Records.push_back({unknown, {}, 1, {}});
    TJournalModel model;
    model.SetJournal(journal);
    TJournalFilter filter(&model);
    filter.sort(TJournalModel::colMark, Qt::AscendingOrder);
    std::vector<int> numbers;
    for (int row = 0; row < filter.rowCount(); ++row) {
        const TJournalRow& r = model.Row(filter.mapToSource(filter.index(row, 0)).row());
        numbers.push_back(r.MarkNumber.value_or(0));
        // The number is the one the mark's own text writes.
        if (r.MarkNumber)
            QCOMPARE(QRegularExpression("\\d+").match(QString::fromStdString(r.Mark)).captured(),
                     QString::number(*r.MarkNumber));
    }
    QCOMPARE(numbers.front(), 0);
    QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
    QVERIFY(numbers.back() == 5);
}

// A flagged row says why beside its flag, every difference in one line.
void TestDaftar::reasonInTheTable()
{
    const common::TExercise* exercise = common::Exercises().front();
    TCheckRecord edited = Record(std::string(exercise->Name));
    edited.Score += 1;
    edited.Verdicts[1] = edited.Verdicts[1] == common::avRight ? common::avWrong : common::avRight;
    common::journal::TLoadedJournal journal;
    journal.Records.push_back({Record(std::string(exercise->Name)), {}, 1, {}});
    journal.Records.push_back({edited, {}, 2, {}});
    TJournalModel model;
    model.SetJournal(journal);
    QTRY_VERIFY(model.FlagsDone());
    // The verdict and the score, in the order Examine finds them.
    QStringList differences;
    for (const std::string& d : Examine(edited).Differences)
        differences << QString::fromStdString(d);
    QCOMPARE(differences.size(), 2);
    QCOMPARE(model.headerData(TJournalModel::colReason, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Сабаб"));
    QCOMPARE(model.index(0, TJournalModel::colReason).data().toString(), QString());
    const QString reason = model.index(1, TJournalModel::colReason).data().toString();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(reason, differences.join(QStringLiteral("; ")));
    QVERIFY2(reason.contains(QString::fromUtf8(exercise->AnswerWords[1].data(),
                                               qsizetype(exercise->AnswerWords[1].size()))),
             qPrintable(reason));
    QCOMPARE(model.index(1, TJournalModel::colFlag).data().toString(), QStringLiteral("Фарқ"));
}

// The export writes the checks it read and tells the lines it skipped, a
// line a file however many there are, and still succeeds.
void TestDaftar::exportTellsSkippedLines()
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::create_directories(folder / "PC-01");
    std::filesystem::create_directories(folder / "PC-02");
    TCheckRecord good = Record(std::string(common::Exercises().front()->Name));
    good.Id = "0123456789abcdef0123456789abcdef";
    {
        std::ofstream day(folder / "PC-01" / "2026-12-15.jsonl");
        day << common::journal::RecordLine(good) << "\n[1]\n";
        std::ofstream garbage(folder / "PC-02" / "2026-12-15.jsonl");
        for (int i = 0; i < 500; ++i) garbage << "garbage " << i << '\n';
    }
    QProcess daftar;
    daftar.start(QStringLiteral(DAFTAR_EXE),
                 {"--export-csv", dir.filePath("journal.csv"), dir.path()});
    QVERIFY(daftar.waitForFinished(60000));
    QCOMPARE(daftar.exitStatus(), QProcess::NormalExit);
    QCOMPARE(daftar.exitCode(), 0);
    const QString file = dir.path() + "/PC-0%1/2026-12-15.jsonl";
    QCOMPARE(QString::fromUtf8(daftar.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{file.arg(1)
                              + ": 1 сатри вайрон гузаронида шуд; аввалин, сатри 2: "
                                "Сатр сабти санҷиш нест",
                          file.arg(2)
                              + ": 500 сатри вайрон гузаронида шуд; аввалин, сатри 1: "
                                "Сатр вайрон аст"}));
    QFile csv(dir.filePath("journal.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count("\r\n"), 2);
}

// Runs without a window system, as the models and the CSV code are tested with no widget.
QTEST_GUILESS_MAIN(TestDaftar)
#include "tst_daftar.moc"
