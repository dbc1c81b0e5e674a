// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "checkrecorder.h"
#include "exceptions.h"
#include "golden.h"
#include "logictext.h"
#include "marktable.h"
#include "rebuilt.h"
#include "sendrowcheck.h"
#include "sendrowexercise.h"
#include "sendrowgenerator.h"
#include "sendrowtajik.h"

using namespace common;
using namespace sendrow;

namespace {

// The example written out as a pupil would read it: "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t".
QString Polynomial(const TPolynomialExample& ex)
{
    const QChar v(ex.Variable);
    return QString("%1(%2) = %3%2^%4 %5 %6%2^%7 %8 %9%2^%10 %11 %12%2")
        .arg(QChar(ex.Function))
        .arg(v)
        .arg(ex.C[0])
        .arg(ex.E[0])
        .arg(QtText(ex.S[0]))
        .arg(ex.C[1])
        .arg(ex.E[1])
        .arg(QtText(ex.S[1]))
        .arg(ex.C[2])
        .arg(ex.E[2])
        .arg(QtText(ex.S[2]))
        .arg(ex.C[3]);
}

QStringList AnswerRow(const TPolynomialExample& ex)
{
    QStringList row;
    for (int box : kRowOrder) row << QtText(ExpectedAnswer(ex, box));
    return row;
}

// Answers given in the order of the answer row, placed into their boxes.
std::array<std::string, kBoxCount> FromRow(const QStringList& row)
{
    std::array<std::string, kBoxCount> answers;
    for (int i = 0; i < kBoxCount; ++i) answers[kRowOrder[i] - 1] = row[i].toStdString();
    return answers;
}

QString BoxName(int box)
{
    return QString("Edit%1").arg(box);
}

// The verdicts in the order they came, then the score and mark, or the
// error and the box it stopped at.
QStringList Outcome(const TPolynomialExample& ex, const std::array<std::string, kBoxCount>& answers,
                    char separator)
{
    QStringList events = testing::Outcome(
        BoxName, [&](TCheckListener& rec) { return *CheckAnswers(ex, answers, separator, rec); });
    const QString error = "EConvertError ";
    if (events.last().startsWith(error)) {
        const int stoppedAt = kJudgingOrder[events.size() - 1];
        events.last() = QString("EConvertError at Edit%1: %2")
                            .arg(stoppedAt)
                            .arg(events.last().mid(error.size()));
    }
    return events;
}

// Verdict events for the boxes in judging order, all with the same verdict
// except those listed, which have the other.
QStringList Verdicts(TAnswerVerdict verdict, const QList<int>& others = {})
{
    const TAnswerVerdict theOther = verdict == avRight ? avWrong : avRight;
    QStringList out;
    for (int box : kJudgingOrder)
        out << QString("Edit%1 %2")
                   .arg(box)
                   .arg(testing::VerdictName(others.contains(box) ? theOther : verdict));
    return out;
}

// A golden line's moment: the day and the time of day, all the example
// comes from (its date texts are of many forms, some of no clock).
TRecordedMoment GoldenMoment(const QJsonObject& line)
{
    auto u16 = [&](const char* key) { return static_cast<std::uint16_t>(line[key].toInt()); };
    TRecordedMoment m;
    m.Clock = {0, 2022, 6, u16("D"), u16("H"), u16("M"), u16("S"), 0};
    return m;
}

// w(t) = 9t^11 + 5t^9 + 10t^7 + 85t
const QStringList kRightRow{"99", "10", "+", "45", "8", "+", "70", "6", "+", "85"};

} // namespace

class TestSendrowLogic : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void momentTexts_data();
    void momentTexts();
    void foldByThirds_data();
    void foldByThirds();
    void unreadableTexts_data();
    void unreadableTexts();
    void signedFieldOutsideTheTables();
    void tajikLetters_data();
    void tajikLetters();
    void check_data();
    void check();
    void checkWithoutExample();
    void marks_data();
    void marks();
    void goldenVariants();
    void goldenAnswers();
    void rebuild_data();
    void rebuild();
};

