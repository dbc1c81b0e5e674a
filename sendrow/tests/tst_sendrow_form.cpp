// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "controls.h"
#include "fakeplatform.h"
#include "formfixture.h"
#include "metatypes.h"
#include "sendrowform.h"
#include "windows.h"

using sendrow::TForm1;

namespace {

// The boxes in the order the derivative reads (the window's description's
// answer boxes), and what w(t) = 9t^11 + 5t^9 + 10t^7 + 85t (13th,
// 14:23:05) expects in them.
const QStringList& RowBoxes()
{
    return testing::Window("sendrow").Answers;
}
const QStringList kRightRow{"99", "10", "+", "45", "8", "+", "70", "6", "+", "85"};
// The verdict label under each box of the row.
const QStringList kVerdictLabels{"Label22", "Label23", "Label24", "Label25", "Label26",
                                 "Label27", "Label28", "Label29", "Label30", "Label31"};
// The labels of the polynomial and the answer row, in the order they read.
const QStringList kExampleLabels{"Label16", "Label1",  "Label12", "Label6",  "Label9",
                                 "Label2",  "Label13", "Label4",  "Label10", "Label3",
                                 "Label14", "Label17", "Label11", "Label5",  "Label32",
                                 "Label15", "Label18", "Label19", "Label20"};

common::TClockReading At(int day, int hour, int min, int sec)
{
    return {5000000,
            2024,
            3,
            static_cast<std::uint16_t>(day),
            static_cast<std::uint16_t>(hour),
            static_cast<std::uint16_t>(min),
            static_cast<std::uint16_t>(sec),
            250};
}

} // namespace

// One window, on the clock of w(t) = 9t^11 + 5t^9 + 10t^7 + 85t unless a
// test gives another.
class TestSendrowForm : public QObject, testing::TFormFixture<TForm1> {
    Q_OBJECT

private:
    void Open(common::TClockReading clock = At(13, 14, 23, 5)) { TFormFixture::Open('.', clock); }
    // Types the answers into the row, in the order it reads.
    void Type(const QStringList& row) const
    {
        TFormFixture::Type(RowBoxes().mid(0, row.size()), row);
    }
    QStringList Texts(const QStringList& names) const
    {
        QStringList out;
        for (const QString& n : names) out << Text(n);
        return out;
    }
    QStringList BoxTexts() const
    {
        QStringList out;
        for (const QString& n : RowBoxes()) out << Box(n)->text();
        return out;
    }

private slots:
    void cleanup() { Close(); }
    void startState();
    void resultBeforeExample();
    void example_data();
    void example();
    void tenRightAnswers();
    void tenPointMarkShownAndSaid();
    void newExampleClears();
    void unreadableBoxKeepsEarlierVerdicts();
    void stoppedCheckShowsNothingOfTheLast();
    void tajikLettersShown();
    void tabOrder();
    void exampleButtonSaysWhatToDo();
};

void TestSendrowForm::startState()
{
    Open();
    QCOMPARE(form->windowTitle(), "Form1");
    QCOMPARE(Text("Label7"), "Дар аввал тугмаи \"Мисол\"-ро пахш кунед!");
    QCOMPARE(Texts(kExampleLabels), QStringList(kExampleLabels.size(), ""));
    QCOMPARE(Texts(kVerdictLabels), QStringList(10, ""));
    QCOMPARE(BoxTexts(), QStringList(10, ""));
    QVERIFY(!Text("Label34").isEmpty());
}

void TestSendrowForm::resultBeforeExample()
{
    Open();
    Type(kRightRow);
    Press("Button2");
    QCOMPARE(platform->Messages, QStringList{"Бори аввал тугмаи Мисол -ро пахш кунед!"});
    QCOMPARE(platform->Titles, QStringList{"Ҳосилаи бисёраъзогӣ"});
    QVERIFY(platform->Errors.isEmpty());
    QCOMPARE(Texts(kVerdictLabels), QStringList(10, ""));
    QCOMPARE(Text("Label33"), "");
    QCOMPARE(BoxTexts(), kRightRow);
}

