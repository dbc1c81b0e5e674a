// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "check.h"
#include "exceptions.h"
#include "generator.h"
#include "golden.h"
#include "tajik.h"

using namespace common;
using namespace sendrow;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The example written out as a pupil would read it: "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t".
QString Polynomial(const TPolynomialExample& ex)
{
    const QChar v(ex.Variable);
    return QString("%1(%2) = %3%2^%4 %5 %6%2^%7 %8 %9%2^%10 %11 %12%2")
        .arg(QChar(ex.Function)).arg(v).arg(ex.C[0]).arg(ex.E[0]).arg(Q(ex.S[0]))
        .arg(ex.C[1]).arg(ex.E[1]).arg(Q(ex.S[1])).arg(ex.C[2]).arg(ex.E[2]).arg(Q(ex.S[2]))
        .arg(ex.C[3]);
}

QStringList AnswerRow(const TPolynomialExample& ex)
{
    QStringList row;
    for (int box : kRowOrder) row << Q(ExpectedAnswer(ex, box));
    return row;
}

// Answers given in the order of the answer row, placed into their boxes.
std::array<std::string, kBoxCount> FromRow(const QStringList& row)
{
    std::array<std::string, kBoxCount> answers;
    for (int i = 0; i < kBoxCount; ++i) answers[kRowOrder[i] - 1] = row[i].toStdString();
    return answers;
}

struct TRecorder final : TCheckListener {
    QStringList Events;
    void Judged(int box, const std::string& verdict) override
    {
        Events << QString("Edit%1 %2").arg(box).arg(Q(verdict));
    }
};

// The verdicts in the order they came, then the count and mark, or the
// error and the box it stopped at.
QStringList Outcome(const TPolynomialExample& ex, const std::array<std::string, kBoxCount>& answers,
                    char separator)
{
    TRecorder rec;
    try {
        const auto r = CheckAnswers(ex, answers, separator, rec);
        rec.Events << QString("%1 %2").arg(r->Count).arg(Q(r->Mark));
    } catch (const EConvertError& e) {
        const int stoppedAt = kJudgingOrder[rec.Events.size()];
        rec.Events << QString("EConvertError at Edit%1: %2").arg(stoppedAt).arg(Q(e.Message()));
    }
    return rec.Events;
}

// Verdict events for the boxes in judging order, all with the same letter
// except those listed as the other.
QStringList Verdicts(const QString& letter, const QList<int>& others = {})
{
    const QString theOther = letter == "Д" ? "Н" : "Д";
    QStringList out;
    for (int box : kJudgingOrder)
        out << QString("Edit%1 %2").arg(box).arg(others.contains(box) ? theOther : letter);
    return out;
}

// w(t) = 9t^11 + 5t^9 + 10t^7 + 85t
const QStringList kRightRow{"99", "10", "+", "45", "8", "+", "70", "6", "+", "85"};

} // namespace

class TestSendrowLogic : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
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
    void golden_data();
    void golden();
};

void TestSendrowLogic::workedExamples_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("polynomial");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("13th, 14:23:05") << "13.03.2024" << "14:23:05" << "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t"
        << kRightRow;
    QTest::newRow("3rd, one-digit hour 9:05:07") << "03.05.2024" << "9:05:07"
        << "f(x) = 8x^11 - 9x^9 + 19x^7 + 72x"
        << QStringList{"88", "10", "-", "81", "8", "+", "133", "6", "+", "72"};
    QTest::newRow("1st, 0:00:00") << "01.01.2024" << "0:00:00" << "f(x) = 5x^11 - 9x^9 + 7x^7 + 171x"
        << QStringList{"55", "10", "-", "81", "8", "+", "49", "6", "+", "171"};
    QTest::newRow("1st, 00:00:00 reads as 0:00:00") << "01.01.2024" << "00:00:00"
        << "f(x) = 5x^11 - 9x^9 + 7x^7 + 171x"
        << QStringList{"55", "10", "-", "81", "8", "+", "49", "6", "+", "171"};
    // Only the first two characters of the date count.
    QTest::newRow("day-first text of any shape") << "13 Mar" << "14:23:05"
        << "w(t) = 9t^11 + 5t^9 + 10t^7 + 85t" << kRightRow;
}

