// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "checkrecorder.h"
#include "exceptions.h"
#include "golden.h"
#include "korventcheck.h"
#include "korventexercise.h"
#include "korventgenerator.h"
#include "marktable.h"
#include "metatypes.h"
#include "rebuilt.h"

using namespace common;
using namespace korvent;

namespace {

const TClockReading kWorkedClock{5000000, 2024, 3, 15, 10, 20, 30, 400};

// The worked variant's captions, a then b (c in slot 8), slot 1 to 8.
const QStringList kWorkedShown{"267914", "482332", "47046",  "309341", "2086",   "421372",
                               "2251",   "328646", "645128", "191629", "208730", "203400",
                               "6053",   "544770", "2100",   "219"};
const QStringList kWorkedSolutions{"214418", "262295", "202", "146",
                                   "453499", "412130", "90",  "459900"};

QStringList Texts(const TEquationVariant& v)
{
    QStringList out;
    for (const TEquation& e : v.Equations) out << QString::fromStdString(e.Text);
    return out;
}

// The verdicts as they were told, then the score and the mark, or the error.
QStringList Outcome(const QStringList& shown, const QStringList& answers)
{
    std::array<TShownNumbers, 8> numbers;
    std::array<std::string, 8> typed;
    for (int k = 0; k < 8; ++k) {
        numbers[k] = {shown[2 * k].toStdString(), shown[2 * k + 1].toStdString()};
        typed[k] = answers.value(k).toStdString();
    }
    return testing::Outcome([](int slot) { return QString("slot%1").arg(slot); },
                            [&](TCheckListener& rec) { return CheckAnswers(numbers, typed, rec); });
}

QStringList Verdicts(const QStringList& perSlot)
{
    QStringList out;
    for (int k = 0; k < perSlot.size(); ++k) out << QString("slot%1 %2").arg(k + 1).arg(perSlot[k]);
    return out;
}

TRecordedMoment GoldenMoment(const QJsonObject& line)
{
    return testing::GoldenMoment(Exercise(), line);
}

} // namespace

class TestKorventLogic : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void workedExampleSwapsOnTheDraws();
    void check_data();
    void check();
    void marks_data();
    void marks();
    void goldenAnswers();
    void rebuild_data();
    void rebuild();
};

void TestKorventLogic::workedExample()
{
    const TEquationVariant v = ComposeVariant(kWorkedClock);
    QCOMPARE(Texts(v),
             (QStringList{"267914 + X = 482332", "Y + 47046 = 309341", "2086 \u2022 X = 421372",
                          "Y \u2022 2251 = 328646", "645128 - X = 191629", "Y - 208730 = 203400",
                          "544770 : X = 6053", "Y : 2100 = 219"}));
    QStringList shown;
    for (const TEquation& e : v.Equations) shown << QString::number(e.A) << QString::number(e.B);
    QCOMPARE(shown, kWorkedShown);
    QCOMPARE(Outcome(shown, kWorkedSolutions).last(), QString("8 5 (Аъло) clGreen"));
    QCOMPARE(Texts(ComposeVariant(kWorkedClock)), Texts(v));
}

void TestKorventLogic::workedExampleSwapsOnTheDraws()
{
    const auto d = ClockDraws(kWorkedClock);
    QVERIFY(qAbs(d[0] - 482332.29) < 0.01 && qAbs(d[1] - 267914.23) < 0.01);
    QVERIFY(qAbs(d[2] - 309341.99) < 0.01 && qAbs(d[3] - 47046.65) < 0.01);
    QVERIFY(qAbs(d[4] - 645128.46) < 0.01 && qAbs(d[5] - 191629.40) < 0.01);
}

