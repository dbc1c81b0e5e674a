// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "checkrecorder.h"
#include "exceptions.h"
#include "golden.h"
#include "marktable.h"
#include "metatypes.h"
#include "rebuilt.h"
#include "tolbrikcheck.h"
#include "tolbrikexercise.h"
#include "tolbrikgenerator.h"

using namespace common;
using namespace tolbrik;

namespace {

const TClockReading kWorkedClock{12345678, 2024, 5, 9, 14, 30, 15, 500};

// The verdicts as the check told them, in order, then the score and mark,
// or the error that stopped it. readTotal gets the third answer as it was
// read (its repaired text as told, or as typed), when the check ran through.
QStringList Outcome(const TShownTexts& shown, const QStringList& a, char sep,
                    QString* readTotal = nullptr)
{
    const TAnswers answers{a[0].toStdString(), a[1].toStdString(), a[2].toStdString(),
                           a[3].toStdString()};
    QStringList events = testing::Outcome(
        [](int problem) { return QString("problem%1").arg(problem); },
        [&](TCheckListener& rec) { return CheckAnswers(shown, answers, sep, rec); });
    const QString told = "problem3 text ";
    QString read = a[3];
    for (const QString& e : std::as_const(events))
        if (e.startsWith(told)) read = e.mid(told.size());
    events.removeIf([&](const QString& e) { return e.startsWith(told); });
    const bool ranThrough =
        !events.last().startsWith("EConvertError") && !events.last().startsWith("ERangeError");
    if (readTotal) *readTotal = ranThrough ? read : QString();
    return events;
}

TRecordedMoment GoldenMoment(const QJsonObject& line)
{
    return testing::GoldenMoment(Exercise(), line);
}

} // namespace

class TestTolbrikLogic : public QObject {
    Q_OBJECT

private slots:
    void workedVariants_data();
    void workedVariants();
    void dayAndHourTakeNoPart();
    void truncationKeepsLow32Bits_data();
    void truncationKeepsLow32Bits();
    void megabytesText_data();
    void megabytesText();
    void check_data();
    void check();
    void everyRightTotalIsJudgedRight();
    void marks_data();
    void marks();
    void goldenAnswers();
    void rebuild_data();
    void rebuild();
};

void TestTolbrikLogic::workedVariants_data()
{
    QTest::addColumn<TClockReading>("clock");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("shown");
    for (char sep : {'.', ','}) {
        const QString s(sep);
        QTest::newRow(qPrintable("tick 12345678 [" + s + "]"))
            << kWorkedClock << sep << QList<int>{459, 8055, 84, 44469}
            << QStringList{"459", "8055", "84", "444" + s + "69"};
        QTest::newRow(qPrintable("one hour of uptime [" + s + "]"))
            << TClockReading{3600000, 2025, 1, 1, 1, 0, 0, 0} << sep
            << QList<int>{841, 6429, 93, 40093}
            << QStringList{"841", "6429", "93", "400" + s + "93"};
        // Read as -2147483549: the offset's product leaves 32 bits.
        QTest::newRow(qPrintable("tick reads negative [" + s + "]"))
            << TClockReading{2147483747u, 2024, 12, 31, 23, 59, 59, 999} << sep
            << QList<int>{836, 4235, 76, 1191} << QStringList{"836", "4235", "76", "11" + s + "91"};
    }
}

void TestTolbrikLogic::workedVariants()
{
    QFETCH(TClockReading, clock);
    QFETCH(char, separator);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, shown);
    const TUnitsVariant v = ComposeVariant(clock);
    QCOMPARE((QList<int>{v.TextChars, v.Kilobytes, v.Gigabytes, v.MegabytesHundredths}), numbers);
    const TShownTexts t = ShownTexts(v, separator);
    QCOMPARE(
        (QStringList{QString::fromStdString(t.TextChars), QString::fromStdString(t.Kilobytes),
                     QString::fromStdString(t.Gigabytes), QString::fromStdString(t.Megabytes)}),
        shown);
}