void TestSendrowLogic::workedExamples_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("polynomial");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("read"); // as a screen reader gets it
    QTest::newRow("13th, 14:23:05")
        << "13.03.2024"
        << "14:23:05"
        << "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t" << kRightRow << "w(t) = 9t¹¹ + 5t⁹ + 10t⁷ + 85t";
    QTest::newRow("3rd, one-digit hour 9:05:07")
        << "03.05.2024"
        << "9:05:07"
        << "f(x) = 8x^11 - 9x^9 + 19x^7 + 72x"
        << QStringList{"88", "10", "-", "81", "8", "+", "133", "6", "+", "72"}
        << "f(x) = 8x¹¹ − 9x⁹ + 19x⁷ + 72x";
    QTest::newRow("1st, 0:00:00") << "01.01.2024"
                                  << "0:00:00"
                                  << "f(x) = 5x^11 - 9x^9 + 7x^7 + 171x"
                                  << QStringList{"55", "10", "-", "81", "8",
                                                 "+",  "49", "6", "+",  "171"}
                                  << "f(x) = 5x¹¹ − 9x⁹ + 7x⁷ + 171x";
    QTest::newRow("1st, 00:00:00 reads as 0:00:00")
        << "01.01.2024"
        << "00:00:00"
        << "f(x) = 5x^11 - 9x^9 + 7x^7 + 171x"
        << QStringList{"55", "10", "-", "81", "8", "+", "49", "6", "+", "171"}
        << "f(x) = 5x¹¹ − 9x⁹ + 7x⁷ + 171x";
    // Only the first two characters of the date count.
    QTest::newRow("day-first text of any shape")
        << "13 Mar"
        << "14:23:05"
        << "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t" << kRightRow << "w(t) = 9t¹¹ + 5t⁹ + 10t⁷ + 85t";
}

void TestSendrowLogic::workedExamples()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, polynomial);
    QFETCH(QStringList, row);
    QFETCH(QString, read);
    const TPolynomialExample ex = ComposeExample(date.toStdString(), time.toStdString());
    QCOMPARE(Polynomial(ex), polynomial);
    QCOMPARE(AnswerRow(ex), row);
    QCOMPARE(QString::fromStdString(PolynomialText(ex)), read);
}

void TestSendrowLogic::momentTexts_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("polynomial");
    QTest::newRow("13th, 14:23:05") << 2024 << 3 << 13 << 14 << 23 << 5 << "13.03.2024"
                                    << "14:23:05"
                                    << "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t";
    QTest::newRow("3rd, one-digit hour") << 2024 << 5 << 3 << 9 << 5 << 7 << "03.05.2024"
                                         << "9:05:07"
                                         << "f(x) = 8x^11 - 9x^9 + 19x^7 + 72x";
    QTest::newRow("midnight") << 2024 << 1 << 1 << 0 << 0 << 0 << "01.01.2024"
                              << "0:00:00"
                              << "f(x) = 5x^11 - 9x^9 + 7x^7 + 171x";
}

// Day first and a 24-hour clock, whatever the user's formats; the example
// is the one its texts give.
void TestSendrowLogic::momentTexts()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, polynomial);
    const TMoment moment{year, month, day, hour, minute, second};
    QCOMPARE(QtText(DateText(moment)), date);
    QCOMPARE(QtText(TimeText(moment)), time);
    QCOMPARE(Polynomial(ExampleAt(moment)), polynomial);
}

void TestSendrowLogic::foldByThirds_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("folded");
    QTest::newRow("equal to the bound stays") << 203 << 203 << 203;
    QTest::newRow("below the bound stays") << 9 << 17 << 9;
    QTest::newRow("one step") << 18 << 17 << 6;
    QTest::newRow("one step, fraction cut") << 1547 << 203 << 171;
    QTest::newRow("five steps, the last from just above")
        << 4873 << 20 << 6; // .., 60.16, 20.05, 6.68
}

void TestSendrowLogic::foldByThirds()
{
    QFETCH(int, a);
    QFETCH(int, bound);
    QFETCH(int, folded);
    QCOMPARE(FoldByThirds(a, bound), folded);
}

