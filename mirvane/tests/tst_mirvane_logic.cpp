// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "checkrecorder.h"
#include "exceptions.h"
#include "golden.h"
#include "marktable.h"
#include "mirvanecheck.h"
#include "mirvaneexercise.h"
#include "mirvanegenerator.h"
#include "rebuilt.h"

using namespace common;
using namespace mirvane;

namespace {

const TClockReading kWorkedClock{5000000, 2024, 3, 15, 10, 20, 30, 400};

QStringList Texts(const TPhysicsVariant& v)
{
    QStringList out;
    for (const std::string* s :
         {&v.A, &v.B, &v.C, &v.V, &v.M, &v.Length, &v.Width, &v.Height, &v.Minutes, &v.Distance})
        out << QString::fromStdString(*s);
    return out;
}

// What the check told, box by box (box1 is Edit1), then the score and
// mark, or the error.
QStringList Outcome(const TShownTexts& shown, const QStringList& answers, char sep)
{
    const std::array<std::string, 3> typed{answers[0].toStdString(), answers[1].toStdString(),
                                           answers[2].toStdString()};
    return testing::Outcome(
        [](int box) { return QString("box%1").arg(box); },
        [&](TCheckListener& rec) { return CheckAnswers(shown, typed, sep, rec); });
}

TShownTexts WorkedTexts(char sep)
{
    auto s = [sep](std::string t) {
        std::replace(t.begin(), t.end(), '.', sep);
        return t;
    };
    return {s("1734.72"), s("4683.744"), s("0.54"), s("0.34"), s("1.38"), "49", "17934"};
}

TRecordedMoment GoldenMoment(const QJsonObject& line)
{
    return testing::GoldenMoment(Exercise(), line);
}

} // namespace

class TestMirvaneLogic : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void laterCompositionsTakeLaterDraws();
    void check_data();
    void check();
    void marks_data();
    void marks();
    void goldenAnswers();
    void rebuild_data();
    void rebuild();
};

void TestMirvaneLogic::workedExample_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("point") << '.' << QStringList{"27.8", "9.6",  "6.5",  "1734.72", "4683.744",
                                                 "0.54", "0.34", "1.38", "49",      "17934"};
    QTest::newRow("comma") << ',' << QStringList{"27,8", "9,6",  "6,5",  "1734,72", "4683,744",
                                                 "0,54", "0,34", "1,38", "49",      "17934"};
}

void TestMirvaneLogic::workedExample()
{
    QFETCH(char, separator);
    QFETCH(QStringList, texts);
    TPlatformRand rand; // the first nine draws of a run
    QCOMPARE(Texts(ComposeVariant(kWorkedClock, rand, separator)), texts);
}

void TestMirvaneLogic::laterCompositionsTakeLaterDraws()
{
    TPlatformRand rand;
    const auto first = ComposeVariant(kWorkedClock, rand, '.');
    const auto second = ComposeVariant(kWorkedClock, rand, '.');
    QVERIFY(Texts(first) != Texts(second));

    TPlatformRand fresh;
    for (int i = 0; i < 9; ++i) fresh.Draw();
    QCOMPARE(Texts(ComposeVariant(kWorkedClock, fresh, '.')), Texts(second));
}