void TestTolbrikLogic::dayAndHourTakeNoPart()
{
    TClockReading other = kWorkedClock;
    other.Day = 28;
    other.Hour = 3;
    QCOMPARE(ComposeVariant(other), ComposeVariant(kWorkedClock));
    other.MSec = 501;
    QVERIFY(ComposeVariant(other) != ComposeVariant(kWorkedClock));
}

void TestTolbrikLogic::truncationKeepsLow32Bits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("toward zero") << 459.315 << 459;
    QTest::newRow("negative toward zero") << -0.9 << 0;
    QTest::newRow("negative product of the offset") << -1795296148316.0 << 181412;
    QTest::newRow("2^31 reads negative") << 2147483648.0 << INT_MIN;
    QTest::newRow("2^32 + 5") << 4294967301.5 << 5;
}

void TestTolbrikLogic::truncationKeepsLow32Bits()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(Trunc32(x), expected);
}

void TestTolbrikLogic::megabytesText_data()
{
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 44469 << '.' << "444.69";
    QTest::newRow("trailing zero dropped") << 44460 << '.' << "444.6";
    QTest::newRow("whole, no separator") << 44400 << '.' << "444";
    QTest::newRow("least") << 17 << '.' << "0.17";
    QTest::newRow("most") << 70017 << '.' << "700.17";
    QTest::newRow("comma") << 44469 << ',' << "444,69";
    QTest::newRow("comma, whole") << 44400 << ',' << "444";
}

void TestTolbrikLogic::megabytesText()
{
    QFETCH(int, hundredths);
    QFETCH(char, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ShownTexts({0, 0, 0, hundredths}, separator).Megabytes), text);
}

void TestTolbrikLogic::check_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("answers"); // bits, MB, KB, total MB
    QTest::addColumn<QStringList>("outcome");
    QTest::addColumn<QString>("readTotal");
    for (char sep : {'.', ','}) {
        const QString s(sep), o(sep == '.' ? ',' : '.');
        const QString total = "86460" + s + "69";
        auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(QString("%1 [%2]").arg(name, s)));
        };
        auto verdicts = [](const char* a, const char* b, const char* c, const QString& last) {
            return QStringList{QString("problem1 ") + a, QString("problem2 ") + b,
                               QString("problem3 ") + c, last};
        };
        *row("all right") << sep << QStringList{"3672", "7", "887", total}
                          << verdicts("avRight", "avRight", "avRight", "9 5 (Аъло) clMaroon")
                          << total;
        *row("other mark repaired")
            << sep << QStringList{"3672", "7", "887", "86460" + o + "69"}
            << verdicts("avRight", "avRight", "avRight", "9 5 (Аъло) clMaroon") << total;
        *row("trailing zero") << sep << QStringList{"", "", "", total + "0"}
                              << verdicts("avNone", "avNone", "avRight", "3 3 (Миёна) clMaroon")
                              << total + "0";
        *row("one decimal short") << sep << QStringList{"", "", "", "86460" + s + "7"}
                                  << verdicts("avNone", "avNone", "avWrong", "0 2 (Бад) clMaroon")
                                  << "86460" + s + "7";
        *row("whole megabytes only")
            << sep << QStringList{"", "", "", "86460"}
            << verdicts("avNone", "avNone", "avWrong", "0 2 (Бад) clMaroon") << "86460";
        *row("all in kilobytes") << sep << QStringList{"3672", "0", "8055", ""}
                                 << verdicts("avRight", "avRight", "avNone", "6 4 (Хуб) clMaroon")
                                 << "";
        *row("kilobytes above 1024")
            << sep << QStringList{"", "6", "1911", total}
            << verdicts("avNone", "avRight", "avRight", "7 4 (Хуб) clMaroon") << total;
        *row("one kilobyte off") << sep << QStringList{"3672", "7", "888", total}
                                 << verdicts("avRight", "avWrong", "avRight",
                                             "5 3 (Миёна) clMaroon")
                                 << total;
        *row("megabytes only is no answer")
            << sep << QStringList{"", "7", "", ""}
            << verdicts("avNone", "avNone", "avNone", "0 2 (Бад) clMaroon") << "";
        *row("kilobytes only is no answer")
            << sep << QStringList{"3671", "", "887", ""}
            << verdicts("avWrong", "avNone", "avNone", "0 2 (Бад) clMaroon") << "";
        *row("problem 2 alone") << sep << QStringList{"3673", "7", "887", "86460"}
                                << verdicts("avWrong", "avRight", "avWrong", "4 3 (Миёна) clMaroon")
                                << "86460";
        *row("problem 1 alone") << sep << QStringList{"3672", "", "", ""}
                                << verdicts("avRight", "avNone", "avNone", "2 3 (Миёна) clMaroon")
                                << "";
        *row("all empty") << sep << QStringList{"", "", "", ""}
                          << verdicts("avNone", "avNone", "avNone", "0 2 (Бад) clMaroon") << "";
        *row("blanks around numbers")
            << sep << QStringList{" 3672", "7 ", " 887 ", " " + total}
            << verdicts("avRight", "avRight", "avRight", "9 5 (Аъло) clMaroon") << " " + total;

        *row("two marks stop after repair")
            << sep << QStringList{"3672", "7", "887", "1.5.2"}
            << QStringList{"problem1 avRight", "problem2 avRight",
                           "EConvertError '1,5.2' is not a valid floating point value"}
            << "";
        *row("pasted letters in problem 1")
            << sep << QStringList{"12a", "7", "887", total}
            << QStringList{"EConvertError '12a' is not a valid floating point value"} << "";
        *row("blanks are an answer")
            << sep << QStringList{"  ", "", "", ""}
            << QStringList{"EConvertError '  ' is not a valid floating point value"} << "";
        *row("first bad text of problem 2 named")
            << sep << QStringList{"", "7a", "x", total}
            << QStringList{"problem1 avNone",
                           "EConvertError '7a' is not a valid floating point value"}
            << "";
        *row("pasted letters in kilobytes")
            << sep << QStringList{"3672", "7", "88x7", total}
            << QStringList{"problem1 avRight",
                           "EConvertError '88x7' is not a valid floating point value"}
            << "";
        *row("no mark to repair") << sep << QStringList{"3672", "", "", "сто"}
                                  << QStringList{"problem1 avRight", "problem2 avNone",
                                                 "ERangeError Range check error"}
                                  << "";
    }
}

