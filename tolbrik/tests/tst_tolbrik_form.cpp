// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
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
#include "tolbrikform.h"
#include "widgetcolors.h"
#include "windows.h"

using namespace common;

namespace {

// The worked example's clock: 459 characters, 8055 KB, 84 GB and 444.69 MB.
const TClockReading kFirstClock{12345678, 2024, 5, 9, 14, 30, 15, 500};
// 841 characters, 6429 KB, 93 GB and 400.93 MB.
const TClockReading kSecondClock{3600000, 2025, 1, 1, 1, 0, 0, 0};

// The answer boxes as the window's description gives them.
const QStringList& AnswerBoxes()
{
    return testing::Window("tolbrik").Answers;
}

const QStringList kRightAnswers{"3672", "7", "887", "86460.69"};

} // namespace

class TestTolbrikForm : public QObject, testing::TFormFixture<tolbrik::TForm1> {
    Q_OBJECT

private:
    void Open(char separator = '.') { TFormFixture::Open(separator, kFirstClock); }
    QLineEdit* Edit(int n) const { return Box(QString("Edit%1").arg(n)); }
    QAbstractButton* Button(int n) const
    {
        return TFormFixture::Button(QString("Button%1").arg(n));
    }

    // The four numbers on show: characters, kilobytes, gigabytes, megabytes.
    QStringList Numbers() const
    {
        return {Edit(1)->text(), Edit(4)->text(), Edit(8)->text(), Edit(2)->text()};
    }
    // Each answer box as "text colour", with " ro" when read-only.
    QStringList Answers() const { return BoxStates(AnswerBoxes(), true); }
    void Type(const QStringList& answers) { TFormFixture::Type(AnswerBoxes(), answers); }
    void Paste(int box, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Edit(box)->clear();
        Edit(box)->paste();
    }
    void VerifyButtons(bool task, bool check, bool resume) const
    {
        QCOMPARE(Shown("Button1"), task);
        QCOMPARE(Shown("Button2"), check);
        QCOMPARE(Shown("Button3"), resume);
    }
    void VerifyAnswering() const
    {
        VerifyButtons(true, true, false);
        QVERIFY(!Shown("Label33"));
        QVERIFY(!Shown("Label34"));
        for (int n : {3, 6, 7, 10}) QVERIFY(!Edit(n)->isReadOnly());
    }

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void startsWithTheTaskButtonOnly();
    void displayAndAnswerBoxes();
    void taskShowsTheVariant_data();
    void taskShowsTheVariant();
    void checkThenContinueKeepsTheAnswers();
    void secondTaskPressComposesAnew();
    void tenPointMarkShownAndSaid();
    void answerBoxesTakeDigitsOnly();
    void errorStopsTheCheck_data();
    void errorStopsTheCheck();
    void altKeysPressShownButtonsOnly();
    void keyboardOrder();
};

void TestTolbrikForm::startsWithTheTaskButtonOnly()
{
    QCOMPARE(form->windowTitle(), "Кори мустақилона аз фанни ТИ (Воҳидҳои ченаки иттилоот)");
    QCOMPARE(form->minimumSize(), QSize(497, 404));
    QCOMPARE(form->maximumSize(), QSize(497, 404));
    VerifyButtons(true, false, false);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
        const bool always =
            QStringList{"Label6", "Label7", "Label10", "Label35"}.contains(w->objectName());
        QVERIFY2(w->isHidden() != always, qPrintable(w->objectName()));
    }
    QVERIFY(platform->Errors.isEmpty());
}

void TestTolbrikForm::displayAndAnswerBoxes()
{
    for (int n : {1, 4, 8, 2}) {
        QVERIFY(Edit(n)->isReadOnly());
        QVERIFY(!Edit(n)->hasFrame());
        QCOMPARE(Edit(n)->focusPolicy(), Qt::NoFocus);
        QVERIFY(BackColor(Edit(n)) == clInfoBk);
    }
    for (int n : {3, 6, 7, 10}) {
        QVERIFY(Edit(n)->hasFrame());
        QVERIFY(Edit(n)->focusPolicy() != Qt::NoFocus);
    }
    QCOMPARE(Edit(3)->maxLength(), 8);
}