void TestSendrowLogic::workedExamples()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, polynomial);
    QFETCH(QStringList, row);
    const TPolynomialExample ex = ComposeExample(date.toStdString(), time.toStdString());
    QCOMPARE(Polynomial(ex), polynomial);
    QCOMPARE(AnswerRow(ex), row);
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
    QTest::newRow("five steps, the last from just above") << 4873 << 20 << 6; // .., 60.16, 20.05, 6.68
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
    QTest::newRow("month-first date") << "3/15/2024" << "14:23:05" << "'3/' is not a valid integer value";
    QTest::newRow("date in words") << "март 2024" << "14:23:05" << "'ма' is not a valid integer value";
    QTest::newRow("empty date") << "" << "14:23:05" << "'' is not a valid integer value";
    // Eleven characters: read as a one-digit hour, and the second is cut first.
    QTest::newRow("12-hour time") << "15.03.2024" << "12:05:07 PM" << "':0' is not a valid integer value";
    QTest::newRow("minute before hour") << "15.03.2024" << "1x:2y:05" << "'2y' is not a valid integer value";
    QTest::newRow("empty time") << "15.03.2024" << "" << "'' is not a valid integer value";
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
        QCOMPARE(Q(e.Message()), message);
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
    QTest::newRow("mark 5") << "Бањоятон 5 (Панљ)" << "Баҳоятон 5 (Панҷ)";
    QTest::newRow("task") << "Њосилаи функсияи зеринро, ки шакли бисёраъзогиро дорад, ёбед:"
                          << "Ҳосилаи функсияи зеринро, ки шакли бисёраъзогиро дорад, ёбед:";
    QTest::newRow("prompt") << "Љавобњоро дар майдонњои мувофиќ дохил кунед:"
                            << "Ҷавобҳоро дар майдонҳои мувофиқ дохил кунед:";
    QTest::newRow("capital Қ, Ғ, Ӯ and small ғ, ӯ") << "Ќ Ѓ ѓ Ў ў" << "Қ Ғ ғ Ӯ ӯ";
    QTest::newRow("ordinary Cyrillic and ASCII stay") << "Натича f'(x)=" << "Натича f'(x)=";
    QTest::newRow("Tajik letters stay") << "Ҳ ҷ қ ӣ" << "Ҳ ҷ қ ӣ";
}

void TestSendrowLogic::tajikLetters()
{
    QFETCH(QString, legacy);
    QFETCH(QString, shown);
    QCOMPARE(Q(TajikLetters(legacy.toStdString())), shown);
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
    QTest::newRow("all right") << '.' << kRightRow << Verdicts("Д") + QStringList{"10 Бањоятон 5 (Панљ)"};
    QTest::newRow("all empty") << '.' << QStringList(10, "") << Verdicts("Н") + QStringList{"0 Бањоятон 2 (ду)"};
    QTest::newRow("9 right") << '.' << with(kRightRow, {{9, "86"}})
        << Verdicts("Д", {4}) + QStringList{"9 Бањоятон 4 (Чор)"};
    QTest::newRow("7 right") << '.' << with(kRightRow, {{9, "86"}, {8, "-"}, {7, "7"}})
        << Verdicts("Д", {4, 7, 10}) + QStringList{"7 Бањоятон 4 (Чор)"};
    QTest::newRow("6 right") << '.' << with(kRightRow, {{9, ""}, {8, ""}, {7, ""}, {6, ""}})
        << Verdicts("Д", {3, 4, 7, 10}) + QStringList{"6 Бањоятон 3 (се)"};
    QTest::newRow("3 right") << '.' << with(QStringList(10, ""), {{0, "99"}, {1, "10"}, {2, "+"}})
        << Verdicts("Н", {1, 8, 5}) + QStringList{"3 Бањоятон 3 (се)"};
    QTest::newRow("2 right") << '.' << with(QStringList(10, ""), {{0, "99"}, {2, "+"}})
        << Verdicts("Н", {1, 5}) + QStringList{"2 Бањоятон 2 (ду)"};
    // c1 and e1 themselves instead of c1·e1 and e1 - 1.
    QTest::newRow("polynomial's own numbers") << '.' << with(kRightRow, {{0, "9"}, {1, "11"}})
        << Verdicts("Д", {1, 8}) + QStringList{"8 Бањоятон 4 (Чор)"};
    QTest::newRow("leading zeros and a zero fraction") << '.' << with(kRightRow, {{0, "0099"}, {9, "85.0"}})
        << Verdicts("Д") + QStringList{"10 Бањоятон 5 (Панљ)"};
    // Answers are read in extended precision: a 64-bit significand, and an
    // exponent range far beyond a double's.
    QTest::newRow("a digit beyond double's precision is wrong") << '.'
        << with(kRightRow, {{0, "99.00000000000000001"}})
        << Verdicts("Д", {1}) + QStringList{"9 Бањоятон 4 (Чор)"};
    QTest::newRow("a digit beyond extended precision is right") << '.'
        << with(kRightRow, {{0, "99.000000000000000001"}})
        << Verdicts("Д") + QStringList{"10 Бањоятон 5 (Панљ)"};
    QTest::newRow("beyond double's range is a wrong number") << '.' << with(kRightRow, {{0, "1e309"}})
        << Verdicts("Д", {1}) + QStringList{"9 Бањоятон 4 (Чор)"};
    QTest::newRow("beyond extended range stops at its box") << '.' << with(kRightRow, {{3, "1e4933"}})
        << Verdicts("Д").mid(0, 1)
               + QStringList{"EConvertError at Edit2: '01e4933' is not a valid floating point value"};
    QTest::newRow("below extended range reads as 0") << '.' << with(kRightRow, {{3, "1e-5000"}})
        << Verdicts("Д", {2}) + QStringList{"9 Бањоятон 4 (Чор)"};
    QTest::newRow("signs with blanks or the other sign") << '.'
        << with(kRightRow, {{2, " +"}, {5, "+ "}, {8, "-"}})
        << Verdicts("Д", {5, 6, 7}) + QStringList{"7 Бањоятон 4 (Чор)"};
    QTest::newRow("comma separator") << ',' << with(kRightRow, {{9, "85,0"}})
        << Verdicts("Д") + QStringList{"10 Бањоятон 5 (Панљ)"};
    QTest::newRow("minus stops at its box") << '.' << with(kRightRow, {{9, "-5"}})
        << Verdicts("Д").mid(0, 3)
               + QStringList{"EConvertError at Edit4: '0-5' is not a valid floating point value"};
    QTest::newRow("plus in the first box stops at once") << '.' << with(kRightRow, {{0, "+99"}})
        << QStringList{"EConvertError at Edit1: '0+99' is not a valid floating point value"};
    QTest::newRow("letter in an exponent box") << '.' << with(kRightRow, {{4, "8a"}})
        << Verdicts("Д").mid(0, 5)
               + QStringList{"EConvertError at Edit9: '08a' is not a valid floating point value"};
    QTest::newRow("blank in front") << '.' << with(kRightRow, {{3, " 45"}})
        << Verdicts("Д").mid(0, 1)
               + QStringList{"EConvertError at Edit2: '0 45' is not a valid floating point value"};
    QTest::newRow("the other separator") << ',' << with(kRightRow, {{6, "70.0"}})
        << Verdicts("Д").mid(0, 2)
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
    TRecorder rec;
    QVERIFY(!CheckAnswers(std::nullopt, FromRow(kRightRow), '.', rec).has_value());
    QVERIFY(rec.Events.isEmpty());
}