void TestMirvaneLogic::check_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("outcome");
    for (char sep : {'.', ','}) {
        const QString s(sep), other(sep == '.' ? ',' : '.');
        auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(QString("%1 [%2]").arg(name, s)));
        };
        *row("all right") << sep << QStringList{"2700", "253" + s + "368", "6" + s + "1"}
                          << QStringList{"box1 avRight", "box2 avRight", "box3 avRight",
                                         "12 5 (АЪЛО) clGreen"};
        *row("box 2 empty") << sep << QStringList{"2700", "", "6" + s + "1"}
                            << QStringList{"box1 avRight", "box2 avNone", "box3 avRight",
                                           "8 4 (Хуб) clBlue"};
        *row("speed alone with trailing zero")
            << sep << QStringList{"", "", "6" + s + "10"}
            << QStringList{"box1 avNone", "box2 avNone", "box3 avRight", "3 3 (миёна) clMaroon"};
        *row("all empty") << sep << QStringList{"", "", ""}
                          << QStringList{"box1 avNone", "box2 avNone", "box3 avNone",
                                         "0 2 (Бад) clRed"};
        *row("other separator repaired")
            << sep << QStringList{"2700" + other + "0", "", "6" + other + "1"}
            << QStringList{"box1 text 2700" + s + "0", "box1 avRight", "box2 avNone",
                           "box3 text 6" + s + "1",    "box3 avRight", "8 4 (Хуб) clBlue"};
        *row("one digit off is wrong")
            << sep << QStringList{"2800", "253" + s + "37", "6"}
            << QStringList{"box1 avWrong", "box2 avWrong", "box3 avWrong", "0 2 (Бад) clRed"};
        *row("blanks, sign and exponent")
            << sep << QStringList{" 2700 ", "+253" + s + "368", "61e-1"}
            << QStringList{"box1 avRight", "box2 avRight", "box3 avRight", "12 5 (АЪЛО) clGreen"};
        *row("letters stop with range error")
            << sep << QStringList{"2700", "abc", "6" + s + "1"}
            << QStringList{"box1 avRight", "ERangeError Range check error"};
        *row("blanks only stop with range error")
            << sep << QStringList{"   ", "", ""} << QStringList{"ERangeError Range check error"};
        *row("two separators stop after repair")
            << sep << QStringList{"2700", "", "1" + s + "2" + s + "3"}
            << QStringList{"box1 avRight", "box2 avNone", "box3 text 1" + other + "2" + s + "3",
                           "EConvertError '1" + other + "2" + s
                               + "3' is not a valid floating point value"};
    }
    QTest::newRow("thousands comma reads as 1.8")
        << '.' << QStringList{"1,800", "", ""}
        << QStringList{"box1 text 1.800", "box1 avWrong", "box2 avNone", "box3 avNone",
                       "0 2 (Бад) clRed"};
}

void TestMirvaneLogic::check()
{
    QFETCH(char, separator);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, outcome);
    QCOMPARE(Outcome(WorkedTexts(separator), answers, separator), outcome);
}

// Every score from none to all 12 points; those a check can give are 0, 3, 4,
// 5, 7, 8, 9 and 12. 10 x 3 / 12 and 10 x 9 / 12 are halves, rounded up.
void TestMirvaneLogic::marks_data()
{
    testing::AddMarkColumns();
    QTest::newRow("0") << 0 << "2 (Бад) clRed"
                       << "1 (Ғайриқаноатбахш) clRed";
    QTest::newRow("1") << 1 << "2 (Бад) clRed"
                       << "1 (Ғайриқаноатбахш) clRed";
    QTest::newRow("2") << 2 << "2 (Бад) clRed"
                       << "2 (Ғайриқаноатбахш) clRed";
    QTest::newRow("3") << 3 << "3 (миёна) clMaroon"
                       << "3 (қаноатбахш) clMaroon";
    QTest::newRow("4") << 4 << "3 (миёна) clMaroon"
                       << "3 (қаноатбахш) clMaroon";
    QTest::newRow("5") << 5 << "3 (миёна) clMaroon"
                       << "4 (қаноатбахш) clMaroon";
    QTest::newRow("6") << 6 << "4 (Хуб) clBlue"
                       << "5 (қаноатбахш) clMaroon";
    QTest::newRow("7") << 7 << "4 (Хуб) clBlue"
                       << "6 (Хуб) clBlue";
    QTest::newRow("8") << 8 << "4 (Хуб) clBlue"
                       << "7 (Хуб) clBlue";
    QTest::newRow("9") << 9 << "4 (Хуб) clBlue"
                       << "8 (АЪЛО) clGreen";
    QTest::newRow("10") << 10 << "4 (Хуб) clBlue"
                        << "8 (АЪЛО) clGreen";
    QTest::newRow("11") << 11 << "4 (Хуб) clBlue"
                        << "9 (АЪЛО) clGreen";
    QTest::newRow("12") << 12 << "5 (АЪЛО) clGreen"
                        << "10 (АЪЛО) clGreen";
}