void TestSendrowLogic::unreadableTexts_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("message");
    QTest::newRow("month-first date") << "3/15/2024"
                                      << "14:23:05"
                                      << "'3/' is not a valid integer value";
    QTest::newRow("date in words") << "март 2024"
                                   << "14:23:05"
                                   << "'ма' is not a valid integer value";
    QTest::newRow("empty date") << ""
                                << "14:23:05"
                                << "'' is not a valid integer value";
    // Eleven characters: read as a one-digit hour, and the second is cut first.
    QTest::newRow("12-hour time") << "15.03.2024"
                                  << "12:05:07 PM"
                                  << "':0' is not a valid integer value";
    QTest::newRow("minute before hour") << "15.03.2024"
                                        << "1x:2y:05"
                                        << "'2y' is not a valid integer value";
    QTest::newRow("empty time") << "15.03.2024"
                                << ""
                                << "'' is not a valid integer value";
}

void TestSendrowLogic::unreadableTexts()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, message);
    try {
        ComposeExample(date.toStdString(), time.toStdString());
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        QCOMPARE(QtText(e.Message()), message);
    }
}

void TestSendrowLogic::signedFieldOutsideTheTables()
{
    // A sign in the seconds reads as a negative second, whose remainder picks
    // no row of the sign table: a range error, never a read past the table.
    QVERIFY_THROWS_EXCEPTION(ERangeError, ComposeExample("13.03.2024", "14:23:-5"));
    // "+5" is an ordinary 5.
    QCOMPARE(ComposeExample("13.03.2024", "14:23:+5"), ComposeExample("13.03.2024", "14:23:05"));
}

void TestSendrowLogic::tajikLetters_data()
{
    QTest::addColumn<QString>("legacy");
    QTest::addColumn<QString>("shown");
    QTest::newRow("mark 5") << "Бањоятон 5 (Панљ)"
                            << "Баҳоятон 5 (Панҷ)";
    QTest::newRow("task") << "Њосилаи функсияи зеринро, ки шакли бисёраъзогиро дорад, ёбед:"
                          << "Ҳосилаи функсияи зеринро, ки шакли бисёраъзогиро дорад, ёбед:";
    QTest::newRow("prompt") << "Љавобњоро дар майдонњои мувофиќ дохил кунед:"
                            << "Ҷавобҳоро дар майдонҳои мувофиқ дохил кунед:";
    QTest::newRow("capital Қ, Ғ, Ӯ and small ғ, ӯ") << "Ќ Ѓ ѓ Ў ў"
                                                    << "Қ Ғ ғ Ӯ ӯ";
    QTest::newRow("ordinary Cyrillic and ASCII stay") << "Натича f'(x)="
                                                      << "Натича f'(x)=";
    QTest::newRow("Tajik letters stay") << "Ҳ ҷ қ ӣ"
                                        << "Ҳ ҷ қ ӣ";
}

void TestSendrowLogic::tajikLetters()
{
    QFETCH(QString, legacy);
    QFETCH(QString, shown);
    QCOMPARE(QtText(TajikLetters(legacy.toStdString())), shown);
}

