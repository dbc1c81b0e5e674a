// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "@name@exercise.h"
#include "@name@form.h"
#include "formfixture.h"
#include "golden.h"
#include "windows.h"

using namespace common;

namespace {

const testing::TWindowDescription& Window()
{
    return testing::Window("@name@");
}

} // namespace

// One window on the tests' fixed clock: 2 × 56 and 17 × 90.
class Test@Name@Form : public QObject, testing::TFormFixture<@name@::TForm1> {
    Q_OBJECT

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void startsWithTheTaskButtonOnly();
    void taskShowsTheVariant();
    void check_data();
    void check();
    void continueOpensTheBoxesAgain();
    void golden_data();
    void golden();
};

void Test@Name@Form::startsWithTheTaskButtonOnly()
{
    QCOMPARE(form->windowTitle(), QString("@TAJIK@"));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(Text("Label1"), QString("Зарб"));
    QVERIFY(Shown("BitBtn1"));
    QVERIFY(!Shown("BitBtn2") && !Shown("BitBtn3"));
    for (const QString& box : Window().Answers) QVERIFY(!Shown(box));
    QCOMPARE(MarkShown(Window().Mark), QString("hidden"));
}

void Test@Name@Form::taskShowsTheVariant()
{
    Press("BitBtn1");
    QCOMPARE(Text("Label2"), QString("15.03.2024"));
    QCOMPARE(Text("Label3"), QString("10:20:30"));
    QCOMPARE(Text("Label4"), QString("2 \u00D7 56 ="));
    QCOMPARE(Text("Label5"), QString("17 \u00D7 90 ="));
    // The factors the check reads back, hidden.
    for (const auto& [label, factor] :
         {std::pair("Label6", "2"), {"Label7", "56"}, {"Label8", "17"}, {"Label9", "90"}}) {
        QCOMPARE(Text(label), QString(factor));
        QVERIFY(!Shown(label));
    }
    QCOMPARE(BoxStates(Window().Answers, true), (QStringList{" clWhite", " clWhite"}));
    QVERIFY(Shown("BitBtn1") && Shown("BitBtn2") && !Shown("BitBtn3"));
    QCOMPARE(Box("Edit2")->accessibleName(), QString("Мисоли 2: 17 зарб 90 баробар"));
}

// What a check shows: each box's colour, locked, and the mark; a check that
// stops on an answer it cannot read says so and shows no mark.
void Test@Name@Form::check_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("both right") << QStringList{"112", "1530"}
                                << QStringList{"112 clLime ro", "1530 clLime ro"}
                                << "Баҳоятон: 5 (Аъло) clGreen" << QStringList{};
    QTest::newRow("the second wrong") << QStringList{"112", "1531"}
                                      << QStringList{"112 clLime ro", "1531 clRed ro"}
                                      << "Баҳоятон: 3 (Миёна) clMaroon" << QStringList{};
    QTest::newRow("the first empty") << QStringList{"", "1530"}
                                     << QStringList{" clWhite ro", "1530 clLime ro"}
                                     << "Баҳоятон: 4 (Хуб) clBlue" << QStringList{};
    QTest::newRow("digits beyond 32 bits")
        << QStringList{"112", "99999999999"} << QStringList{"112 clLime ro", "99999999999 clWhite ro"}
        << "hidden"
        << QStringList{"Хондани ҷавоби мисоли 2 имкон надорад: «99999999999» адади бутун нест"};
}

void Test@Name@Form::check()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, mark);
    QFETCH(QStringList, errors);
    Press("BitBtn1");
    Type(Window().Answers, answers);
    Press("BitBtn2");
    QCOMPARE(BoxStates(Window().Answers, true), boxes);
    QCOMPARE(MarkShown(Window().Mark), mark);
    QCOMPARE(platform->Errors, errors);
    QVERIFY(!Shown("BitBtn1") && !Shown("BitBtn2") && Shown("BitBtn3"));
}

void Test@Name@Form::continueOpensTheBoxesAgain()
{
    Press("BitBtn1");
    Type(Window().Answers, {"112", "1531"});
    Press("BitBtn2");
    Press("BitBtn3");
    QCOMPARE(BoxStates(Window().Answers, true), (QStringList{"112 clWhite", "1531 clWhite"}));
    QCOMPARE(MarkShown(Window().Mark), QString("hidden"));
    QVERIFY(Shown("BitBtn1") && Shown("BitBtn2") && !Shown("BitBtn3"));
    Box("Edit2")->clear();
    QTest::keyClicks(Box("Edit2"), "1530");
    Press("BitBtn2");
    QCOMPARE(MarkShown(Window().Mark), QString("Баҳоятон: 5 (Аъло) clGreen"));
}

void Test@Name@Form::golden_data()
{
    testing::AddGoldenRows("@name@");
}

// What the window writes: the products and the captions of the hidden labels.
void Test@Name@Form::golden()
{
    QFETCH(QJsonObject, line);
    platform->Clock = testing::ClockOf(line["clock"].toObject());
    Press("BitBtn1");
    for (const char* field : {"texts", "labels"}) {
        const QJsonObject texts = line[field].toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(Text(it.key()), it.value().toString());
    }
}

QTEST_MAIN(Test@Name@Form)
#include "tst_@name@_form.moc"
