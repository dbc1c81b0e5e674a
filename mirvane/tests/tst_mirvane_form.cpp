// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "checkrecorder.h"
#include "controls.h"
#include "design.h"
#include "designcolors.h"
#include "fakeplatform.h"
#include "formfixture.h"
#include "mirvaneform.h"
#include "mirvanegenerator.h"
#include "widgetcolors.h"
#include "windows.h"

using namespace common;

namespace {

// The answer boxes as the window's description gives them.
const QStringList& AnswerBoxes()
{
    return testing::Window("mirvane").Answers;
}

} // namespace

// One window on a fixed clock (the worked example's) with the run's first draws.
class TestMirvaneForm : public QObject, testing::TFormFixture<mirvane::TForm1> {
    Q_OBJECT

private:
    QLineEdit* Edit(int n) const { return Box(QString("Edit%1").arg(n)); }
    QAbstractButton* Button(int n) const
    {
        return TFormFixture::Button(QString("BitBtn%1").arg(n));
    }

    // Each answer box as "text colour", " ro" when read-only.
    QStringList Boxes() const { return BoxStates(AnswerBoxes(), true); }
    void Type(const QStringList& answers) { TFormFixture::Type(AnswerBoxes(), answers); }
    void VerifyAnswering() const
    {
        QVERIFY(Shown("BitBtn1"));
        QVERIFY(Shown("BitBtn2"));
        QVERIFY(!Shown("BitBtn3"));
        QVERIFY(!Shown("Label35"));
        QVERIFY(!Shown("Label36"));
        for (int n = 1; n <= 3; ++n) QVERIFY(!Edit(n)->isReadOnly());
    }

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void startsWithTheFirstVariant();
    void checkOfEmptyBoxes();
    void rightAnswersThenContinueAndCheckAgain();
    void newVariantTakesTheNextDraws();
    void tenPointMarkShownAndSaid();
    void errorStopsTheCheck_data();
    void errorStopsTheCheck();
    void keyboardOrder();
};

void TestMirvaneForm::startsWithTheFirstVariant()
{
    QCOMPARE(form->windowTitle(), "Кори хаттӣ аз физикаи синфи 7");
    const std::pair<const char*, const char*> numbers[] = {
        {"Label5", "27.8"},     {"Label6", "9.6"},   {"Label7", "6.5"},   {"Label25", "1734.72"},
        {"Label3", "4683.744"}, {"Label17", "0.54"}, {"Label19", "0.34"}, {"Label22", "1.38"},
        {"Label28", "49"},      {"Label30", "17934"}};
    for (const auto& [name, text] : numbers) QCOMPARE(Label(name)->text(), QString(text));
    QCOMPARE(Label("Label12")->text(), "15.03.2024");
    QCOMPARE(Label("Label13")->text(), "10:20:30");

    for (QLabel* label : form->findChildren<QLabel*>()) {
        // The line that says a record waits in this computer, too.
        const bool hidden = label->objectName() == "Label25" || label->objectName() == "Label35"
                            || label->objectName() == "Label36"
                            || label->objectName() == "WaitingLine";
        QVERIFY2(label->isHidden() == hidden, qPrintable(label->objectName()));
    }
    QCOMPARE(Boxes(), QStringList({" clWhite", " clWhite", " clWhite"}));
    VerifyAnswering();
    QVERIFY(platform->Errors.isEmpty());
}

void TestMirvaneForm::checkOfEmptyBoxes()
{
    Button(2)->click();
    QCOMPARE(Label("Label36")->text(), "2 (Бад)");
    QCOMPARE(Label("Label36")->palette().color(QPalette::WindowText), ToQColor(clRed));
    QCOMPARE(Boxes(), QStringList({" clWhite ro", " clWhite ro", " clWhite ro"}));
    QVERIFY(!Shown("BitBtn1"));
    QVERIFY(!Shown("BitBtn2"));
    QVERIFY(Shown("BitBtn3"));
    QVERIFY(Shown("Label35"));
    QVERIFY(Shown("Label36"));
    QVERIFY(!Shown("Label25"));
}

