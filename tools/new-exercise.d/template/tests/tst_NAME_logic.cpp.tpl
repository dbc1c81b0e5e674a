// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "@name@check.h"
#include "@name@generator.h"
#include "checkrecorder.h"
#include "marktable.h"
#include "metatypes.h"

using namespace common;
using namespace @name@;

namespace {

// The factors of both products, a1 b1 a2 b2.
QList<int> Factors(const TClockReading& clock)
{
    QList<int> out;
    for (const TProduct& p : ComposeVariant(clock).Products) out << p.A << p.B;
    return out;
}

// The verdicts as they were told, then the score and the mark, or the error.
QStringList Outcome(const QStringList& shown, const QStringList& answers)
{
    const TShownTexts factors{{{shown[0].toStdString(), shown[1].toStdString()},
                               {shown[2].toStdString(), shown[3].toStdString()}}};
    const TAnswers typed{answers[0].toStdString(), answers[1].toStdString()};
    return testing::Outcome([](int box) { return QString("box%1").arg(box); },
                            [&](TCheckListener& rec) { return CheckAnswers(factors, typed, rec); });
}

} // namespace

class Test@Name@Logic : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void factors_data();
    void factors();
    void check_data();
    void check();
    void marks_data();
    void marks();
};

// The tests' fixed clock, worked out by hand from the rule.
void Test@Name@Logic::workedExample()
{
    const TDrillVariant v = ComposeVariant({5000000, 2024, 3, 15, 10, 20, 30, 400});
    QCOMPARE(QString::fromStdString(v.Products[0].Text), QString("2 \u00D7 56 ="));
    QCOMPARE(QString::fromStdString(v.Products[1].Text), QString("17 \u00D7 90 ="));
}

// Each factor at the ends of its range, and the fields it is read from.
void Test@Name@Logic::factors_data()
{
    QTest::addColumn<TClockReading>("clock");
    QTest::addColumn<QList<int>>("factors");
    QTest::newRow("every field zero") << TClockReading{0, 0, 0, 0, 0, 0, 0, 0}
                                      << QList<int>{2, 11, 11, 11};
    QTest::newRow("tick 2^32-1, the last moment of 2099")
        << TClockReading{0xFFFFFFFFu, 2099, 12, 31, 23, 59, 59, 999} << QList<int>{9, 12, 88, 98};
    QTest::newRow("tick 7, the first day of 2000")
        << TClockReading{7, 2000, 1, 1, 0, 0, 0, 0} << QList<int>{9, 12, 11, 54};
    QTest::newRow("the remainders wrap at 89") << TClockReading{8, 2046, 1, 30, 0, 12, 59, 5}
                                               << QList<int>{2, 11, 11, 11};
}

void Test@Name@Logic::factors()
{
    QFETCH(TClockReading, clock);
    QFETCH(QList<int>, factors);
    QCOMPARE(Factors(clock), factors);
}

void Test@Name@Logic::check_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("outcome");
    const QStringList worked{"2", "56", "17", "90"};

    QTest::newRow("both right") << worked << QStringList{"112", "1530"}
                                << QStringList{"box1 avRight", "box2 avRight", "5 5 (Аъло) clGreen"};
    QTest::newRow("both empty: nothing judged")
        << worked << QStringList{"", ""}
        << QStringList{"box1 avNone", "box2 avNone", "0 2 (Бад) clRed"};
    QTest::newRow("the first is worth 2") << worked << QStringList{"112", ""}
                                          << QStringList{"box1 avRight", "box2 avNone",
                                                         "2 3 (Миёна) clMaroon"};
    QTest::newRow("the second is worth 3")
        << worked << QStringList{"", "1530"}
        << QStringList{"box1 avNone", "box2 avRight", "3 4 (Хуб) clBlue"};
    QTest::newRow("the sums are wrong") << worked << QStringList{"58", "107"}
                                        << QStringList{"box1 avWrong", "box2 avWrong",
                                                       "0 2 (Бад) clRed"};
    QTest::newRow("leading zeros are right")
        << worked << QStringList{"0112", "001530"}
        << QStringList{"box1 avRight", "box2 avRight", "5 5 (Аъло) clGreen"};
    // 65536 × 65536 wraps to 0 in 32 bits.
    QTest::newRow("a product past 2^31 does not wrap")
        << QStringList{"65536", "65536", "17", "90"} << QStringList{"0", ""}
        << QStringList{"box1 avWrong", "box2 avNone", "0 2 (Бад) clRed"};
    // An unreadable answer stops the check there; the boxes before it were told.
    QTest::newRow("letters in box 2")
        << worked << QStringList{"112", "15x0"}
        << QStringList{"box1 avRight", "EConvertError '15x0' is not a valid integer value"};
    QTest::newRow("2147483648 is out of range")
        << worked << QStringList{"2147483648", "1530"}
        << QStringList{"EConvertError '2147483648' is not a valid integer value"};
}

void Test@Name@Logic::check()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, outcome);
    QCOMPARE(Outcome(shown, answers), outcome);
}

// Every score of 0 to 5 points; 1 and 4 no check gives.
void Test@Name@Logic::marks_data()
{
    testing::AddMarkColumns();
    QTest::newRow("0") << 0 << "2 (Бад) clRed"
                       << "1 (Ғайриқаноатбахш) clRed";
    QTest::newRow("1") << 1 << "2 (Бад) clRed"
                       << "2 (Ғайриқаноатбахш) clRed";
    QTest::newRow("2") << 2 << "3 (Миёна) clMaroon"
                       << "4 (Қаноатбахш) clMaroon";
    QTest::newRow("3") << 3 << "4 (Хуб) clBlue"
                       << "6 (Хуб) clBlue";
    QTest::newRow("4") << 4 << "4 (Хуб) clBlue"
                       << "8 (Аъло) clGreen";
    QTest::newRow("5") << 5 << "5 (Аъло) clGreen"
                       << "10 (Аъло) clGreen";
}

void Test@Name@Logic::marks()
{
    testing::CompareMarkRow(MarkOf);
}

QTEST_GUILESS_MAIN(Test@Name@Logic)
#include "tst_@name@_logic.moc"
