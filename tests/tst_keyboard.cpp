// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil who cannot see the window or use a mouse: what a screen reader
// asks of the answer boxes, Enter on every button, the focus frame.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "announce.h"
#include "boxaccessible.h"
#include "controls.h"
#include "designcolors.h"
#include "enterkey.h"
#include "fakeplatform.h"
#include "focusstyle.h"
#include "widgetcolors.h"
#include "windows.h"

namespace {

// The window shown and given the keyboard, as a desktop does.
bool ShowActive(QWidget* form)
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Longer than one stroke of a key lasts (the keyboard's input interval).
int StrokeOver()
{
    return QGuiApplication::styleHints()->keyboardInputInterval() + 100;
}

// Enter on the button, with the focus on it, as a keyboard pupil presses it:
// on a button a press put the focus on, once its stroke is over.
void PressWithEnter(QWidget* form, const QString& button)
{
    auto* b = testing::Get<QAbstractButton>(form, button);
    if (b->hasFocus()) QTest::qWait(StrokeOver());
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
}

// One row per program, for the tests that take nothing else.
void AddProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private:
    testing::TFakePlatform platform;

private slots:
    void initTestCase()
    {
        common::UseBoxAccessibility();
        common::PressFocusedButtonOnEnter();
        QApplication::setStyle(new common::TFocusStyle(QStyleFactory::create("Fusion")));
    }

    void boundaries_data();
    void boundaries();
    void everyQueryOfEveryBox_data();
    void everyQueryOfEveryBox();
    void enterPressesEveryButton_data();
    void enterPressesEveryButton();
    void focusRing_data();
    void focusRing();
    void tabOrder_data();
    void tabOrder();
    void focusAfterEachPress_data();
    void focusAfterEachPress();
    void keyPressesOnceAStroke_data();
    void keyPressesOnceAStroke();
    void newTaskLeavesNothingToUndo_data();
    void newTaskLeavesNothingToUndo();
    void keysFromTheStart_data();
    void keysFromTheStart();
};

void TestKeyboard::boundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("cuts");
    QTest::newRow("empty, words") << "" << int(QAccessible::WordBoundary) << QList<int>{0};
    QTest::newRow("2700, words") << "2700" << int(QAccessible::WordBoundary) << QList<int>{0, 4};
    QTest::newRow("2700, characters")
        << "2700" << int(QAccessible::CharBoundary) << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("2700, a line") << "2700" << int(QAccessible::LineBoundary) << QList<int>{0, 4};
    QTest::newRow("blanks and signs between words")
        << "12 + 3,5 кг" << int(QAccessible::WordBoundary) << QList<int>{0, 2, 5, 8, 9, 11};
    QTest::newRow("two sentences")
        << "Ҷавоб 5. Баҳо 4." << int(QAccessible::SentenceBoundary) << QList<int>{0, 9, 16};
    QTest::newRow("a letter beyond 65536 is one character")
        << "a\U0001F600" << int(QAccessible::CharBoundary) << QList<int>{0, 1, 3};
}

void TestKeyboard::boundaries()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(QList<int>, cuts);
    QCOMPARE(common::TextBoundaries(text, QAccessible::TextBoundaryType(type)), cuts);
}

void TestKeyboard::everyQueryOfEveryBox_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    for (const testing::TWindowDescription& w : testing::Windows()) {
        QTest::newRow(qPrintable(w.Name + " 2700")) << w.Name << "2700";
        QTest::newRow(qPrintable(w.Name + " words")) << w.Name << "3,5 кг. Ҷавоб: 12 + 3 ";
        QTest::newRow(qPrintable(w.Name + " empty")) << w.Name << "";
    }
}