void TestTolbrikForm::taskShowsTheVariant_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("megabytes");
    QTest::addColumn<QString>("total");
    QTest::newRow("point") << '.' << "444.69"
                           << "86460.69";
    QTest::newRow("comma, total typed with a point") << ',' << "444,69"
                                                     << "86460.69";
    QTest::newRow("comma") << ',' << "444,69"
                           << "86460,69";
}

void TestTolbrikForm::taskShowsTheVariant()
{
    QFETCH(char, separator);
    QFETCH(QString, megabytes);
    QFETCH(QString, total);
    Open(separator);
    Button(1)->click();
    QCOMPARE(Numbers(), QStringList({"459", "8055", "84", megabytes}));
    QCOMPARE(Text("Label20"), "09.05.2024");
    QCOMPARE(Text("Label21"), "14:30:15");
    QVERIFY(Shown("Label20"));
    QVERIFY(Shown("Label21"));
    for (const char* label :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label8", "Label9", "Label11",
          "Label12", "Label15", "Label16", "Label17", "Label18", "Label19", "Label22", "Label23"})
        QVERIFY2(Shown(label), label);
    for (int n : {1, 2, 3, 4, 6, 7, 8, 10}) QVERIFY(Shown(QString("Edit%1").arg(n)));
    QCOMPARE(Answers(), QStringList({" clWhite", " clWhite", " clWhite", " clWhite"}));
    VerifyAnswering();

    Type({"3672", "7", "887", total});
    Button(2)->click();
    QCOMPARE(Text("Label34"), "5 (Аъло)");
    QVERIFY(platform->Errors.isEmpty());
}

void TestTolbrikForm::checkThenContinueKeepsTheAnswers()
{
    Button(1)->click();
    Type({"3672", "7", "888", ""});
    Button(2)->click();
    QCOMPARE(Answers(),
             QStringList({"3672 clLime ro", "7 clRed ro", "888 clRed ro", " clWhite ro"}));
    VerifyButtons(false, false, true);
    QVERIFY(Shown("Label33"));
    QVERIFY(Shown("Label34"));
    QCOMPARE(Text("Label34"), "3 (Миёна)");

    Button(3)->click();
    VerifyAnswering();
    QCOMPARE(Answers(), QStringList({"3672 clWhite", "7 clWhite", "888 clWhite", " clWhite"}));
    QCOMPARE(Numbers(), QStringList({"459", "8055", "84", "444.69"}));

    // Mend the kilobytes, answer the third problem, and check again.
    Edit(7)->clear();
    QTest::keyClicks(Edit(7), "887");
    QTest::keyClicks(Edit(10), "86460,690");
    Button(2)->click();
    QCOMPARE(Answers(), QStringList({"3672 clLime ro", "7 clLime ro", "887 clLime ro",
                                     "86460,690 clLime ro"}));
    QCOMPARE(Text("Label34"), "5 (Аъло)");
    QVERIFY(platform->Errors.isEmpty());
}

// 2 points of 9 on the 10-point scale: 2, the band of 2.
void TestTolbrikForm::tenPointMarkShownAndSaid()
{
    platform->MarkScale = TMarkScale::Ten;
    Button(1)->click();
    Type({"3672", "7", "888", ""});
    Button(2)->click();
    QCOMPARE(MarkShown({"Label33", "Label34"}), "Баҳоятон2 (Ғайриқаноатбахш) clMaroon");
    QVERIFY2(Button(3)->accessibleDescription().endsWith(" 2 (Ғайриқаноатбахш)"),
             qPrintable(Button(3)->accessibleDescription()));
}

void TestTolbrikForm::secondTaskPressComposesAnew()
{
    Button(1)->click();
    Type(kRightAnswers);
    platform->Clock = kSecondClock;
    Button(1)->click();
    QCOMPARE(Numbers(), QStringList({"841", "6429", "93", "400.93"}));
    QCOMPARE(Answers(), QStringList({" clWhite", " clWhite", " clWhite", " clWhite"}));
    QCOMPARE(Text("Label21"), "1:00:00");
    QCOMPARE(Text("Label20"), "01.01.2025");
    VerifyAnswering();
}

void TestTolbrikForm::answerBoxesTakeDigitsOnly()
{
    Button(1)->click();
    Type({"3a6 7.2", "7,", "-887", "86460,69"});
    QCOMPARE(Answers(),
             QStringList({"3672 clWhite", "7 clWhite", "887 clWhite", "86460,69 clWhite"}));
    Edit(3)->clear();
    QTest::keyClicks(Edit(3), "123456789");
    QCOMPARE(Edit(3)->text(), "12345678");

    // Pasting puts in any text.
    QGuiApplication::clipboard()->setText("x9");
    QTest::keyClick(Edit(6), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Edit(6)->text(), "7x9");
}

