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
#include "golden.h"
#include "korventform.h"
#include "widgetcolors.h"
#include "windows.h"

using namespace common;

namespace {

// The worked example's solutions, slot 1 to 8.
const QStringList kWorkedSolutions{"214418", "262295", "202", "146",
                                   "453499", "412130", "90",  "459900"};

// The answer boxes, slot 1 to 8, and the mark's labels, as the window's
// description gives them.
const QStringList& Slots()
{
    return testing::Window("korvent").Answers;
}
const QStringList& MarkLabels()
{
    return testing::Window("korvent").Mark;
}

const char* const kHiddenLabels[] = {
    "Label4",  "Label5",  "Label9",  "Label8",  "Label18", "Label19", "Label20", "Label21",
    "Label11", "Label10", "Label14", "Label15", "Label22", "Label23", "Label26", "Label27"};

} // namespace

// One window on a fixed clock, the worked example's unless a test sets another.
class TestKorventForm : public QObject, testing::TFormFixture<korvent::TForm1> {
    Q_OBJECT

private:
    QLineEdit* Edit(int n) const { return Box(QString("Edit%1").arg(n)); }
    QAbstractButton* Button(int n) const
    {
        return TFormFixture::Button(QString("BitBtn%1").arg(n));
    }

    // Types the answers from the keyboard, slot 1 to 8; an empty one leaves the box empty.
    void Type(const QStringList& answers) { TFormFixture::Type(Slots(), answers); }
    void VerifyBothButtonsAndEditable() const
    {
        QVERIFY(Shown("BitBtn1"));
        QVERIFY(Shown("BitBtn2"));
        QVERIFY(!Shown("BitBtn3"));
        for (int n = 1; n <= 8; ++n) QVERIFY(!Edit(n)->isReadOnly());
    }

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void startsWithTitleAndTaskButtonOnly();
    void taskShowsTheVariant();
    void allRightGivesFive();
    void wrongAndEmptyBoxes();
    void tenPointMarkShownAndSaid();
    void judgedThenEmptiedTurnsWhite();
    void errorInSlot3KeepsEarlierColoursAndShowsNoMark();
    void pastedLettersStopTheCheck();
    void rightAnswerPastedOverLosesItsLime();
    void newVariantResetsAnswersColoursAndMark();
    void boxesTakeDigitsOnly();
    void keyboardOrder();
    void hintsOnButtonsAndFirstBoxOnly();
    void golden_data();
    void golden();
};

void TestKorventForm::startsWithTitleAndTaskButtonOnly()
{
    QCOMPARE(form->windowTitle(), QString("Кори контролӣ оид ба ҳалли муодилаҳо дар синфи 4"));
    QCOMPARE(form->size(), QSize(813, 323));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(Label("Label1")->text(),
             QString("Кори контролӣ аз фанни математика дар синфи 4 оид ба ҳалли муодилаҳо"));
    QVERIFY(Shown("Label1"));
    QCOMPARE(Label("Label2")->text(), QString());
    QCOMPARE(Label("Label3")->text(), QString());
    QVERIFY(Shown("BitBtn1"));
    QCOMPARE(Button(1)->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!Shown("BitBtn2")); // no check before the first variant
    QVERIFY(!Shown("BitBtn3"));
    for (int n = 1; n <= 8; ++n) {
        QVERIFY(!Shown(QString("StaticText%1").arg(n)));
        QVERIFY(!Edit(n)->isVisibleTo(form.get()));
    }
    for (const char* word :
         {"Label6", "Label7", "Label12", "Label13", "Label16", "Label17", "Label24", "Label25"})
        QVERIFY(!Shown(word));
    QCOMPARE(MarkShown(MarkLabels()), QString("hidden"));
    QVERIFY(platform->Errors.isEmpty());
}