// Every boundary at every offset, before, at and after, in every box: each
// answers at once, with a segment that tiles the text; the whole line is
// the whole text ("2700", not "270").
void TestKeyboard::everyQueryOfEveryBox()
{
    QFETCH(QString, program);
    QFETCH(QString, text);
    const auto form = testing::Window(program).Make(platform);
    form->show();
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        box->setReadOnly(false);
        box->setText(text);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face && face->textInterface());
        QAccessibleTextInterface* reader = face->textInterface();
        QCOMPARE(face->childCount(), 0);
        const int size = reader->characterCount();
        QCOMPARE(size, int(box->text().size()));
        QElapsedTimer timer;
        timer.start();
        for (const auto type : kBoundaries) {
            for (int offset = -1; offset <= size + 1; ++offset) {
                int start = 0, end = 0;
                const QString at = reader->textAtOffset(offset, type, &start, &end);
                if (offset < 0 || offset > size) {
                    QVERIFY(at.isEmpty());
                    continue;
                }
                QVERIFY(0 <= start && start <= end && end <= size);
                QCOMPARE(at, box->text().mid(start, end - start));
                if (offset < size) QVERIFY2(start <= offset && offset < end, qPrintable(at));
                int beforeStart = 0, beforeEnd = 0, afterStart = 0, afterEnd = 0;
                const QString before =
                    reader->textBeforeOffset(offset, type, &beforeStart, &beforeEnd);
                const QString after = reader->textAfterOffset(offset, type, &afterStart, &afterEnd);
                if (!before.isEmpty()) QCOMPARE(beforeEnd, start);
                if (!after.isEmpty()) QCOMPARE(afterStart, end);
            }
            int start = 0, end = 0;
            if (type == QAccessible::LineBoundary)
                QCOMPARE(reader->textAtOffset(size, type, &start, &end), box->text());
        }
        QVERIFY2(timer.elapsed() < 2000, qPrintable(box->objectName()));
    }
}

void TestKeyboard::enterPressesEveryButton_data()
{
    AddProgramRows();
}

// Each button the window shows, given the focus, answers Enter and the
// keypad's Enter; the buttons a press brings out are pressed in turn.
void TestKeyboard::enterPressesEveryButton()
{
    QFETCH(QString, program);
    const auto form = testing::Window(program).Make(platform);
    form->show();
    QStringList pressed;
    for (bool keypad : {false, true}) {
        QStringList pressedNow;
        for (int round = 0; round < 4; ++round) {
            for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || pressedNow.contains(button->objectName())) continue;
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                // A press that put the focus here holds it for one stroke.
                if (button->hasFocus()) QTest::qWait(StrokeOver());
                button->setFocus();
                QTest::keyClick(button, keypad ? Qt::Key_Enter : Qt::Key_Return,
                                keypad ? Qt::KeypadModifier : Qt::NoModifier);
                QVERIFY2(clicks.count() == 1,
                         qPrintable(button->objectName() + " " + QString::number(clicks.count())));
                pressedNow << button->objectName();
            }
        }
        pressedNow.sort();
        if (!keypad) pressed = pressedNow;
        QCOMPARE(pressedNow, pressed);
    }
    QVERIFY(pressed.size() >= 2);
    // Enter with Ctrl is no press.
    QAbstractButton* any = form->findChildren<QAbstractButton*>().first();
    QSignalSpy clicks(any, &QAbstractButton::clicked);
    QTest::keyClick(any, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(platform.Errors, QStringList());
}

void TestKeyboard::focusRing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("back");
    QTest::newRow("button") << "button" << common::ToQColor(common::clBtnFace);
    for (const auto& [name, colour] :
         {std::pair("white", common::clWhite), {"lime", common::clLime}, {"red", common::clRed}})
        QTest::newRow(qPrintable(QString("box, ") + name)) << "box" << common::ToQColor(colour);
}