void TestMirvaneLogic::marks()
{
    testing::CompareMarkRow(MarkOf);
}

// The journal's right answers of every golden variant are the golden ones.
void TestMirvaneLogic::goldenAnswers()
{
    testing::CompareGoldenAnswers(Exercise(), GoldenMoment, [](const QJsonObject& line) {
        return testing::Strings(line["expected"].toArray());
    });
}

void TestMirvaneLogic::rebuild_data()
{
    testing::AddRebuildColumns();
    const QStringList none3{"none", "none", "none"};
    // Line 1500: 18.5 × 13.6 × 11.4 cm, 6023.304 g; 0.56 × 0.38 × 0.85 m; 65 min, 15990 m.
    QTest::newRow("all right") << '.' << 5 << QStringList{"Edit1=2100", "Edit2=180.88", "Edit3=4.1"}
                               << QStringList{"Label17=0.56", "Label3=6023.304"}
                               << QStringList{"right", "right", "right"} << 12 << "5 (АЪЛО)"
                               << "";
    QTest::newRow("all wrong") << '.' << 5 << QStringList{"Edit1=2000", "Edit2=180.8", "Edit3=4"}
                               << QStringList{} << QStringList{"wrong", "wrong", "wrong"} << 0
                               << "2 (Бад)"
                               << "";
    QTest::newRow("empty") << '.' << 5 << QStringList{} << QStringList{} << none3 << 0 << "2 (Бад)"
                           << "";
    QTest::newRow("golden check") << '.' << 5 << QStringList{"Edit2=180.88", "Edit3=4.10"}
                                  << QStringList{} << QStringList{"none", "right", "right"} << 7
                                  << "4 (Хуб)"
                                  << "";
    // The decimal comma: the variant shows it and the answers are read with it.
    QTest::newRow("decimal comma")
        << ',' << 5 << QStringList{"Edit1=2100", "Edit2=180,88", "Edit3=4,1"}
        << QStringList{"Label17=0,56", "Label3=6023,304", "Label5=18,5"}
        << QStringList{"right", "right", "right"} << 12 << "5 (АЪЛО)"
        << "";
    QTest::newRow("scale 10") << '.' << 10 << QStringList{"Edit2=180.88", "Edit3=4.10"}
                              << QStringList{} << QStringList{"none", "right", "right"} << 7
                              << "6 (Хуб)"
                              << "";
    QTest::newRow("unreadable answer")
        << '.' << 5 << QStringList{"Edit1=2100", "Edit2=abc"} << QStringList{}
        << QStringList{"right", "none", "none"} << 0 << ""
        << "Range check error";
    // A comma typed under the decimal point is read as the point.
    QTest::newRow("a comma under the point")
        << '.' << 5 << QStringList{"Edit1=2100", "Edit2=180.88", "Edit3=x,y"} << QStringList{}
        << QStringList{"right", "right", "none"} << 0 << ""
        << "'x.y' is not a valid floating point value";
}

// A recorded check rebuilt by the description, as the journal rebuilds it.
void TestMirvaneLogic::rebuild()
{
    const QJsonObject line = testing::GoldenLines("mirvane").value(0);
    QCOMPARE(line["id"].toInt(), 1500);
    testing::CompareRebuildRow(Exercise(), GoldenMoment(line));
}

QTEST_GUILESS_MAIN(TestMirvaneLogic)
#include "tst_mirvane_logic.moc"