void TestKorventForm::taskShowsTheVariant()
{
    Button(1)->click();
    QCOMPARE(Label("Label2")->text(), QString("15.03.2024"));
    QCOMPARE(Label("Label3")->text(), QString("10:20:30"));
    const QStringList texts{"267914 + X = 482332",    "Y + 47046 = 309341",
                            "2086 \u2022 X = 421372", "Y \u2022 2251 = 328646",
                            "645128 - X = 191629",    "Y - 208730 = 203400",
                            "544770 : X = 6053",      "Y : 2100 = 219"};
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(Label(QString("StaticText%1").arg(n))->text(), texts[n - 1]);
        QVERIFY(Shown(QString("StaticText%1").arg(n)));
        // The equation is whole and ends before its "Ҷавоб:".
        QLabel* equation = Label(QString("StaticText%1").arg(n));
        QVERIFY(equation->width() >= equation->sizeHint().width());
    }
    for (const char* word :
         {"Label6", "Label7", "Label12", "Label13", "Label16", "Label17", "Label24", "Label25"}) {
        QVERIFY(Shown(word));
        QCOMPARE(Label(word)->text(), QString("Ҷавоб:"));
    }
    const QStringList numbers{"267914", "482332", "47046",  "309341", "2086",   "421372",
                              "2251",   "328646", "645128", "191629", "208730", "203400",
                              "6053",   "544770", "2100",   "219"};
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(Label(kHiddenLabels[i])->text(), numbers[i]);
        QVERIFY(!Shown(kHiddenLabels[i]));
    }
    QCOMPARE(BoxStates(Slots()), QStringList(8, " clWhite"));
    VerifyBothButtonsAndEditable();
    QCOMPARE(MarkShown(MarkLabels()), QString("hidden"));
}

void TestKorventForm::allRightGivesFive()
{
    Button(1)->click();
    Type(kWorkedSolutions);
    Button(2)->click();
    QStringList lime;
    for (const QString& s : kWorkedSolutions) lime << s + " clLime";
    QCOMPARE(BoxStates(Slots()), lime);
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 5 (Аъло) clGreen"));
    VerifyBothButtonsAndEditable();
    QVERIFY(platform->Errors.isEmpty());
}

void TestKorventForm::wrongAndEmptyBoxes()
{
    Button(1)->click();
    QStringList answers = kWorkedSolutions;
    answers[1] = "262296";
    answers[6] = "";
    Type(answers);
    Button(2)->click();
    QCOMPARE(BoxStates(Slots()),
             (QStringList{"214418 clLime", "262296 clRed", "202 clLime", "146 clLime",
                          "453499 clLime", "412130 clLime", " clWhite", "459900 clLime"}));
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 4 (Хуб) clBlue"));
    QVERIFY(platform->Errors.isEmpty());
}

// 3 right of 8 on the 10-point scale: 10 x 3 / 8 = 3.75, so 4, in 3's maroon.
void TestKorventForm::tenPointMarkShownAndSaid()
{
    platform->MarkScale = TMarkScale::Ten;
    Button(1)->click();
    Type(kWorkedSolutions.mid(0, 3));
    Button(2)->click();
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 4 (Қаноатбахш) clMaroon"));
    QVERIFY2(Button(2)->accessibleDescription().endsWith(" 4 (Қаноатбахш)"),
             qPrintable(Button(2)->accessibleDescription()));
}

void TestKorventForm::judgedThenEmptiedTurnsWhite()
{
    Button(1)->click();
    Type({"214418", "1"});
    Button(2)->click();
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 2 (Бад) clRed"));
    Edit(1)->clear();
    Edit(2)->clear();
    QTest::keyClicks(Edit(3), "202");
    Button(2)->click();
    // Emptied boxes are not judged: nothing of the earlier check stays on them.
    QCOMPARE(BoxStates(Slots()).mid(0, 3), (QStringList{" clWhite", " clWhite", "202 clLime"}));
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 2 (Бад) clRed"));
}

void TestKorventForm::errorInSlot3KeepsEarlierColoursAndShowsNoMark()
{
    Button(1)->click();
    Type(kWorkedSolutions);
    Button(2)->click();
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 5 (Аъло) clGreen"));

    Button(1)->click(); // the same clock: the same variant, boxes white again
    QStringList answers = kWorkedSolutions;
    answers[1] = "5";
    answers[2] = "99999999999"; // typed digits, but beyond a 32-bit integer
    Type(answers);
    Button(2)->click();
    QCOMPARE(
        platform->Errors,
        QStringList{"Хондани ҷавоби муодилаи 5 имкон надорад: «99999999999» адади бутун нест"});
    QCOMPARE(platform->Titles, QStringList{"Муодилаҳо, синфи 4"});
    QCOMPARE(BoxStates(Slots()),
             (QStringList{"214418 clLime", "5 clRed", "99999999999 clWhite", "146 clWhite",
                          "453499 clWhite", "412130 clWhite", "90 clWhite", "459900 clWhite"}));
    QCOMPARE(MarkShown(MarkLabels()), QString("hidden"));
    VerifyBothButtonsAndEditable();

    // The window stays usable: mend the answer and check again.
    Edit(3)->clear();
    QTest::keyClicks(Edit(3), "202");
    Button(2)->click();
    QCOMPARE(platform->Errors.size(), 1);
    QCOMPARE(MarkShown(MarkLabels()), QString("Баҳоятон: 4 (Хуб) clBlue"));
}

