// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads from a window, and the Enter key in its answer
// boxes. Built once per program (each has its own generated form class), the
// build naming the program.
#include <QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <memory>

#include "design.h"
#include "fakeplatform.h"
#include "form.h"
#include "generator.h"
#include "verdictsign.h"

namespace {

using TNames = QList<std::pair<QString, QString>>; // control, expected name

// Per program: the window, its check button and answer boxes, what brings it
// to answering, what hides its check button (none where it is always shown),
// the names a screen reader must read, the control the focus and the mark go
// to after a check, the button that takes the verdicts away again, and
// whether the boxes show a drawn sign (Sendrow's have their letters).
#if defined(ACCESSIBILITY_OF_mirvane)
using TForm = mirvane::TForm1;
const QString kCheck = "BitBtn2";
const QString kMarkOn = "BitBtn3";
const QString kClears = "BitBtn3";
const bool kDrawsSigns = true;
const QStringList kAnswers{"Edit1", "Edit2", "Edit3"};
void Answering(TForm&) {} // the first variant is on show from the start
const char* kHidesCheck = "BitBtn2";
TNames Names(const testing::TFakePlatform&)
{
    return {{"Edit1", "Ҷавоб бо кг/м³"}, {"Edit2", "Ҷавоб бо л"},      {"Edit3", "Ҷавоб бо м/с"},
            {"BitBtn1", "Супориш"},        {"BitBtn2", "Санҷиш"}, {"BitBtn3", "Давомдиҳӣ"}};
}
#elif defined(ACCESSIBILITY_OF_tolbrik)
using TForm = tolbrik::TForm1;
const QString kCheck = "Button2";
const QString kMarkOn = "Button3";
const QString kClears = "Button3";
const bool kDrawsSigns = true;
const QStringList kAnswers{"Edit3", "Edit6", "Edit7", "Edit10"};
void Answering(TForm& form) { form.Button1Click(); }
const char* kHidesCheck = "Button2";
TNames Names(const testing::TFakePlatform&)
{
    return {{"Edit1", "Шумораи рамзҳо"},
            {"Edit3", "Ҷавоби масъалаи якум, бит"},
            {"Edit4", "Шумораи килобайтҳо"},
            {"Edit6", "Ҷавоби масъалаи дуюм, Мб"},
            {"Edit7", "Ҷавоби масъалаи дуюм, Кб"},
            {"Edit8", "Шумораи гигобайтҳо"},
            {"Edit2", "Шумораи мегобайтҳо"},
            {"Edit10", "Ҷавоби масъалаи сеюм, мегобайт"},
            // The mnemonic marks are not read out.
            {"Button1", "Супориш"},
            {"Button2", "Санҷиш"},
            {"Button3", "Давомдиҳӣ"}};
}
#elif defined(ACCESSIBILITY_OF_sendrow)
using TForm = sendrow::TForm1;
const QString kCheck = "Button2";
const QString kMarkOn = "Button2";
const QString kClears = "Button1";
const bool kDrawsSigns = false;
const QStringList kAnswers{"Edit1", "Edit8", "Edit5",  "Edit2", "Edit9",
                           "Edit6", "Edit3", "Edit10", "Edit7", "Edit4"};
void Answering(TForm& form) { form.Button1Click(); }
const char* kHidesCheck = nullptr;
TNames Names(const testing::TFakePlatform&)
{
    return {{"Edit1", "Зариби 1"},         {"Edit8", "Нишондиҳандаи 1"}, {"Edit5", "Аломати 1"},
            {"Edit2", "Зариби 2"},         {"Edit9", "Нишондиҳандаи 2"}, {"Edit6", "Аломати 2"},
            {"Edit3", "Зариби 3"},         {"Edit10", "Нишондиҳандаи 3"}, {"Edit7", "Аломати 3"},
            {"Edit4", "Аъзои озод"},       {"Button1", "Мисол"},          {"Button2", "Натича"}};
}
#elif defined(ACCESSIBILITY_OF_korvent)
using TForm = korvent::TForm1;
const QString kCheck = "BitBtn2";
const QString kMarkOn = "BitBtn2";
const QString kClears = "BitBtn1";
const bool kDrawsSigns = true;
const QStringList kAnswers{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"};
void Answering(TForm& form) { form.BitBtn1Click(); }
const char* kHidesCheck = nullptr;
// The boxes share one prompt, so each is named by the equation it answers.
TNames Names(const testing::TFakePlatform& platform)
{
    const korvent::TEquationVariant v = korvent::ComposeVariant(platform.Clock);
    TNames names;
    for (int k = 1; k <= 8; ++k)
        names << std::pair(QString("Edit%1").arg(k),
                           "Ҷавоб: " + QString::fromStdString(v.Equations[k - 1].Text));
    names << std::pair<QString, QString>("BitBtn1", "Супориш")
          << std::pair<QString, QString>("BitBtn2", "Санҷиш");
    return names;
}
#else
#error "the build names the program whose window is tested"
#endif

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::TFakePlatform> platform;
    std::unique_ptr<TForm> form;

    template <typename W> W* Get(const QString& name) const
    {
        W* w = form->findChild<W*>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }

private slots:
    void init()
    {
        platform = std::make_unique<testing::TFakePlatform>();
        form = std::make_unique<TForm>(*platform);
        Answering(*form);
    }
    void cleanup()
    {
        form.reset();
        platform.reset();
    }

    void namesRead_data();
    void namesRead();
    void boxesAndButtonsAllNamedApart();
    void enterPressesTheCheck_data();
    void enterPressesTheCheck();
    void enterWithTheCheckHidden();
    void verdictsSaidAndCleared_data();
    void verdictsSaidAndCleared();
    void polynomialReadAsOneLine();
};

void TestAccessibility::namesRead_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    testing::TFakePlatform clock; // the fixture's clock, which the names may follow
    for (const auto& [control, name] : Names(clock))
        QTest::newRow(qPrintable(control)) << control << name;
}