void TestMirvaneForm::rightAnswersThenContinueAndCheckAgain()
{
    Type({"2700", "253,368", "6.1"});
    Button(2)->click();
    QCOMPARE(Boxes(), QStringList({"2700 clLime ro", "253.368 clLime ro", "6.1 clLime ro"}));
    QCOMPARE(Label("Label36")->text(), "5 (АЪЛО)");
    QCOMPARE(Label("Label36")->palette().color(QPalette::WindowText), ToQColor(clGreen));

    Button(3)->click();
    VerifyAnswering();
    QCOMPARE(Boxes(), QStringList({"2700 clWhite", "253.368 clWhite", "6.1 clWhite"}));

    Edit(2)->clear();
    QTest::keyClicks(Edit(3), "0");
    Button(2)->click();
    QCOMPARE(Boxes(), QStringList({"2700 clLime ro", " clWhite ro", "6.10 clLime ro"}));
    QCOMPARE(Label("Label36")->text(), "4 (Хуб)");
    QVERIFY(platform->Errors.isEmpty());
}

void TestMirvaneForm::newVariantTakesTheNextDraws()
{
    Type({"2700", "", "6.1"});
    Button(2)->click();
    Button(3)->click();
    Button(1)->click();
    QCOMPARE(Boxes(), QStringList({" clWhite", " clWhite", " clWhite"}));
    VerifyAnswering();

    TPlatformRand rand;
    mirvane::ComposeVariant(platform->Clock, rand, '.');
    const auto second = mirvane::ComposeVariant(platform->Clock, rand, '.');
    QCOMPARE(Label("Label5")->text(), QString::fromStdString(second.A));
    QCOMPARE(Label("Label30")->text(), QString::fromStdString(second.Distance));
}

// 8 points of 12 on the 10-point scale: 7, the band of 4, in 4's blue.
void TestMirvaneForm::tenPointMarkShownAndSaid()
{
    platform->MarkScale = TMarkScale::Ten;
    Type({"2700", "", "6.1"});
    Button(2)->click();
    QCOMPARE(Label("Label36")->text(), "7 (Хуб)");
    QCOMPARE(Label("Label36")->palette().color(QPalette::WindowText), ToQColor(clBlue));
    QVERIFY2(Button(3)->accessibleDescription().endsWith(" 7 (Хуб)"),
             qPrintable(Button(3)->accessibleDescription()));
}

void TestMirvaneForm::errorStopsTheCheck_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("error");
    QTest::newRow("letters") << '.' << QStringList{"2700", "abc", "6.1"}
                             << QStringList{"2700 clLime", "abc clWhite", "6.1 clWhite"}
                             << "Хондани ҷавоби масъалаи 2 имкон надорад: «abc» адад нест";
    QTest::newRow("blanks") << '.' << QStringList{"", "   ", "6.1"}
                            << QStringList{" clWhite", "    clWhite", "6.1 clWhite"}
                            << "Хондани ҷавоби масъалаи 2 имкон надорад: «   » адад нест";
    QTest::newRow("two separators") << ',' << QStringList{"1.2.3", "", ""}
                                    << QStringList{"1,2.3 clWhite", " clWhite", " clWhite"}
                                    << "Хондани ҷавоби масъалаи 1 имкон надорад: «1,2.3» адад нест";
    QTest::newRow("wrong then bad") << '.' << QStringList{"2600", "1", "6.1.1"}
                                    << QStringList{"2600 clRed", "1 clRed", "6,1.1 clWhite"}
                                    << "Хондани ҷавоби масъалаи 3 имкон надорад: «6,1.1» адад нест";
}

void TestMirvaneForm::errorStopsTheCheck()
{
    QFETCH(char, separator);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, error);
    Open(separator);
    Type(answers);
    Button(2)->click();
    QCOMPARE(Boxes(), boxes);
    QCOMPARE(platform->Errors, QStringList{error});
    QCOMPARE(platform->Titles, QStringList{"Физикаи синфи 7"});
    VerifyAnswering();

    // The window stays usable: mend the box and check again.
    Type({"2700", "", "6.1"});
    Button(2)->click();
    QCOMPARE(Label("Label36")->text(), "4 (Хуб)");
    QCOMPARE(platform->Errors.size(), 1);
}

void TestMirvaneForm::keyboardOrder()
{
    // The answers as they are read, then the check button, then the others
    // (the design sent the focus through the task button between the boxes).
    Button(3)->show(); // every button in the chain at once
    QCOMPARE(testing::TabOrder(form.get(), "Edit1", 6),
             QStringList({"Edit1", "Edit2", "Edit3", "BitBtn2", "BitBtn3", "BitBtn1"}));
}

QTEST_MAIN(TestMirvaneForm)
#include "tst_mirvane_form.moc"
