// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads from each window, and the Enter key in its
// answer boxes; every test runs once per program.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

#include "controls.h"
#include "design.h"
#include "designcolors.h"
#include "enterkey.h"
#include "fakeplatform.h"
#include "spokenmath.h"
#include "verdictview.h"
#include "widgetcolors.h"
#include "windows.h"

namespace {

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a screen reader hears of while it lives: the controls the focus goes
// to, and the notices shown (controls of the notification role), by name.
// Off a desktop's accessibility bus Qt sends a reader no events, so they
// are taken from the widgets' own.
class TReaderEvents final : public QObject {
public:
    TReaderEvents()
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { Focused << now; });
        qApp->installEventFilter(this);
    }

    QList<QWidget*> Focused;
    QStringList Notices;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
        if (face && face->role() == QAccessible::Notification)
            Notices << face->text(QAccessible::Name);
        return false;
    }
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::TFakePlatform> platform;
    std::unique_ptr<QWidget> form;

    // The program's window on the fixture's machine, brought to answering
    // unless asked for as it opens.
    const testing::TWindowDescription& Open(const QString& program, bool asItOpens = false)
    {
        const testing::TWindowDescription& window = testing::Window(program);
        platform = std::make_unique<testing::TFakePlatform>();
        form = window.Make(*platform);
        if (!window.OpensWithVariant && !asItOpens)
            testing::Get<QAbstractButton>(form.get(), window.Task)->click();
        return window;
    }

private slots:
    void initTestCase() { common::PressFocusedButtonOnEnter(); }
    void cleanup()
    {
        form.reset();
        platform.reset();
    }

    void namesRead_data();
    void namesRead();
    void namesBeforeTheFirstTask_data();
    void namesBeforeTheFirstTask();
    void boxesAndButtonsAllNamedApart_data();
    void boxesAndButtonsAllNamedApart();
    void enterPressesTheCheck_data();
    void enterPressesTheCheck();
    void enterWithTheCheckHidden_data();
    void enterWithTheCheckHidden();
    void reviewReadsWords_data();
    void reviewReadsWords();
    void markHeardOnce_data();
    void markHeardOnce();
    void verdictsSaidAndCleared_data();
    void verdictsSaidAndCleared();
    void spokenMath_data();
    void spokenMath();
};

// One row per program, for the tests that take nothing else.
void AddProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestAccessibility::namesRead_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    testing::TFakePlatform clock; // the fixture's clock, which the names may follow
    for (const testing::TWindowDescription& w : testing::Windows()) {
        if (!w.NamesRead)
            qFatal("%s's window description gives no names to read", qPrintable(w.Name));
        for (const auto& [control, name] : w.NamesRead(clock))
            QTest::newRow(qPrintable(w.Name + " " + control)) << w.Name << control << name;
    }
}

void TestAccessibility::namesRead()
{
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Open(program);
    const QString said = AccessibleName(testing::Get<QWidget>(form.get(), control));
    // A name with numbers of the variant is given as a pattern.
    if (name.startsWith(u'^'))
        QVERIFY2(QRegularExpression(name).match(said).hasMatch(), qPrintable(said));
    else
        QCOMPARE(said, name);
}

void TestAccessibility::namesBeforeTheFirstTask_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    for (const testing::TWindowDescription& w : testing::Windows()) {
        if (w.OpensWithVariant) continue;
        if (w.NamesBeforeTask.isEmpty())
            qFatal("%s's window opens without a task and its description gives no names for "
                   "then",
                   qPrintable(w.Name));
        for (const auto& [control, name] : w.NamesBeforeTask)
            QTest::newRow(qPrintable(w.Name + " " + control)) << w.Name << control << name;
    }
}

// A window that opens without a task names its answer boxes from the start.
void TestAccessibility::namesBeforeTheFirstTask()
{
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Open(program, true);
    QCOMPARE(AccessibleName(testing::Get<QWidget>(form.get(), control)), name);
}

void TestAccessibility::boxesAndButtonsAllNamedApart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("asItOpens");
    for (const testing::TWindowDescription& w : testing::Windows()) {
        QTest::newRow(qPrintable(w.Name)) << w.Name << false;
        if (!w.OpensWithVariant)
            QTest::newRow(qPrintable(w.Name + " before the first task")) << w.Name << true;
    }
}

void TestAccessibility::boxesAndButtonsAllNamedApart()
{
    QFETCH(QString, program);
    QFETCH(bool, asItOpens);
    Open(program, asItOpens);
    QStringList boxNames;
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        const QString name = AccessibleName(box);
        QVERIFY2(!name.isEmpty(), qPrintable(box->objectName()));
        QVERIFY2(!boxNames.contains(name), qPrintable(box->objectName() + " " + name));
        boxNames << name;
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        QVERIFY2(!AccessibleName(button).isEmpty(), qPrintable(button->objectName()));
}