void TestSendrowLogic::check_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("outcome");

    auto with = [](QStringList row, std::initializer_list<std::pair<int, QString>> changes) {
        for (const auto& [i, text] : changes) row[i] = text;
        return row;
    };
    QTest::newRow("all right") << '.' << kRightRow
                               << Verdicts(avRight) + QStringList{"10 Бањоятон 5 (Панљ) clTeal"};
    QTest::newRow("all empty") << '.' << QStringList(10, "")
                               << Verdicts(avWrong) + QStringList{"0 Бањоятон 2 (ду) clTeal"};
    QTest::newRow("9 right") << '.' << with(kRightRow, {{9, "86"}})
                             << Verdicts(avRight, {4}) + QStringList{"9 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("7 right") << '.' << with(kRightRow, {{9, "86"}, {8, "-"}, {7, "7"}})
                             << Verdicts(avRight, {4, 7, 10})
                                    + QStringList{"7 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("6 right") << '.' << with(kRightRow, {{9, ""}, {8, ""}, {7, ""}, {6, ""}})
                             << Verdicts(avRight, {3, 4, 7, 10})
                                    + QStringList{"6 Бањоятон 3 (се) clTeal"};
    QTest::newRow("3 right") << '.' << with(QStringList(10, ""), {{0, "99"}, {1, "10"}, {2, "+"}})
                             << Verdicts(avWrong, {1, 8, 5})
                                    + QStringList{"3 Бањоятон 3 (се) clTeal"};
    QTest::newRow("2 right") << '.' << with(QStringList(10, ""), {{0, "99"}, {2, "+"}})
                             << Verdicts(avWrong, {1, 5}) + QStringList{"2 Бањоятон 2 (ду) clTeal"};
    // c1 and e1 themselves instead of c1·e1 and e1 - 1.
    QTest::newRow("polynomial's own numbers")
        << '.' << with(kRightRow, {{0, "9"}, {1, "11"}})
        << Verdicts(avRight, {1, 8}) + QStringList{"8 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("leading zeros and a zero fraction")
        << '.' << with(kRightRow, {{0, "0099"}, {9, "85.0"}})
        << Verdicts(avRight) + QStringList{"10 Бањоятон 5 (Панљ) clTeal"};
    // Answers are read in extended precision: a 64-bit significand, and an
    // exponent range far beyond a double's.
    QTest::newRow("a digit beyond double's precision is wrong")
        << '.' << with(kRightRow, {{0, "99.00000000000000001"}})
        << Verdicts(avRight, {1}) + QStringList{"9 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("a digit beyond extended precision is right")
        << '.' << with(kRightRow, {{0, "99.000000000000000001"}})
        << Verdicts(avRight) + QStringList{"10 Бањоятон 5 (Панљ) clTeal"};
    // 99 + 2^-58 is halfway between 99 and 99 + 2^-57, whose last bit is odd:
    // the tie goes to 99, a digit past it to the neighbour, however many
    // digits it takes.
    QTest::newRow("the midpoint above the answer is right")
        << '.'
        << with(kRightRow, {{0, "99.0000000000000000034694469519536141888238489627838134765625"}})
        << Verdicts(avRight) + QStringList{"10 Бањоятон 5 (Панљ) clTeal"};
    QTest::newRow("a digit past the midpoint is wrong")
        << '.'
        << with(kRightRow, {{0, "99.00000000000000000346944695195361418882384896278381347656251"}})
        << Verdicts(avRight, {1}) + QStringList{"9 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("a digit short of the midpoint is right")
        << '.'
        << with(kRightRow, {{0, "99.00000000000000000346944695195361418882384896278381347656249"}})
        << Verdicts(avRight) + QStringList{"10 Бањоятон 5 (Панљ) clTeal"};
    QTest::newRow("beyond double's range is a wrong number")
        << '.' << with(kRightRow, {{0, "1e309"}})
        << Verdicts(avRight, {1}) + QStringList{"9 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("beyond extended range stops at its box")
        << '.' << with(kRightRow, {{3, "1e4933"}})
        << Verdicts(avRight).mid(0, 1)
               + QStringList{
                   "EConvertError at Edit2: '01e4933' is not a valid floating point value"};
    QTest::newRow("a subnormal answer is a wrong number")
        << '.' << with(kRightRow, {{3, "1e-4940"}})
        << Verdicts(avRight, {2}) + QStringList{"9 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("below extended range reads as 0")
        << '.' << with(kRightRow, {{3, "1e-5000"}})
        << Verdicts(avRight, {2}) + QStringList{"9 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("signs with blanks or the other sign")
        << '.' << with(kRightRow, {{2, " +"}, {5, "+ "}, {8, "-"}})
        << Verdicts(avRight, {5, 6, 7}) + QStringList{"7 Бањоятон 4 (Чор) clTeal"};
    QTest::newRow("comma separator")
        << ',' << with(kRightRow, {{9, "85,0"}})
        << Verdicts(avRight) + QStringList{"10 Бањоятон 5 (Панљ) clTeal"};
    QTest::newRow("minus stops at its box")
        << '.' << with(kRightRow, {{9, "-5"}})
        << Verdicts(avRight).mid(0, 3)
               + QStringList{"EConvertError at Edit4: '0-5' is not a valid floating point value"};
    QTest::newRow("plus in the first box stops at once")
        << '.' << with(kRightRow, {{0, "+99"}})
        << QStringList{"EConvertError at Edit1: '0+99' is not a valid floating point value"};
    QTest::newRow("letter in an exponent box")
        << '.' << with(kRightRow, {{4, "8a"}})
        << Verdicts(avRight).mid(0, 5)
               + QStringList{"EConvertError at Edit9: '08a' is not a valid floating point value"};
    QTest::newRow("blank in front")
        << '.' << with(kRightRow, {{3, " 45"}})
        << Verdicts(avRight).mid(0, 1)
               + QStringList{"EConvertError at Edit2: '0 45' is not a valid floating point value"};
    QTest::newRow("the other separator")
        << ',' << with(kRightRow, {{6, "70.0"}})
        << Verdicts(avRight).mid(0, 2)
               + QStringList{"EConvertError at Edit3: '070.0' is not a valid floating point value"};
}

void TestSendrowLogic::check()
{
    QFETCH(char, separator);
    QFETCH(QStringList, row);
    QFETCH(QStringList, outcome);
    const TPolynomialExample ex = ComposeExample("13.03.2024", "14:23:05");
    QCOMPARE(Outcome(ex, FromRow(row), separator), outcome);
    // A second check of the same texts says the same.
    QCOMPARE(Outcome(ex, FromRow(row), separator), outcome);
}

void TestSendrowLogic::checkWithoutExample()
{
    testing::TCheckRecorder rec(BoxName);
    QVERIFY(!CheckAnswers(std::nullopt, FromRow(kRightRow), '.', rec).has_value());
    QVERIFY(rec.Events.isEmpty());
}

// Every count of right answers, 0 to 10, in the legacy letters (ѓ for ғ, ќ
// for қ) the window turns into Tajik ones.
void TestSendrowLogic::marks_data()
{
    testing::AddMarkColumns();
    QTest::newRow("0") << 0 << "Бањоятон 2 (ду) clTeal"
                       << "Бањоятон 1 (ѓайриќаноатбахш) clTeal";
    QTest::newRow("1") << 1 << "Бањоятон 2 (ду) clTeal"
                       << "Бањоятон 1 (ѓайриќаноатбахш) clTeal";
    QTest::newRow("2") << 2 << "Бањоятон 2 (ду) clTeal"
                       << "Бањоятон 2 (ѓайриќаноатбахш) clTeal";
    QTest::newRow("3") << 3 << "Бањоятон 3 (се) clTeal"
                       << "Бањоятон 3 (ќаноатбахш) clTeal";
    QTest::newRow("4") << 4 << "Бањоятон 3 (се) clTeal"
                       << "Бањоятон 4 (ќаноатбахш) clTeal";
    QTest::newRow("5") << 5 << "Бањоятон 3 (се) clTeal"
                       << "Бањоятон 5 (ќаноатбахш) clTeal";
    QTest::newRow("6") << 6 << "Бањоятон 3 (се) clTeal"
                       << "Бањоятон 6 (Хуб) clTeal";
    QTest::newRow("7") << 7 << "Бањоятон 4 (Чор) clTeal"
                       << "Бањоятон 7 (Хуб) clTeal";
    QTest::newRow("8") << 8 << "Бањоятон 4 (Чор) clTeal"
                       << "Бањоятон 8 (Аъло) clTeal";
    QTest::newRow("9") << 9 << "Бањоятон 4 (Чор) clTeal"
                       << "Бањоятон 9 (Аъло) clTeal";
    QTest::newRow("10") << 10 << "Бањоятон 5 (Панљ) clTeal"
                        << "Бањоятон 10 (Аъло) clTeal";
}

void TestSendrowLogic::marks()
{
    testing::CompareMarkRow(MarkOf);
}

// Every golden line's variant rebuilt by the description shows the line's
// labels, and its right answers typed back are all judged right.
void TestSendrowLogic::goldenVariants()
{
    const auto lines = testing::GoldenLines("sendrow");
    QVERIFY(lines.size() > 1000);
    for (const QJsonObject& line : lines) {
        if (line.contains("error")) continue; // a date text no clock gives
        const QString id = QString::number(line["id"].toInt());
        const TRebuiltCheck variant = Exercise().Rebuild(GoldenMoment(line), {}, TMarkScale::Five);
        const QMap<QString, QString> shown = testing::TextMap(variant.Shown);
        const QJsonObject labels = line["labels"].toObject();
        QVERIFY(!labels.isEmpty());
        for (auto it = labels.begin(); it != labels.end(); ++it)
            QVERIFY2(shown.value(it.key(), "missing") == it.value().toString(),
                     qPrintable(id + " " + it.key()));
        const TRebuiltCheck checked =
            Exercise().Rebuild(GoldenMoment(line), variant.Expected, TMarkScale::Five);
        QVERIFY2(checked.Stopped.empty(), qPrintable(id));
        QCOMPARE(testing::VerdictWords(checked.Verdicts), QStringList(kBoxCount, "right"));
    }
}

// The journal's right answers of every golden variant are the golden ones.
void TestSendrowLogic::goldenAnswers()
{
    testing::CompareGoldenAnswers(Exercise(), GoldenMoment, [](const QJsonObject& line) {
        const QJsonObject a = line["answers"].toObject();
        QStringList out;
        for (std::string_view box : Exercise().AnswerBoxes)
            out << a[QString::fromUtf8(box.data(), qsizetype(box.size()))].toString();
        return out;
    });
}

void TestSendrowLogic::rebuild_data()
{
    testing::AddRebuildColumns();
    // Line 1500, the 4th at 16:38:46: u(c) = 13c^13 - 7c^11 + 15c^9 - 79c.
    const QStringList right{"Edit1=169", "Edit8=12",  "Edit5=-",  "Edit2=77", "Edit9=10",
                            "Edit6=+",   "Edit3=135", "Edit10=8", "Edit7=-",  "Edit4=79"};
    const QStringList tenRight(10, "right");
    QTest::newRow("all right") << '.' << 5 << right
                               << QStringList{"Label16=u(c)=", "Label15=u'(c)=", "Label6=13",
                                              "Label9=-", "Label12=c"}
                               << tenRight << 10 << "Баҳоятон 5 (Панҷ)"
                               << "";
    QTest::newRow("empty") << '.' << 5 << QStringList{} << QStringList{} << QStringList(10, "wrong")
                           << 0 << "Баҳоятон 2 (ду)"
                           << "";
    QTest::newRow("scale 10") << ',' << 10 << right << QStringList{} << tenRight << 10
                              << "Баҳоятон 10 (Аъло)"
                              << "";
    // The golden check stops at Edit4's "-5" after judging boxes 1 to 3.
    QTest::newRow("stops on an unreadable box")
        << '.' << 5 << QStringList{"Edit1=169", "Edit8=012", "Edit2=77", "Edit9=10",
                                   "Edit6=-",   "Edit3=137", "Edit10=9", "Edit4=-5"}
        << QStringList{} << QStringList{"right", "none",  "none", "right", "none",
                                        "none",  "wrong", "none", "none",  "none"}
        << 0 << ""
        << "'0-5' is not a valid floating point value";
}

// A recorded check rebuilt by the description, as the journal rebuilds it.
void TestSendrowLogic::rebuild()
{
    const QJsonObject line = testing::GoldenLines("sendrow").value(0);
    QCOMPARE(line["id"].toInt(), 1500);
    testing::CompareRebuildRow(Exercise(), GoldenMoment(line));
}

QTEST_GUILESS_MAIN(TestSendrowLogic)
#include "tst_sendrow_logic.moc"
