// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "controls.h"
#include "fakeplatform.h"
#include "sendrowform.h"

using sendrow::TForm1;

namespace {

// The boxes in the order the derivative reads, and what w(t) = 9t^11 + 5t^9
// + 10t^7 + 85t (13th, 14:23:05) expects in them.
const QStringList kRowBoxes{"Edit1", "Edit8", "Edit5", "Edit2", "Edit9", "Edit6", "Edit3", "Edit10", "Edit7", "Edit4"};
const QStringList kRightRow{"99", "10", "+", "45", "8", "+", "70", "6", "+", "85"};
// The verdict label under each box of the row.
const QStringList kVerdictLabels{"Label22", "Label23", "Label24", "Label25", "Label26",
                                 "Label27", "Label28", "Label29", "Label30", "Label31"};
// The labels of the polynomial and the answer row, in the order they read.
const QStringList kExampleLabels{"Label16", "Label1", "Label12", "Label6", "Label9", "Label2",
                                 "Label13", "Label4", "Label10", "Label3", "Label14", "Label17",
                                 "Label11", "Label5", "Label32", "Label15", "Label18", "Label19",
                                 "Label20"};

common::TClockReading At(int day, int hour, int min, int sec)
{
    return {5000000, 2024, 3, static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(hour),
            static_cast<std::uint16_t>(min), static_cast<std::uint16_t>(sec), 250};
}

class TWindow {
public:
    explicit TWindow(common::TClockReading clock = At(13, 14, 23, 5))
    {
        platform.Clock = clock;
        form = std::make_unique<TForm1>(platform);
    }

    QLabel* Label(const QString& name) const { return testing::Get<QLabel>(form.get(), name); }
    QLineEdit* Box(const QString& name) const { return testing::Get<QLineEdit>(form.get(), name); }
    QString Text(const QString& name) const { return Label(name)->text(); }
    void Press(const char* button) const { testing::Get<QPushButton>(form.get(), button)->click(); }

    void Type(const QStringList& row) const
    {
        for (int i = 0; i < row.size(); ++i) {
            Box(kRowBoxes[i])->clear();
            QTest::keyClicks(Box(kRowBoxes[i]), row[i]);
        }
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
        for (const QString& n : kRowBoxes) out << Box(n)->text();
        return out;
    }

    testing::TFakePlatform platform;
    std::unique_ptr<TForm1> form;
};

} // namespace

class TestSendrowForm : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void resultBeforeExample();
    void example_data();
    void example();
    void tenRightAnswers();
    void newExampleClears();
    void unreadableBoxKeepsEarlierVerdicts();
    void stoppedCheckShowsNothingOfTheLast();
    void tajikLettersShown();
    void tabOrder();
    void widenedWindowMovesAnchoredBoxes();
};

void TestSendrowForm::startState()
{
    TWindow w;
    QCOMPARE(w.form->windowTitle(), "Form1");
    QCOMPARE(w.Text("Label7"), "Дар аввал тугмаи \"Мисол\"-ро пахш кунед!");
    QCOMPARE(w.Texts(kExampleLabels), QStringList(kExampleLabels.size(), ""));
    QCOMPARE(w.Texts(kVerdictLabels), QStringList(10, ""));
    QCOMPARE(w.BoxTexts(), QStringList(10, ""));
    QVERIFY(!w.Text("Label34").isEmpty());
}

void TestSendrowForm::resultBeforeExample()
{
    TWindow w;
    w.Type(kRightRow);
    w.Press("Button2");
    QCOMPARE(w.platform.Messages, QStringList{"Бори аввал тугмаи Мисол -ро пахш кунед!"});
    QCOMPARE(w.platform.Titles, QStringList{"Sendrow"});
    QVERIFY(w.platform.Errors.isEmpty());
    QCOMPARE(w.Texts(kVerdictLabels), QStringList(10, ""));
    QCOMPARE(w.Text("Label33"), "");
    QCOMPARE(w.BoxTexts(), kRightRow);
}

void TestSendrowForm::example_data()
{
    QTest::addColumn<common::TClockReading>("clock");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    const QStringList w{"w(t)=", "9", "t", "11", "+", "5", "t", "9", "+", "10", "t", "7", "+", "85",
                        "t", "w'(t)=", "t", "t", "t"};
    QTest::newRow("13th, 14:23:05") << At(13, 14, 23, 5) << "dd.MM.yyyy" << "HH:mm:ss"
        << "Хосила аз бисёразоги Wed Mar 13 14:23:05 2024" << w;
    // The user's own formats would start the date with the month and end
    // the time with AM or PM; the example is the same.
    QTest::newRow("month-first, 12-hour formats") << At(13, 14, 23, 5) << "M/d/yyyy" << "h:mm:ss AP"
        << "Хосила аз бисёразоги Wed Mar 13 14:23:05 2024" << w;
    QTest::newRow("3rd, 9:05:07") << At(3, 9, 5, 7) << "dd.MM.yyyy" << "H:mm:ss"
        << "Хосила аз бисёразоги Sun Mar 03 09:05:07 2024"
        << QStringList{"f(x)=", "8", "x", "11", "-", "9", "x", "9", "+", "19", "x", "7", "+", "72",
                       "x", "f'(x)=", "x", "x", "x"};
}