// A focused button or box is ringed by 2 pixels of black all round, which
// stands out from every colour the design gives it.
void TestKeyboard::focusRing()
{
    QFETCH(QString, kind);
    QFETCH(QColor, back);
    QWidget window;
    window.resize(200, 60);
    QWidget* control = nullptr;
    if (kind == "button") {
        control = new QPushButton("Санҷиш", &window);
    } else {
        auto* box = new QLineEdit("12", &window);
        common::SetBackColor(box,
                             common::TColor{std::uint8_t(back.red()), std::uint8_t(back.green()),
                                            std::uint8_t(back.blue())});
        control = box;
    }
    control->setGeometry(20, 10, 120, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    const QImage image = control->grab().toImage();
    const QColor ink = common::ToQColor(common::clWindowText);
    const int w = image.width(), h = image.height();
    for (int edge = 0; edge < common::TFocusStyle::kRingWidth; ++edge) {
        for (const QPoint p : {QPoint(w / 2, edge), QPoint(w / 2, h - 1 - edge),
                               QPoint(edge, h / 2), QPoint(w - 1 - edge, h / 2)})
            QCOMPARE(image.pixelColor(p), ink);
    }
    // Just inside the ring, the control's own colour.
    const QColor inside = image.pixelColor(w / 2, common::TFocusStyle::kRingWidth + 1);
    if (kind == "box")
        QCOMPARE(inside, back);
    else
        QVERIFY(inside.lightness() > 200);
}

void TestKeyboard::tabOrder_data()
{
    AddProgramRows();
}

// Tab from the first control runs through the window in reading order and
// comes round to the first again; Shift+Tab runs back.
void TestKeyboard::tabOrder()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& w = testing::Window(program);
    const auto form = w.Make(platform);
    QVERIFY(ShowActive(form.get()));
    PressWithEnter(form.get(), w.Task);
    testing::Get<QWidget>(form.get(), w.TabOrder.first())->setFocus();
    QStringList forward{FocusName()};
    for (int i = 0; i < w.TabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << FocusName();
    }
    QCOMPARE(forward, w.TabOrder + QStringList{w.TabOrder.first()});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(FocusName(), w.TabOrder.last());
}

void TestKeyboard::focusAfterEachPress_data()
{
    AddProgramRows();
}

// A new task puts the focus on the first answer box, whose name says the
// task is new until the focus leaves it; a check leaves it on the mark;
// continuing puts it back on the first box, so the pupil types at once.
void TestKeyboard::focusAfterEachPress()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& w = testing::Window(program);
    const auto form = w.Make(platform);
    QVERIFY(ShowActive(form.get()));
    const QString first = w.Answers.first();
    auto* firstBox = testing::Get<QLineEdit>(form.get(), first);

    PressWithEnter(form.get(), w.Task);
    QCOMPARE(FocusName(), first);
    QVERIFY2(firstBox->accessibleName().startsWith(w.NewTaskWords),
             qPrintable(firstBox->accessibleName()));
    QTest::keyClicks(firstBox, "1");
    QTest::keyClick(firstBox, Qt::Key_Tab);
    QCOMPARE(firstBox->accessibleName(), common::PlainName(firstBox));
    QVERIFY(!firstBox->accessibleName().contains("нав"));

    PressWithEnter(form.get(), w.Check);
    QCOMPARE(FocusName(), w.MarkOn());
    if (!w.Continue.isEmpty()) {
        QStringList path;
        const auto watch =
            connect(qApp, &QApplication::focusChanged, form.get(),
                    [&path](QWidget*, QWidget* now) { path << (now ? now->objectName() : ""); });
        PressWithEnter(form.get(), w.Continue);
        disconnect(watch);
        QCOMPARE(FocusName(), first);
        // Straight there, past no other control a reader would name.
        QCOMPARE(path, QStringList{first});
        QVERIFY(!firstBox->isReadOnly());
    }
    PressWithEnter(form.get(), w.Task);
    QCOMPARE(FocusName(), first);
    QCOMPARE(firstBox->text(), QString());
    QCOMPARE(platform.Errors, QStringList());
}