void TestKorventForm::pastedLettersStopTheCheck()
{
    Button(1)->click();
    Edit(1)->setText("12x"); // as a paste puts it in
    QTest::keyClicks(Edit(2), "262295");
    Button(2)->click();
    QCOMPARE(platform->Errors,
             QStringList{"Хондани ҷавоби муодилаи 1 имкон надорад: «12x» адади бутун нест"});
    QCOMPARE(BoxStates(Slots()).mid(0, 2), (QStringList{"12x clWhite", "262295 clWhite"}));
    QCOMPARE(MarkShown(MarkLabels()), QString("hidden"));
}

void TestKorventForm::rightAnswerPastedOverLosesItsLime()
{
    Button(1)->click();
    Type(kWorkedSolutions);
    Button(2)->click();
    QCOMPARE(BoxStates(Slots()).mid(0, 2), (QStringList{"214418 clLime", "262295 clLime"}));
    Edit(1)->selectAll();
    Edit(1)->insert("12x"); // as a paste puts it in
    // Lime beside a text the check never judged would say it is right.
    QCOMPARE(BoxStates(Slots()).mid(0, 2), (QStringList{"12x clWhite", "262295 clLime"}));
    QCOMPARE(Edit(1)->accessibleDescription(), QString());
    Button(2)->click();
    QCOMPARE(platform->Errors,
             QStringList{"Хондани ҷавоби муодилаи 1 имкон надорад: «12x» адади бутун нест"});
    QCOMPARE(BoxStates(Slots()).mid(0, 2), (QStringList{"12x clWhite", "262295 clWhite"}));
}

void TestKorventForm::newVariantResetsAnswersColoursAndMark()
{
    Button(1)->click();
    Type(kWorkedSolutions);
    Button(2)->click();
    const QString before = Label("StaticText1")->text();

    platform->Clock = {5001234, 2024, 3, 16, 11, 5, 9, 17};
    Button(1)->click();
    QCOMPARE(BoxStates(Slots()), QStringList(8, " clWhite"));
    QCOMPARE(MarkShown(MarkLabels()), QString("hidden"));
    QCOMPARE(Label("Label2")->text(), QString("16.03.2024"));
    QCOMPARE(Label("Label3")->text(), QString("11:05:09"));
    QVERIFY(Label("StaticText1")->text() != before);
    VerifyBothButtonsAndEditable();
}

void TestKorventForm::boxesTakeDigitsOnly()
{
    Button(1)->click();
    QTest::keyClicks(Edit(1), "1a 2-3,4.");
    QCOMPARE(Edit(1)->text(), QString("1234"));
}

void TestKorventForm::keyboardOrder()
{
    Button(1)->click();
    // The equations row by row, as they are read, then the check button.
    QCOMPARE(testing::TabOrder(form.get(), "BitBtn1", 10),
             (QStringList{"BitBtn1", "Edit1", "Edit2", "Edit5", "Edit6", "Edit3", "Edit4", "Edit7",
                          "Edit8", "BitBtn2"}));
}

void TestKorventForm::hintsOnButtonsAndFirstBoxOnly()
{
    QStringList hinted;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) hinted << w->objectName();
    hinted.sort();
    QCOMPARE(hinted, (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "Edit1"}));
    QCOMPARE(Button(2)->toolTip(),
             QString("Барои фаҳмидани дурустии ҷавобҳо ва баҳо ин тугмаро пахш кунед"));
}

void TestKorventForm::golden_data()
{
    testing::AddGoldenRows("korvent");
}

// What the window writes: the equations and the captions of the hidden labels.
void TestKorventForm::golden()
{
    QFETCH(QJsonObject, line);
    platform->Clock = testing::ClockOf(line["clock"].toObject());
    Button(1)->click();
    const QJsonObject texts = line["texts"].toObject();
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(Label(QString("StaticText%1").arg(n))->text(),
                 texts[QString::number(n)].toString());
    const QJsonObject labels = line["labels"].toObject();
    QCOMPARE(labels.size(), 16);
    for (auto it = labels.begin(); it != labels.end(); ++it)
        QCOMPARE(Label(it.key())->text(), it.value().toString());
}

QTEST_MAIN(TestKorventForm)
#include "tst_korvent_form.moc"