void TestKorventLogic::check_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("outcome");

    const QStringList none{"", "", "", "", "", "", "", ""};
    auto with = [](QStringList list, int slot, const QString& text) {
        list[slot - 1] = text;
        return list;
    };
    auto verdicts = [](std::initializer_list<const char*> v, const QString& last) {
        QStringList names;
        for (const char* n : v) names << n;
        return Verdicts(names) << last;
    };
    const QStringList right = kWorkedSolutions;

    QTest::newRow("all right") << kWorkedShown << right
                               << verdicts({"avRight", "avRight", "avRight", "avRight", "avRight",
                                            "avRight", "avRight", "avRight"},
                                           "8 5 (Аъло) clGreen");
    QTest::newRow("all empty: nothing judged") << kWorkedShown << none
                                               << verdicts({"avNone", "avNone", "avNone", "avNone",
                                                            "avNone", "avNone", "avNone", "avNone"},
                                                           "0 2 (Бад) clRed");
    QTest::newRow("one off in each slot")
        << kWorkedShown
        << QStringList{"214419", "262294", "203", "145", "453498", "412131", "91", "459899"}
        << verdicts({"avWrong", "avWrong", "avWrong", "avWrong", "avWrong", "avWrong", "avWrong",
                     "avWrong"},
                    "0 2 (Бад) clRed");
    QTest::newRow("slot 6 is a + b, not a - b")
        << kWorkedShown << with(none, 6, "5330")
        << verdicts(
               {"avNone", "avNone", "avNone", "avNone", "avNone", "avWrong", "avNone", "avNone"},
               "0 2 (Бад) clRed");
    QTest::newRow("leading zeros are right")
        << kWorkedShown << QStringList{"0214418", "000262295", "0202", "00146",
                                       "0453499", "0412130",   "090",  "0459900"}
        << verdicts({"avRight", "avRight", "avRight", "avRight", "avRight", "avRight", "avRight",
                     "avRight"},
                    "8 5 (Аъло) clGreen");

    // The mark's thresholds: 8, 6-7, 4-5, 0-3 right answers; empty counts as not right.
    QTest::newRow("7 right, one empty") << kWorkedShown << with(right, 4, "")
                                        << verdicts({"avRight", "avRight", "avRight", "avNone",
                                                     "avRight", "avRight", "avRight", "avRight"},
                                                    "7 4 (Хуб) clBlue");
    QTest::newRow("6 right") << kWorkedShown << with(with(right, 1, "1"), 8, "")
                             << verdicts({"avWrong", "avRight", "avRight", "avRight", "avRight",
                                          "avRight", "avRight", "avNone"},
                                         "6 4 (Хуб) clBlue");
    QTest::newRow("5 right") << kWorkedShown << with(with(with(right, 2, ""), 5, "7"), 7, "")
                             << verdicts({"avRight", "avNone", "avRight", "avRight", "avWrong",
                                          "avRight", "avNone", "avRight"},
                                         "5 3 (Миёна) clMaroon");
    QTest::newRow("4 right") << kWorkedShown
                             << QStringList{"214418", "262295", "202", "146", "", "", "", ""}
                             << verdicts({"avRight", "avRight", "avRight", "avRight", "avNone",
                                          "avNone", "avNone", "avNone"},
                                         "4 3 (Миёна) clMaroon");
    QTest::newRow("3 right") << kWorkedShown
                             << QStringList{"", "", "", "", "453499", "412130", "90", "1"}
                             << verdicts({"avNone", "avNone", "avNone", "avNone", "avRight",
                                          "avRight", "avRight", "avWrong"},
                                         "3 2 (Бад) clRed");

    // a + X = a: the answer is 0, however many zeros.
    QStringList same = kWorkedShown;
    same[0] = same[1] = "267914";
    same[2] = same[3] = "47046";
    same[8] = same[9] = "191629";
    QTest::newRow("solution 0 as one zero")
        << same << QStringList{"0", "0", "", "", "0", "", "", ""}
        << verdicts(
               {"avRight", "avRight", "avNone", "avNone", "avRight", "avNone", "avNone", "avNone"},
               "3 2 (Бад) clRed");
    QTest::newRow("solution 0 as several zeros")
        << same << QStringList{"000", "00", "", "", "1", "", "", ""}
        << verdicts(
               {"avRight", "avRight", "avNone", "avNone", "avWrong", "avNone", "avNone", "avNone"},
               "2 2 (Бад) clRed");

    // An unreadable answer stops the check there; the slots before it were told.
    QTest::newRow("letters in slot 3")
        << kWorkedShown << with(right, 3, "12x")
        << (Verdicts({"avRight", "avRight"}) << "EConvertError '12x' is not a valid integer value");
    QTest::newRow("blanks only in slot 1")
        << kWorkedShown << with(right, 1, "  ")
        << QStringList{"EConvertError '  ' is not a valid integer value"};
    QTest::newRow("2147483648 is out of range")
        << kWorkedShown << with(none, 8, "2147483648")
        << (Verdicts({"avNone", "avNone", "avNone", "avNone", "avNone", "avNone", "avNone"})
            << "EConvertError '2147483648' is not a valid integer value");
    QTest::newRow("2147483647 is only wrong") << kWorkedShown << with(none, 7, "2147483647")
                                              << verdicts({"avNone", "avNone", "avNone", "avNone",
                                                           "avNone", "avNone", "avWrong", "avNone"},
                                                          "0 2 (Бад) clRed");
}