void TestKeyboard::keyPressesOnceAStroke_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("on"); // the button the keys begin on
    // What the keyboard does, through the window as the display sends it:
    // E Enter, K the keypad's Enter (press and release), P Enter pressed,
    // R its auto-repeat, U released, Sp Space (press and release), SpP Space
    // pressed, SpR its auto-repeat, SpU released, t a digit typed, a number
    // a pause in ms, S a pause past the stroke.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("checks");    // presses of the check button
    QTest::addColumn<int>("continues"); // and of the continue button
    for (const testing::TWindowDescription& w : testing::Windows()) {
        const auto row = [&w](const char* what, const char* on, const QStringList& keys, int checks,
                              int continues) {
            QTest::newRow(qPrintable(w.Name + ", " + what))
                << w.Name << on << keys << checks << continues;
        };
        // The task button puts the focus into the first box, empty.
        row("task, Enter twice", "task", {"E", "E"}, 0, 0);
        row("task, Enter twice 300 ms apart", "task", {"E", "300", "E"}, 0, 0);
        row("task, keypad Enter twice 150 ms apart", "task", {"K", "150", "K"}, 0, 0);
        row("task, Enter held", "task", {"P", "R", "R", "R", "U"}, 0, 0);
        row("task, Enter held, then again", "task", {"P", "R", "R", "U", "200", "E"}, 0, 0);
        row("task, typed at once, then Enter", "task", {"E", "t", "E"}, 1, 0);
        row("task, Enter again after the stroke", "task", {"E", "S", "E"}, 1, 0);
        // The check leaves the focus on the continue button, or keeps it.
        const bool moves = !w.Continue.isEmpty();
        row("check, Enter twice", "check", {"E", "E"}, moves ? 1 : 2, 0);
        row("check, Enter twice 300 ms apart", "check", {"E", "300", "E"}, moves ? 1 : 2, 0);
        row("check, Enter held", "check", {"P", "R", "R", "R", "U"}, 1, 0);
        row("check, Enter again after the stroke", "check", {"E", "S", "E"}, moves ? 1 : 2,
            moves ? 1 : 0);
        // Space presses a button at its release.
        row("check, Space twice", "check", {"Sp", "Sp"}, moves ? 1 : 2, 0);
        row("check, Space twice 300 ms apart", "check", {"Sp", "300", "Sp"}, moves ? 1 : 2, 0);
        row("check, Space held", "check", {"SpP", "SpR", "SpR", "SpR", "SpU"}, 1, 0);
        row("check, Space held twice", "check", {"SpP", "SpR", "SpU", "SpP", "SpR", "SpU"},
            moves ? 1 : 2, 0);
        row("check, Space, then Enter", "check", {"Sp", "E"}, moves ? 1 : 2, 0);
        row("check, Enter, then Space", "check", {"E", "Sp"}, moves ? 1 : 2, 0);
        row("check, Space again after the stroke", "check", {"Sp", "S", "Sp"}, moves ? 1 : 2,
            moves ? 1 : 0);
        // A second stroke held past the first's: its release presses nothing,
        // the next stroke is the pupil's own.
        row("check, Space, a second held long, then a third", "check",
            {"Sp", "SpP", "SpR", "S", "SpR", "SpU", "Sp"}, moves ? 1 : 3, moves ? 1 : 0);
    }
}

// A stroke of Enter or Space presses once: not also the control it put the
// focus on, by the key's auto-repeat or a quick second stroke (so a new task
// is not checked empty, a mark not taken away before it is read); a stroke
// after the stroke, or after typing, is the pupil's own.
void TestKeyboard::keyPressesOnceAStroke()
{
    QFETCH(QString, program);
    QFETCH(QString, on);
    QFETCH(QStringList, keys);
    QFETCH(int, checks);
    QFETCH(int, continues);
    // A stroke as long as a slow desktop's, so a busy machine's late pause
    // stays inside it.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->keyboardInputInterval();
    hints->setKeyboardInputInterval(1000);
    const auto restore =
        qScopeGuard([hints, interval] { hints->setKeyboardInputInterval(interval); });
    const testing::TWindowDescription& w = testing::Window(program);
    const auto form = w.Make(platform);
    QVERIFY(ShowActive(form.get()));
    QWindow* window = form->windowHandle();
    if (on == "check") {
        PressWithEnter(form.get(), w.Task);
        QTest::keyClicks(testing::Get<QLineEdit>(form.get(), w.Answers.first()), "1");
    }
    auto* start = testing::Get<QAbstractButton>(form.get(), on == "task" ? w.Task : w.Check);
    start->setFocus();
    QSignalSpy checked(testing::Get<QAbstractButton>(form.get(), w.Check),
                       &QAbstractButton::clicked);
    std::unique_ptr<QSignalSpy> continued;
    if (!w.Continue.isEmpty())
        continued = std::make_unique<QSignalSpy>(
            testing::Get<QAbstractButton>(form.get(), w.Continue), &QAbstractButton::clicked);
    for (const QString& k : keys) {
        if (k == "E") QTest::keyClick(window, Qt::Key_Return);
        if (k == "K") QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        if (k == "P") QTest::keyPress(window, Qt::Key_Return);
        if (k == "R") QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", true);
        if (k == "U") QTest::keyRelease(window, Qt::Key_Return);
        if (k == "Sp") QTest::keyClick(window, Qt::Key_Space);
        if (k == "SpP") QTest::keyPress(window, Qt::Key_Space);
        if (k == "SpR") QTest::simulateEvent(window, true, Qt::Key_Space, {}, " ", true);
        if (k == "SpU") QTest::keyRelease(window, Qt::Key_Space);
        if (k == "t") QTest::keyClick(window, Qt::Key_5);
        if (k == "S") QTest::qWait(StrokeOver());
        if (k.front().isDigit()) QTest::qWait(k.toInt());
    }
    QCOMPARE(checked.count(), checks);
    QCOMPARE(continued ? continued->count() : 0, continues);
    // A mark not taken away is still on show.
    if (on == "check" && continues == 0)
        QVERIFY(!testing::Get<QLabel>(form.get(), w.Mark.last())->text().isEmpty());
    QCOMPARE(platform.Errors, QStringList());
}