void TestTolbrikLogic::check()
{
    QFETCH(char, separator);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, outcome);
    QFETCH(QString, readTotal);
    QString read;
    QCOMPARE(
        Outcome(ShownTexts(ComposeVariant(kWorkedClock), separator), answers, separator, &read),
        outcome);
    QCOMPARE(read, readTotal);
}

void TestTolbrikLogic::everyRightTotalIsJudgedRight()
{
    // Every megabyte value a variant can show, beside the least and most
    // gigabytes and those on either side of 64 GB, where the total's
    // binary exponent changes; the total typed with two decimals and with
    // the zeros of its fraction left out.
    struct TCount final : TCheckListener {
        int Right = 0;
        void Judged(int, TAnswerVerdict v) override { Right += v == avRight; }
    };
    const std::pair<char, int> cases[] = {{'.', 50}, {'.', 63}, {'.', 64}, {'.', 97}, {',', 64}};
    for (const auto& [sep, gigabytes] : cases) {
        TCount count;
        int asked = 0;
        for (int hundredths = 17; hundredths <= 70017; ++hundredths) {
            const TShownTexts shown = ShownTexts({0, 0, gigabytes, hundredths}, sep);
            const int total = 102400 * gigabytes + hundredths;
            char text[32];
            std::snprintf(text, sizeof text, "%d%c%02d", total / 100, sep, total % 100);
            CheckAnswers(shown, {"", "", "", text}, sep, count);
            ++asked;
            if (total % 10 == 0) {
                std::string shorter = text;
                while (shorter.back() == '0') shorter.pop_back();
                if (shorter.back() == sep) shorter.pop_back();
                CheckAnswers(shown, {"", "", "", shorter}, sep, count);
                ++asked;
            }
        }
        QVERIFY2(count.Right == asked, qPrintable(QString("%1 GB [%2]: %3 of %4 right")
                                                      .arg(gigabytes)
                                                      .arg(sep)
                                                      .arg(count.Right)
                                                      .arg(asked)));
    }
}