void TestSendrowLogic::golden_data()
{
    testing::AddGoldenRows("sendrow");
}

void TestSendrowLogic::golden()
{
    QFETCH(QJsonObject, line);
    const std::string date = line["date_text"].toString().toStdString();
    const std::string time = line["time_text"].toString().toStdString();
    if (line.contains("error")) {
        const QJsonObject e = line["error"].toObject();
        QCOMPARE(e["type"].toString(), "EConvertError");
        try {
            ComposeExample(date, time);
            QFAIL("no error raised");
        } catch (const EConvertError& err) {
            QCOMPARE(Q(err.Message()), e["message"].toString());
        }
        return;
    }
    const TPolynomialExample ex = ComposeExample(date, time);
    QCOMPARE(AnswerRow(ex), testing::Strings(line["answer_row"].toArray()));
    QCOMPARE(Polynomial(ex), line["polynomial"].toString());
    const QJsonObject labels{
        {"Label16", Q(FunctionHead(ex))}, {"Label15", Q(DerivativeHead(ex))},
        {"Label1", ex.C[0]}, {"Label2", ex.C[1]}, {"Label3", ex.C[2]}, {"Label5", ex.C[3]},
        {"Label6", ex.E[0]}, {"Label4", ex.E[1]}, {"Label17", ex.E[2]},
        {"Label9", Q(ex.S[0])}, {"Label10", Q(ex.S[1])}, {"Label11", Q(ex.S[2])},
    };
    QJsonObject golden = line["labels"].toObject();
    for (auto it = golden.begin(); it != golden.end(); ++it) {
        const QJsonValue mine = labels[it.key()];
        QVERIFY2(!mine.isUndefined(), qPrintable("label not compared: " + it.key()));
        QCOMPARE(mine.isString() ? mine.toString() : QString::number(mine.toInt()), it.value().toString());
    }

    // The check scenario: the verdicts given so far come in judging order.
    const QJsonObject check = line["check"].toObject();
    const QJsonObject typed = check["answers"].toObject();
    std::array<std::string, kBoxCount> answers;
    for (int box = 1; box <= kBoxCount; ++box)
        answers[box - 1] = typed[QString("Edit%1").arg(box)].toString().toStdString();
    const QJsonObject result = check["result"].toObject();
    const QJsonObject verdicts = result["verdicts"].toObject();
    QStringList expected;
    for (int box : kJudgingOrder) {
        const QString name = QString("Edit%1").arg(box);
        if (verdicts.contains(name)) expected << name + " " + verdicts[name].toString();
    }
    if (result.contains("error")) {
        const QJsonObject e = result["error"].toObject();
        expected << QString("%1 at %2: %3").arg(e["type"].toString(), e["at"].toString(), e["message"].toString());
    } else {
        expected << QString("%1 %2").arg(result["count"].toInt()).arg(result["mark"].toString());
    }
    QCOMPARE(Outcome(ex, answers, '.'), expected);
}

QTEST_GUILESS_MAIN(TestSendrowLogic)
#include "tst_sendrow_logic.moc"