void TestKeyboard::newTaskLeavesNothingToUndo_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("checked"); // a check (and continuing) before the new task
    for (const testing::TWindowDescription& w : testing::Windows()) {
        QTest::newRow(qPrintable(w.Name + ", typed")) << w.Name << false;
        QTest::newRow(qPrintable(w.Name + ", checked")) << w.Name << true;
    }
}

// Ctrl+Z in a box of a new task brings back nothing of the task before.
void TestKeyboard::newTaskLeavesNothingToUndo()
{
    QFETCH(QString, program);
    QFETCH(bool, checked);
    const testing::TWindowDescription& w = testing::Window(program);
    const auto form = w.Make(platform);
    QVERIFY(ShowActive(form.get()));
    PressWithEnter(form.get(), w.Task);
    for (const QString& name : w.Answers) {
        auto* box = testing::Get<QLineEdit>(form.get(), name);
        box->setFocus();
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    if (checked) {
        PressWithEnter(form.get(), w.Check);
        if (!w.Continue.isEmpty()) PressWithEnter(form.get(), w.Continue);
    }
    PressWithEnter(form.get(), w.Task);
    for (const QString& name : w.Answers) {
        auto* box = testing::Get<QLineEdit>(form.get(), name);
        box->setFocus();
        QVERIFY(!box->isUndoAvailable());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
    }
    QCOMPARE(platform.Errors, QStringList());
}

void TestKeyboard::keysFromTheStart_data()
{
    AddProgramRows();
}

// What a script that starts a program and knows of it only whether its work
// was kept as it opened presses (windows/ci/msi.sh, portable.sh): a window
// that opens with a variant keeps it at once and holds the focus in the first
// answer box, from which Shift+Tab reaches the task button; any other opens
// with the focus on the task button. Enter there gives a new variant, the
// focus in the first box, where an answer and Enter make a check.
void TestKeyboard::keysFromTheStart()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& w = testing::Window(program);
    QTemporaryDir folder;
    testing::TFakePlatform machine;
    machine.UnfinishedFolder = folder.path();
    const auto form = w.Make(machine);
    const QString saved = w.Name + ".json";
    QCOMPARE(QDir(folder.path()).exists(saved), w.OpensWithVariant);
    QVERIFY(ShowActive(form.get()));
    if (w.OpensWithVariant) {
        QCOMPARE(FocusName(), w.Answers.first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }
    QCOMPARE(FocusName(), w.Task);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(FocusName(), w.Answers.first());
    QVERIFY(QDir(folder.path()).exists(saved));
    QTest::qWait(StrokeOver());
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(machine.Records.size(), std::size_t(1));
    QCOMPARE(machine.Errors, QStringList());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