void TestSendrowForm::example_data()
{
    QTest::addColumn<common::TClockReading>("clock");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    const QStringList w{"w(t)=", "9", "t", "11", "+", "5",      "t", "9", "+", "10",
                        "t",     "7", "+", "85", "t", "w'(t)=", "t", "t", "t"};
    QTest::newRow("13th, 14:23:05") << At(13, 14, 23, 5) << "dd.MM.yyyy"
                                    << "HH:mm:ss"
                                    << "Хосила аз бисёразоги Wed Mar 13 14:23:05 2024" << w;
    // The user's own formats would start the date with the month and end
    // the time with AM or PM; the example is the same.
    QTest::newRow("month-first, 12-hour formats")
        << At(13, 14, 23, 5) << "M/d/yyyy"
        << "h:mm:ss AP"
        << "Хосила аз бисёразоги Wed Mar 13 14:23:05 2024" << w;
    QTest::newRow("3rd, 9:05:07") << At(3, 9, 5, 7) << "dd.MM.yyyy"
                                  << "H:mm:ss"
                                  << "Хосила аз бисёразоги Sun Mar 03 09:05:07 2024"
                                  << QStringList{"f(x)=", "8",      "x",  "11", "-", "9", "x",
                                                 "9",     "+",      "19", "x",  "7", "+", "72",
                                                 "x",     "f'(x)=", "x",  "x",  "x"};
}

void TestSendrowForm::example()
{
    QFETCH(common::TClockReading, clock);
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    Open(clock);
    platform->Locale.Language = QLocale(QLocale::English, QLocale::UnitedStates);
    platform->Locale.ShortDateFormat = dateFormat;
    platform->Locale.LongTimeFormat = timeFormat;
    Press("Button1");
    QCOMPARE(platform->Errors, QStringList());
    QCOMPARE(Texts(kExampleLabels), labels);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(Text("Label7"), "");
}

void TestSendrowForm::tenRightAnswers()
{
    Open();
    Press("Button1");
    Type(kRightRow);
    Press("Button2");
    QCOMPARE(platform->Errors, QStringList());
    QCOMPARE(Texts(kVerdictLabels), QStringList(10, "Д"));
    QCOMPARE(Text("Label33"), "Баҳоятон 5 (Панҷ)");

    // One wrong sign: its own label only, and the mark drops to 4.
    Box("Edit6")->setText("-");
    Press("Button2");
    QCOMPARE(Texts(kVerdictLabels),
             (QStringList{"Д", "Д", "Д", "Д", "Д", "Н", "Д", "Д", "Д", "Д"}));
    QCOMPARE(Text("Label33"), "Баҳоятон 4 (Чор)");
}

// 9 right of 10 on the 10-point scale, in Tajik letters.
void TestSendrowForm::tenPointMarkShownAndSaid()
{
    Open();
    platform->MarkScale = common::TMarkScale::Ten;
    Press("Button1");
    Type(kRightRow);
    Box("Edit6")->setText("-");
    Press("Button2");
    QCOMPARE(Text("Label33"), "Баҳоятон 9 (Аъло)");
    QCOMPARE(Button("Button2")->accessibleDescription(), "Баҳоятон 9 (Аъло)");
}

void TestSendrowForm::newExampleClears()
{
    Open();
    Press("Button1");
    Type(kRightRow);
    Press("Button2");
    const QStringList shown = Texts(kExampleLabels);

    platform->Clock = At(13, 14, 23, 5); // the same second: the same example
    Press("Button1");
    QCOMPARE(BoxTexts(), QStringList(10, ""));
    QCOMPARE(Texts(kVerdictLabels), QStringList(10, ""));
    QCOMPARE(Text("Label33"), "");
    QCOMPARE(Texts(kExampleLabels), shown);

    platform->Clock = At(13, 14, 23, 6);
    Press("Button1");
    QVERIFY(Texts(kExampleLabels) != shown);
    QCOMPARE(form->windowTitle(), "Хосила аз бисёразоги Wed Mar 13 14:23:06 2024");
}