void TestTolbrikForm::errorStopsTheCheck_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("error");
    QTest::newRow("letters in the kilobytes")
        << 7 << "88x7"
        << QStringList{"3672 clLime ro", "7 clWhite ro", "88x7 clWhite ro", "86460.69 clWhite ro"}
        << "Хондани ҷавоби масъалаи дуюм бо килобайт имкон надорад: «88x7» адад нест";
    QTest::newRow("letters in the bits")
        << 3 << "12a"
        << QStringList{"12a clWhite ro", "7 clWhite ro", "887 clWhite ro", "86460.69 clWhite ro"}
        << "Хондани ҷавоби масъалаи якум имкон надорад: «12a» адад нест";
    QTest::newRow("total with no mark")
        << 10 << "сад"
        << QStringList{"3672 clLime ro", "7 clLime ro", "887 clLime ro", "сад clWhite ro"}
        << "Хондани ҷавоби масъалаи сеюм имкон надорад: «сад» адад нест";
    QTest::newRow("total with two marks")
        << 10 << "1.5.2"
        << QStringList{"3672 clLime ro", "7 clLime ro", "887 clLime ro", "1.5.2 clWhite ro"}
        << "Хондани ҷавоби масъалаи сеюм имкон надорад: «1,5.2» адад нест";
}

void TestTolbrikForm::errorStopsTheCheck()
{
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QStringList, answers);
    QFETCH(QString, error);
    Button(1)->click();
    Type(kRightAnswers);
    Paste(box, pasted);
    Button(2)->click();
    QCOMPARE(Answers(), answers);
    QCOMPARE(platform->Errors, QStringList{error});
    QCOMPARE(platform->Titles, QStringList{"Воҳидҳои ченаки иттилоот"});
    VerifyButtons(false, false, true);
    QVERIFY(!Shown("Label33"));
    QVERIFY(!Shown("Label34"));

    // The window goes on: continue, mend the box, check again.
    Button(3)->click();
    VerifyAnswering();
    Type(kRightAnswers);
    Button(2)->click();
    QCOMPARE(Text("Label34"), "5 (Аъло)");
    QCOMPARE(platform->Errors.size(), 1);
}

void TestTolbrikForm::altKeysPressShownButtonsOnly()
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // A button's key shows the press for a moment before it clicks.
    auto alt = [this](char16_t letter) {
        QTest::sendKeyEvent(QTest::Click, form.get(), Qt::Key(QChar(letter).toUpper().unicode()),
                            QString(QChar(letter)), Qt::AltModifier);
    };

    alt(u'С');
    QTRY_COMPARE(Numbers(), QStringList({"459", "8055", "84", "444.69"}));
    Type(kRightAnswers);
    alt(u'а');
    QTRY_COMPARE(Text("Label34"), "5 (Аъло)");

    // The task button is hidden while judged: its key composes nothing.
    platform->Clock = kSecondClock;
    alt(u'С');
    QTest::qWait(300);
    QCOMPARE(Edit(1)->text(), "459");
    alt(u'Д');
    QTRY_VERIFY(Shown("Button1"));
    VerifyAnswering();
    alt(u'С');
    QTRY_COMPARE(Edit(1)->text(), "841");

    // The task key's click lands a moment later; a check clicked meanwhile
    // hides the task button, and the late click must then do nothing.
    platform->Clock = kFirstClock;
    alt(u'С');
    Button(2)->click();
    QTest::qWait(300);
    VerifyButtons(false, false, true);
    QCOMPARE(Edit(1)->text(), "841");
}

void TestTolbrikForm::keyboardOrder()
{
    Button(1)->click();
    Button(2)->click();
    Button(3)->click();
    Button(3)->show(); // every button in the chain at once
    QCOMPARE(testing::TabOrder(form.get(), "Button1", 8),
             QStringList({"Button1", "Edit3", "Edit6", "Edit7", "Edit10", "Button2", "Button3",
                          "Button1"}));
}

QTEST_MAIN(TestTolbrikForm)
#include "tst_tolbrik_form.moc"