void TestAccessibility::namesRead()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(AccessibleName(Get<QWidget>(control)), name);
}

void TestAccessibility::boxesAndButtonsAllNamedApart()
{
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
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    for (const QString& box : kAnswers)
        QTest::newRow(qPrintable(box + " Return")) << box << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << kAnswers.last() << int(Qt::Key_Enter);
}

void TestAccessibility::enterPressesTheCheck()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    auto* check = Get<QAbstractButton>(kCheck);
    QSignalSpy pressed(check, &QAbstractButton::clicked);
    QTest::keyClicks(Get<QLineEdit>(box), "1");
    QTest::keyClick(Get<QLineEdit>(box), Qt::Key(key));
    QCOMPARE(pressed.count(), 1);
    // Other keys still type.
    QCOMPARE(Get<QLineEdit>(box)->text(), QString("1"));
}

void TestAccessibility::enterWithTheCheckHidden()
{
    if (!kHidesCheck) QSKIP("this window always shows its check button beside its answer boxes");
    auto* check = Get<QAbstractButton>(kCheck);
    check->click();
    QVERIFY(check->isHidden());
    QSignalSpy pressed(check, &QAbstractButton::clicked);
    for (const QString& box : kAnswers) QTest::keyClick(Get<QLineEdit>(box), Qt::Key_Return);
    QCOMPARE(pressed.count(), 0);
}

void TestAccessibility::verdictsSaidAndCleared_data()
{
    QTest::addColumn<QString>("answer"); // typed into every box
    QTest::newRow("every box answered") << "1";
    QTest::newRow("every box empty") << "";
}

// After a check each judged box says its verdict, agreeing with its colour
// or its letter, and shows its sign; the focus goes straight to the control
// that carries the mark; a new variant or continuing takes it all away.
void TestAccessibility::verdictsSaidAndCleared()
{
    QFETCH(QString, answer);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    for (const QString& box : kAnswers) QTest::keyClicks(Get<QLineEdit>(box), answer);
    auto* check = Get<QAbstractButton>(kCheck);
    check->setFocus();
    QStringList focusPath;
    const auto watch = connect(qApp, &QApplication::focusChanged, form.get(),
            [&focusPath](QWidget*, QWidget* now) { focusPath << (now ? now->objectName() : ""); });
    check->click();
    disconnect(watch);

    QCOMPARE(QApplication::focusWidget(), Get<QWidget>(kMarkOn));
    for (const QString& name : focusPath) QVERIFY2(!kAnswers.contains(name), qPrintable(name));
    QVERIFY2(Get<QWidget>(kMarkOn)->accessibleDescription().startsWith("Баҳоятон"),
             qPrintable(Get<QWidget>(kMarkOn)->accessibleDescription()));
    for (const QString& name : kAnswers) {
        QLineEdit* box = Get<QLineEdit>(name);
        const common::TAnswerVerdict said = common::SaidVerdict(box);
        // Sendrow judges an empty box too, and finds it wrong.
        QCOMPARE(said == common::avNone, answer.isEmpty() && kDrawsSigns);
        if (said == common::avNone) {
            QCOMPARE(box->accessibleDescription(), QString());
            continue;
        }
        const QString word = said == common::avRight ? common::kRightWord : common::kWrongWord;
        if (kDrawsSigns) {
            QCOMPARE(box->accessibleDescription(), word);
            QCOMPARE(common::BackColor(box), said == common::avRight ? common::clLime : common::clRed);
        } else {
            // The letter under the box is the word's first: "Н: нодуруст".
            QCOMPARE(box->accessibleDescription(), word.left(1) + ": " + word.toLower());
        }
    }
    const int signs = form->findChildren<QObject*>("verdictSign").size();
    QCOMPARE(signs, kDrawsSigns && !answer.isEmpty() ? kAnswers.size() : 0);

    Get<QAbstractButton>(kClears)->click();
    for (const QString& name : kAnswers) {
        QCOMPARE(common::SaidVerdict(Get<QLineEdit>(name)), common::avNone);
        QCOMPARE(Get<QLineEdit>(name)->accessibleDescription(), QString());
    }
    QCOMPARE(form->findChildren<QObject*>("verdictSign").size(), 0);
    QVERIFY(!Get<QWidget>(kMarkOn)->accessibleDescription().startsWith("Баҳоятон"));
}

void TestAccessibility::polynomialReadAsOneLine()
{
#if defined(ACCESSIBILITY_OF_sendrow)
    const QDateTime now = platform->Now();
    const QLocale c = QLocale::c();
    const sendrow::TPolynomialExample example =
        sendrow::ComposeExample(c.toString(now.date(), "dd.MM.yyyy").toStdString(),
                                c.toString(now.time(), "H:mm:ss").toStdString());
    QCOMPARE(AccessibleName(Get<QLabel>("Label16")),
             QString::fromStdString(sendrow::PolynomialText(example)));
#else
    QSKIP("only Sendrow builds its polynomial from separate labels");
#endif
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