void TestSendrowForm::unreadableBoxKeepsEarlierVerdicts()
{
    Open();
    Press("Button1");
    QStringList row = kRightRow;
    row[3] = "4x"; // Edit2, judged second
    Type(row);
    Press("Button2");
    QCOMPARE(platform->Errors, QStringList{"Хондани зариби 2 имкон надорад: «4x» адад нест"});
    QCOMPARE(platform->Titles, QStringList{"Ҳосилаи бисёраъзогӣ"});
    QCOMPARE(Texts(kVerdictLabels), (QStringList{"Д", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(Text("Label33"), "");

    // Corrected, the check runs through.
    Box("Edit2")->setText("45");
    Press("Button2");
    QCOMPARE(Texts(kVerdictLabels), QStringList(10, "Д"));
}

void TestSendrowForm::stoppedCheckShowsNothingOfTheLast()
{
    Open();
    Press("Button1");
    Type(kRightRow);
    Press("Button2");
    QCOMPARE(Text("Label33"), "Баҳоятон 5 (Панҷ)");
    // A text refused by the next check leaves no letter or mark of this one.
    Box("Edit2")->setText("4x");
    Press("Button2");
    QCOMPARE(Texts(kVerdictLabels), (QStringList{"Д", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(Text("Label33"), "");
}

void TestSendrowForm::tajikLettersShown()
{
    Open();
    Press("Button1");
    Type(kRightRow);
    Press("Button2");
    QString shown = form->windowTitle();
    for (const QLabel* l : form->findChildren<QLabel*>()) shown += l->text();
    for (const QPushButton* b : form->findChildren<QPushButton*>()) shown += b->text();
    for (const char* tajik : {"Ҳ", "ҳ", "Ҷ", "ҷ", "қ"})
        QVERIFY2(shown.contains(QString::fromUtf8(tajik)), tajik);
    for (const char* legacy : {"Њ", "њ", "Љ", "љ", "Ќ", "ќ"})
        QVERIFY2(!shown.contains(QString::fromUtf8(legacy)), legacy);
    QVERIFY(!shown.contains('\n'));
}

// The example button, where the focus starts, says what to press first
// while the window shows it, then the example on show, to be heard again.
void TestSendrowForm::exampleButtonSaysWhatToDo()
{
    Open();
    auto* example = testing::Get<QPushButton>(form.get(), "Button1");
    QCOMPARE(example->accessibleDescription(), "Дар аввал тугмаи \"Мисол\"-ро пахш кунед!");
    Press("Button1");
    const QString polynomial = "w аз t баробар 9 t дар дараҷаи 11 ҷамъ 5 t дар дараҷаи 9 ҷамъ 10 "
                               "t дар дараҷаи 7 ҷамъ 85 t";
    QCOMPARE(example->accessibleDescription(),
             polynomial + ". Барои мисоли нав ин тугмаро пахш кунед.");
    QCOMPARE(form->findChild<QLabel*>("Label16")->accessibleName(), polynomial);
    // A check leaves the example said.
    Type(kRightRow);
    Press("Button2");
    QVERIFY(example->accessibleDescription().startsWith(polynomial));
}

void TestSendrowForm::tabOrder()
{
    Open();
    // Round the whole window and back to the start.
    QCOMPARE(testing::TabOrder(form.get(), "Button1", 13),
             QStringList({"Button1"}) + RowBoxes() + QStringList({"Button2", "Button1"}));
}

QTEST_MAIN(TestSendrowForm)
#include "tst_sendrow_form.moc"