void TestAccessibility::enterPressesTheCheck_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    for (const testing::TWindowDescription& w : testing::Windows()) {
        for (const QString& box : w.Answers)
            QTest::newRow(qPrintable(w.Name + " " + box + " Return"))
                << w.Name << box << int(Qt::Key_Return);
        QTest::newRow(qPrintable(w.Name + " keypad Enter"))
            << w.Name << w.Answers.last() << int(Qt::Key_Enter);
    }
}

void TestAccessibility::enterPressesTheCheck()
{
    QFETCH(QString, program);
    QFETCH(QString, box);
    QFETCH(int, key);
    const testing::TWindowDescription& window = Open(program);
    auto* check = testing::Get<QAbstractButton>(form.get(), window.Check);
    auto* edit = testing::Get<QLineEdit>(form.get(), box);
    QSignalSpy pressed(check, &QAbstractButton::clicked);
    QTest::keyClicks(edit, "1");
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(pressed.count(), 1);
    // Other keys still type.
    QCOMPARE(edit->text(), QString("1"));
}

void TestAccessibility::enterWithTheCheckHidden_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        if (w.HidesCheck) QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestAccessibility::enterWithTheCheckHidden()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& window = Open(program);
    auto* check = testing::Get<QAbstractButton>(form.get(), window.Check);
    check->click();
    QVERIFY(check->isHidden());
    QSignalSpy pressed(check, &QAbstractButton::clicked);
    for (const QString& box : window.Answers)
        QTest::keyClick(testing::Get<QLineEdit>(form.get(), box), Qt::Key_Return);
    QCOMPARE(pressed.count(), 0);
}

void TestAccessibility::reviewReadsWords_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("read");    // what one label reads
    QTest::addColumn<QString>("notRead"); // what no label reads (a pattern)
    for (const testing::TWindowDescription& w : testing::Windows()) {
        if (w.Review.isEmpty())
            qFatal("%s's window description gives no review to read", qPrintable(w.Name));
        for (const testing::TReviewRead& r : w.Review)
            QTest::newRow(qPrintable(w.Name + ", " + r.What)) << w.Name << r.Read << r.NotRead;
    }
}

// A screen reader's review of the window reads each label shown by its name
// (Qt's labels give it no text of their own): signs in words, a text shown
// in pieces as one.
void TestAccessibility::reviewReadsWords()
{
    QFETCH(QString, program);
    QFETCH(QString, read);
    QFETCH(QString, notRead);
    Open(program);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QStringList names;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) names << AccessibleName(label);
    const QRegularExpression wanted(read.startsWith('^') ? read : QRegularExpression::escape(read));
    QVERIFY2(!names.filter(wanted).isEmpty(), qPrintable(names.join(" | ")));
    QCOMPARE(names.filter(QRegularExpression(notRead)), QStringList());
}

void TestAccessibility::markHeardOnce_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("fromBox"); // Enter in the last box, else on the check button
    for (const testing::TWindowDescription& w : testing::Windows()) {
        QTest::newRow(qPrintable(w.Name + ", Enter in a box")) << w.Name << true;
        QTest::newRow(qPrintable(w.Name + ", Enter on the check button")) << w.Name << false;
    }
}

// A check's mark reaches a screen reader the moment it shows, once: with
// the focus where the check moves it onto the control that carries the
// mark, else (the focus there already) by a notice of the notification
// role; the notice goes with the mark.
void TestAccessibility::markHeardOnce()
{
    QFETCH(QString, program);
    QFETCH(bool, fromBox);
    const testing::TWindowDescription& window = Open(program);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* last = testing::Get<QLineEdit>(form.get(), window.Answers.last());
    QTest::keyClicks(last, "1");
    auto* markOn = testing::Get<QWidget>(form.get(), window.MarkOn());
    QWidget* pressed =
        fromBox ? static_cast<QWidget*>(last) : testing::Get<QWidget>(form.get(), window.Check);
    pressed->setFocus();
    const bool focusMoves = pressed != markOn;
    QStringList notices;
    {
        TReaderEvents events;
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(events.Focused.contains(markOn), focusMoves);
        notices = events.Notices;
    }
    const QString mark = markOn->accessibleDescription();
    QVERIFY2(mark.startsWith("Баҳоятон"), qPrintable(mark));
    QCOMPARE(notices, focusMoves ? QStringList() : QStringList{mark});
    QCOMPARE(QApplication::focusWidget(), markOn);

    // Taken away with the mark, and said anew with the next.
    auto* notice = form->findChild<QWidget*>("markNotice");
    QCOMPARE(notice && notice->isVisible(), !focusMoves);
    testing::Get<QAbstractButton>(form.get(), window.Clears())->click();
    QVERIFY(!notice || !notice->isVisible());
    QCOMPARE(platform->Errors, QStringList());
}