void TestKorventLogic::check()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, outcome);
    QCOMPARE(Outcome(shown, answers), outcome);
}

// Every count of right answers, 0 to 8. 10 x 2 / 8 and 10 x 6 / 8 are halves,
// rounded up.
void TestKorventLogic::marks_data()
{
    testing::AddMarkColumns();
    QTest::newRow("0") << 0 << "2 (Бад) clRed"
                       << "1 (Ғайриқаноатбахш) clRed";
    QTest::newRow("1") << 1 << "2 (Бад) clRed"
                       << "1 (Ғайриқаноатбахш) clRed";
    QTest::newRow("2") << 2 << "2 (Бад) clRed"
                       << "3 (Қаноатбахш) clMaroon";
    QTest::newRow("3") << 3 << "2 (Бад) clRed"
                       << "4 (Қаноатбахш) clMaroon";
    QTest::newRow("4") << 4 << "3 (Миёна) clMaroon"
                       << "5 (Қаноатбахш) clMaroon";
    QTest::newRow("5") << 5 << "3 (Миёна) clMaroon"
                       << "6 (Хуб) clBlue";
    QTest::newRow("6") << 6 << "4 (Хуб) clBlue"
                       << "8 (Аъло) clGreen";
    QTest::newRow("7") << 7 << "4 (Хуб) clBlue"
                       << "9 (Аъло) clGreen";
    QTest::newRow("8") << 8 << "5 (Аъло) clGreen"
                       << "10 (Аъло) clGreen";
}

void TestKorventLogic::marks()
{
    testing::CompareMarkRow(MarkOf);
}

// The journal's right answers of every golden variant are the golden ones.
void TestKorventLogic::goldenAnswers()
{
    testing::CompareGoldenAnswers(Exercise(), GoldenMoment, [](const QJsonObject& line) {
        const QJsonObject s = line["solutions"].toObject();
        QStringList out;
        for (int k = 1; k <= 8; ++k) out << QString::number(s[QString::number(k)].toInteger());
        return out;
    });
}

void TestKorventLogic::rebuild_data()
{
    testing::AddRebuildColumns();
    // Line 1500.
    const QStringList right{"Edit1=79338",  "Edit2=181704", "Edit3=205", "Edit4=144",
                            "Edit5=632905", "Edit6=249576", "Edit7=95",  "Edit8=413586"};
    QTest::newRow("all right") << '.' << 5 << right
                               << QStringList{"StaticText1=361803 + X = 441141", "Label4=361803",
                                              "Label27=222"}
                               << QStringList(8, "right") << 8 << "5 (Аъло)"
                               << "";
    QTest::newRow("golden check, scale 10")
        << '.' << 10 << QStringList{"Edit1=79338", "Edit2=00181704", "Edit3=206"} << QStringList{}
        << QStringList{"right", "right", "wrong", "none", "none", "none", "none", "none"} << 2
        << "3 (Қаноатбахш)"
        << "";
}

// A recorded check rebuilt by the description, as the journal rebuilds it.
void TestKorventLogic::rebuild()
{
    const QJsonObject line = testing::GoldenLines("korvent").value(0);
    QCOMPARE(line["id"].toInt(), 1500);
    testing::CompareRebuildRow(Exercise(), GoldenMoment(line));
}

QTEST_GUILESS_MAIN(TestKorventLogic)
#include "tst_korvent_logic.moc"