void TestSendrowForm::example()
{
    QFETCH(common::TClockReading, clock);
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    TWindow w(clock);
    w.platform.Locale.Language = QLocale(QLocale::English, QLocale::UnitedStates);
    w.platform.Locale.ShortDateFormat = dateFormat;
    w.platform.Locale.LongTimeFormat = timeFormat;
    w.Press("Button1");
    QCOMPARE(w.platform.Errors, QStringList());
    QCOMPARE(w.Texts(kExampleLabels), labels);
    QCOMPARE(w.form->windowTitle(), caption);
    QCOMPARE(w.Text("Label7"), "");
}

void TestSendrowForm::tenRightAnswers()
{
    TWindow w;
    w.Press("Button1");
    w.Type(kRightRow);
    w.Press("Button2");
    QCOMPARE(w.platform.Errors, QStringList());
    QCOMPARE(w.Texts(kVerdictLabels), QStringList(10, "Д"));
    QCOMPARE(w.Text("Label33"), "Баҳоятон 5 (Панҷ)");

    // One wrong sign: its own label only, and the mark drops to 4.
    w.Box("Edit6")->setText("-");
    w.Press("Button2");
    QCOMPARE(w.Texts(kVerdictLabels),
             (QStringList{"Д", "Д", "Д", "Д", "Д", "Н", "Д", "Д", "Д", "Д"}));
    QCOMPARE(w.Text("Label33"), "Баҳоятон 4 (Чор)");
}

void TestSendrowForm::newExampleClears()
{
    TWindow w;
    w.Press("Button1");
    w.Type(kRightRow);
    w.Press("Button2");
    const QStringList shown = w.Texts(kExampleLabels);

    w.platform.Clock = At(13, 14, 23, 5); // the same second: the same example
    w.Press("Button1");
    QCOMPARE(w.BoxTexts(), QStringList(10, ""));
    QCOMPARE(w.Texts(kVerdictLabels), QStringList(10, ""));
    QCOMPARE(w.Text("Label33"), "");
    QCOMPARE(w.Texts(kExampleLabels), shown);

    w.platform.Clock = At(13, 14, 23, 6);
    w.Press("Button1");
    QVERIFY(w.Texts(kExampleLabels) != shown);
    QCOMPARE(w.form->windowTitle(), "Хосила аз бисёразоги Wed Mar 13 14:23:06 2024");
}

void TestSendrowForm::unreadableBoxKeepsEarlierVerdicts()
{
    TWindow w;
    w.Press("Button1");
    QStringList row = kRightRow;
    row[3] = "4x"; // Edit2, judged second
    w.Type(row);
    w.Press("Button2");
    QCOMPARE(w.platform.Errors, QStringList{"'04x' is not a valid floating point value"});
    QCOMPARE(w.platform.Titles, QStringList{"Sendrow"});
    QCOMPARE(w.Texts(kVerdictLabels), (QStringList{"Д", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(w.Text("Label33"), "");

    // Corrected, the check runs through.
    w.Box("Edit2")->setText("45");
    w.Press("Button2");
    QCOMPARE(w.Texts(kVerdictLabels), QStringList(10, "Д"));
}

void TestSendrowForm::stoppedCheckShowsNothingOfTheLast()
{
    TWindow w;
    w.Press("Button1");
    w.Type(kRightRow);
    w.Press("Button2");
    QCOMPARE(w.Text("Label33"), "Баҳоятон 5 (Панҷ)");
    // A text refused by the next check leaves no letter or mark of this one.
    w.Box("Edit2")->setText("4x");
    w.Press("Button2");
    QCOMPARE(w.Texts(kVerdictLabels), (QStringList{"Д", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(w.Text("Label33"), "");
}

void TestSendrowForm::tajikLettersShown()
{
    TWindow w;
    w.Press("Button1");
    w.Type(kRightRow);
    w.Press("Button2");
    QString shown = w.form->windowTitle();
    for (const QLabel* l : w.form->findChildren<QLabel*>()) shown += l->text();
    for (const QPushButton* b : w.form->findChildren<QPushButton*>()) shown += b->text();
    for (const char* tajik : {"Ҳ", "ҳ", "Ҷ", "ҷ", "қ"})
        QVERIFY2(shown.contains(QString::fromUtf8(tajik)), tajik);
    for (const char* legacy : {"Њ", "њ", "Љ", "љ", "Ќ", "ќ"})
        QVERIFY2(!shown.contains(QString::fromUtf8(legacy)), legacy);
    QVERIFY(!shown.contains('\n'));
}

void TestSendrowForm::tabOrder()
{
    TWindow w;
    QStringList order;
    QWidget* at = w.form->findChild<QWidget*>("Button1");
    do {
        if (at->focusPolicy() & Qt::TabFocus) order << at->objectName();
        at = at->nextInFocusChain();
    } while (at->objectName() != "Button1");
    QCOMPARE(order, QStringList{"Button1"} + kRowBoxes + QStringList{"Button2"});
}

void TestSendrowForm::widenedWindowMovesAnchoredBoxes()
{
    TWindow w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QHash<QString, QPoint> before;
    for (const QWidget* c : w.form->findChildren<QWidget*>()) before[c->objectName()] = c->pos();
    w.form->resize(w.form->width() + 100, w.form->height());
    for (const QWidget* c : w.form->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (!before.contains(name) || name.isEmpty()) continue;
        const bool anchored = QStringList{"Edit1", "Edit2", "Edit3", "Edit4"}.contains(name);
        QCOMPARE(c->pos(), before[name] + QPoint(anchored ? 100 : 0, 0));
    }
}

QTEST_MAIN(TestSendrowForm)
#include "tst_sendrow_form.moc"