void TestAccessibility::verdictsSaidAndCleared_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("answer"); // typed into every box
    for (const testing::TWindowDescription& w : testing::Windows()) {
        QTest::newRow(qPrintable(w.Name + " every box answered")) << w.Name << "1";
        QTest::newRow(qPrintable(w.Name + " every box empty")) << w.Name << "";
    }
}

// After a check each judged box says its verdict, agreeing with its colour
// or its letter, and shows its sign; the focus goes straight to the control
// that carries the mark; a new variant or continuing takes it all away.
void TestAccessibility::verdictsSaidAndCleared()
{
    QFETCH(QString, program);
    QFETCH(QString, answer);
    const testing::TWindowDescription& window = Open(program);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    for (const QString& box : window.Answers)
        QTest::keyClicks(testing::Get<QLineEdit>(form.get(), box), answer);
    auto* check = testing::Get<QAbstractButton>(form.get(), window.Check);
    auto* markOn = testing::Get<QWidget>(form.get(), window.MarkOn());
    check->setFocus();
    QStringList focusPath;
    const auto watch = connect(
        qApp, &QApplication::focusChanged, form.get(),
        [&focusPath](QWidget*, QWidget* now) { focusPath << (now ? now->objectName() : ""); });
    check->click();
    disconnect(watch);

    QCOMPARE(QApplication::focusWidget(), markOn);
    for (const QString& name : focusPath)
        QVERIFY2(!window.Answers.contains(name), qPrintable(name));
    QVERIFY2(markOn->accessibleDescription().startsWith("Баҳоятон"),
             qPrintable(markOn->accessibleDescription()));
    for (const QString& name : window.Answers) {
        auto* box = testing::Get<QLineEdit>(form.get(), name);
        const common::TAnswerVerdict said = common::SaidVerdict(box);
        QCOMPARE(said == common::avNone, answer.isEmpty() && window.ColoursBoxes);
        if (said == common::avNone) {
            QCOMPARE(box->accessibleDescription(), QString());
            continue;
        }
        const QString word = said == common::avRight ? common::kRightWord : common::kWrongWord;
        if (window.ColoursBoxes) {
            QCOMPARE(box->accessibleDescription(), word);
            QCOMPARE(common::BackColor(box),
                     said == common::avRight ? common::clLime : common::clRed);
        } else {
            // The letter under the box is the word's first: "Н: нодуруст".
            QCOMPARE(box->accessibleDescription(), word.left(1) + ": " + word.toLower());
        }
    }
    const qsizetype signs = form->findChildren<QObject*>("verdictSign").size();
    QCOMPARE(signs, window.ColoursBoxes && !answer.isEmpty() ? window.Answers.size() : 0);

    testing::Get<QAbstractButton>(form.get(), window.Clears())->click();
    for (const QString& name : window.Answers) {
        auto* box = testing::Get<QLineEdit>(form.get(), name);
        QCOMPARE(common::SaidVerdict(box), common::avNone);
        QCOMPARE(box->accessibleDescription(), QString());
    }
    QCOMPARE(form->findChildren<QObject*>("verdictSign").size(), 0);
    QVERIFY(!markOn->accessibleDescription().startsWith("Баҳоятон"));
}

void TestAccessibility::spokenMath_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("said");
    QTest::newRow("polynomial, powers and signs")
        << "f(x) = 8x¹¹ − 9x⁹ + 19x⁷ + 72x"
        << "f аз x баробар 8 x дар дараҷаи 11 тарҳ 9 x дар дараҷаи 9 ҷамъ 19 x дар дараҷаи 7 ҷамъ "
           "72 x";
    QTest::newRow("derivative head, a power of 1 and 0")
        << "u'(c) = 3c² − 1"
        << "u' аз c баробар 3 c дар дараҷаи 2 тарҳ 1";
    QTest::newRow("multiplication") << "531946 • X = 5659"
                                    << "531946 зарб X баробар 5659";
    QTest::newRow("division") << "Y : 1955 = 269"
                              << "Y тақсим 1955 баробар 269";
    QTest::newRow("ascii minus and plus") << "645128 - X = 191629"
                                          << "645128 тарҳ X баробар 191629";
    QTest::newRow("no blanks") << "Y+47046=309341"
                               << "Y ҷамъ 47046 баробар 309341";
    QTest::newRow("a decimal number stays whole") << "3,5 + 0.25"
                                                  << "3,5 ҷамъ 0.25";
}

void TestAccessibility::spokenMath()
{
    QFETCH(QString, written);
    QFETCH(QString, said);
    QCOMPARE(common::SpokenMath(written), said);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