// Every score from none to all 9 points; those a check can give are 0, 2 to 7
// and 9. The label shows every mark in its own maroon.
void TestTolbrikLogic::marks_data()
{
    testing::AddMarkColumns();
    QTest::newRow("0") << 0 << "2 (Бад) clMaroon"
                       << "1 (Ғайриқаноатбахш) clMaroon";
    QTest::newRow("1") << 1 << "2 (Бад) clMaroon"
                       << "1 (Ғайриқаноатбахш) clMaroon";
    QTest::newRow("2") << 2 << "3 (Миёна) clMaroon"
                       << "2 (Ғайриқаноатбахш) clMaroon";
    QTest::newRow("3") << 3 << "3 (Миёна) clMaroon"
                       << "3 (Қаноатбахш) clMaroon";
    QTest::newRow("4") << 4 << "3 (Миёна) clMaroon"
                       << "4 (Қаноатбахш) clMaroon";
    QTest::newRow("5") << 5 << "3 (Миёна) clMaroon"
                       << "6 (Хуб) clMaroon";
    QTest::newRow("6") << 6 << "4 (Хуб) clMaroon"
                       << "7 (Хуб) clMaroon";
    QTest::newRow("7") << 7 << "4 (Хуб) clMaroon"
                       << "8 (Аъло) clMaroon";
    QTest::newRow("8") << 8 << "4 (Хуб) clMaroon"
                       << "9 (Аъло) clMaroon";
    QTest::newRow("9") << 9 << "5 (Аъло) clMaroon"
                       << "10 (Аъло) clMaroon";
}

void TestTolbrikLogic::marks()
{
    testing::CompareMarkRow(MarkOf);
}

// The journal's right answers of every golden variant are the golden ones.
void TestTolbrikLogic::goldenAnswers()
{
    testing::CompareGoldenAnswers(Exercise(), GoldenMoment, [](const QJsonObject& line) {
        const QJsonObject e = line["expected"].toObject();
        auto n = [&](const char* key) { return QString::number(e[key].toInteger()); };
        return QStringList{n("bits"), n("mb"), n("kb"), e["total_text"].toString()};
    });
}

void TestTolbrikLogic::rebuild_data()
{
    testing::AddRebuildColumns();
    // Line 1500: 958 characters, 6127 KB, 88 GB and 389.02 MB.
    QTest::newRow("all right") << '.' << 5
                               << QStringList{"Edit3=7664", "Edit6=5", "Edit7=1007",
                                              "Edit10=90501.02"}
                               << QStringList{"Edit1=958", "Edit2=389.02"}
                               << QStringList{"right", "right", "right", "right"} << 9 << "5 (Аъло)"
                               << "";
    QTest::newRow("golden check") << '.' << 5
                                  << QStringList{"Edit6=5", "Edit7=1007", "Edit10=90501.03"}
                                  << QStringList{} << QStringList{"none", "right", "right", "wrong"}
                                  << 4 << "3 (Миёна)"
                                  << "";
    QTest::newRow("decimal comma, scale 10")
        << ',' << 10 << QStringList{"Edit3=7664", "Edit6=5", "Edit7=1007", "Edit10=90501,02"}
        << QStringList{"Edit2=389,02"} << QStringList{"right", "right", "right", "right"} << 9
        << "10 (Аъло)"
        << "";
    QTest::newRow("empty") << '.' << 5 << QStringList{} << QStringList{}
                           << QStringList{"none", "none", "none", "none"} << 0 << "2 (Бад)"
                           << "";
}

// A recorded check rebuilt by the description, as the journal rebuilds it.
void TestTolbrikLogic::rebuild()
{
    const QJsonObject line = testing::GoldenLines("tolbrik").value(0);
    QCOMPARE(line["id"].toInt(), 1500);
    testing::CompareRebuildRow(Exercise(), GoldenMoment(line));
}

QTEST_GUILESS_MAIN(TestTolbrikLogic)
#include "tst_tolbrik_logic.moc"
