// SPDX-License-Identifier: GPL-3.0-or-later
// What keys type into an answer box: the Tajik layout's ғ and ӯ in a box
// that takes a sign, the keypad's decimal key, and every other key as the
// layout gives it. Key events carry the text a layout delivers.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include "answerkeys.h"
#include "numbersonly.h"

namespace {

// bkSigns is the one kind built with Signs on, bkDigitsOnly the one that also goes through
// SetNumbersOnly, and bkPlain gets neither. The data tables carry the kind as an int, cast back
// just before Build.
enum TBoxKind { bkSigns, bkPlain, bkDigitsOnly };

// The key a keyboard reports with the text, as Qt names it.
int KeyOf(QChar c)
{
    // Qt numbers its digit keys in a row, so '7' gives Key_0 + 7, which is Key_7.
    if (c.isDigit()) return Qt::Key_0 + c.digitValue();
    switch (c.unicode()) {
    case u'+':
        return Qt::Key_Plus;
    case u'-':
        return Qt::Key_Minus;
    case u'.':
        return Qt::Key_Period;
    case u',':
        return Qt::Key_Comma;
    default:
        // Qt names a letter key by its capital's code, so ғ (U+0493) gives 0x0492, the code
        // theBoxStillDecides sends by hand. A character without a capital, such as '=', keeps its
        // own code.
        return c.toUpper().unicode();
    }
}

void Build(QLineEdit& box, TBoxKind kind, char separator)
{
    // As the window builds an answer box: digits-only first, then the keys.
    if (kind == bkDigitsOnly) common::SetNumbersOnly(&box);
    common::SetAnswerKeys(&box, {.Signs = kind == bkSigns, .DecimalSeparator = separator});
}

} // namespace

// QtTest runs a slot ending in _data first and then its partner once per row, so typed() and
// inputMethodText() build a fresh box for each row. theBoxStillDecides() has no table because its
// steps follow one another in a single box.
class TestAnswerKeys : public QObject {
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
    void inputMethodText_data();
    void inputMethodText();
    void theBoxStillDecides();
};

void TestAnswerKeys::typed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("typed");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, altGr = Qt::GroupSwitchModifier,
              keypad = Qt::KeypadModifier;

    QTest::newRow("sign box: ғ and ӯ") << int(bkSigns) << '.' << none << "ғӯ"
                                       << "-+";
    QTest::newRow("sign box: Ғ and Ӯ with Shift") << int(bkSigns) << '.' << shift << "ҒӮ"
                                                  << "-+";
    QTest::newRow("sign box: AltGr's minus and plus") << int(bkSigns) << '.' << altGr << "-+"
                                                      << "-+";
    // г and у are ғ and ӯ without their marks; they must not be taken for the two letters that
    // turn into signs.
    QTest::newRow("sign box: the other Tajik letters") << int(bkSigns) << '.' << none << "қҳҷӣгуёъ"
                                                       << "қҳҷӣгуёъ";
    QTest::newRow("sign box: capitals") << int(bkSigns) << '.' << shift << "ҚҲҶӢГУ"
                                        << "ҚҲҶӢГУ";
    QTest::newRow("sign box: digits, separators, Latin")
        << int(bkSigns) << '.' << none << "12.5,e=_"
        << "12.5,e=_";
    QTest::newRow("box without signs: ғ and ӯ stay") << int(bkPlain) << '.' << none << "ғӯҒӮ"
                                                     << "ғӯҒӮ";
    QTest::newRow("digits-only box: ғ and ӯ typed nothing")
        << int(bkDigitsOnly) << '.' << none << "1ғ2ӯ3"
        << "123";

    QTest::newRow("keypad digits and signs, sign box")
        << int(bkSigns) << '.' << keypad << "0123456789+-"
        << "0123456789+-";
    // Even the comma, which is this box's decimal separator, types nothing here: the digits-only
    // rule outranks the keypad rule.
    QTest::newRow("keypad digits and signs, digits-only box")
        << int(bkDigitsOnly) << ',' << keypad << "0123456789+-.,"
        << "0123456789";
    QTest::newRow("keypad comma (Russian, Tajik), point read")
        << int(bkPlain) << '.' << keypad << "7,5"
        << "7.5";
    QTest::newRow("keypad point, comma read") << int(bkPlain) << ',' << keypad << "7.5"
                                              << "7,5";
    QTest::newRow("keypad comma, comma read") << int(bkSigns) << ',' << keypad << "7,5"
                                              << "7,5";
    QTest::newRow("keypad point, point read") << int(bkPlain) << '.' << keypad << "7.5"
                                              << "7.5";
    // Same box, separator and text as the keypad comma row, but without KeypadModifier, so the
    // comma stays: here the modifier alone decides whether it is replaced.
    QTest::newRow("main row comma, point read: as typed") << int(bkPlain) << '.' << none << "7,5"
                                                          << "7,5";
    QTest::newRow("main row point, comma read: as typed") << int(bkSigns) << ',' << none << "7.5"
                                                          << "7.5";
}

void TestAnswerKeys::typed()
{
    QFETCH(int, kind);
    QFETCH(char, separator);
    QFETCH(int, modifiers);
    QFETCH(QString, sent);
    QFETCH(QString, typed);
    QLineEdit box;
    Build(box, TBoxKind(kind), separator);
    // The keys go straight to the box one by one, each with its own text, so the box need not be
    // shown or focused.
    for (QChar c : sent)
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(KeyOf(c)), QString(c),
                            Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box.text(), typed);
}

void TestAnswerKeys::inputMethodText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("typed");
    QTest::newRow("sign box: ғ") << int(bkSigns) << "ғ"
                                 << "-";
    QTest::newRow("sign box: Ӯ") << int(bkSigns) << "Ӯ"
                                 << "+";
    QTest::newRow("sign box: another letter") << int(bkSigns) << "ҳ"
                                              << "ҳ";
    QTest::newRow("box without signs: ғ") << int(bkPlain) << "ғ"
                                          << "ғ";
}

// A commit string reaches the box without a key press, so a rule that watched key events alone
// would leave ғ in a sign box.
void TestAnswerKeys::inputMethodText()
{
    QFETCH(int, kind);
    QFETCH(QString, committed);
    QFETCH(QString, typed);
    QLineEdit box;
    Build(box, TBoxKind(kind), '.');
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(&box, &event);
    QCOMPARE(box.text(), typed);
}

// The key reaches the box as the sign: its length, its read-only state and
// its undo treat it as any key.
void TestAnswerKeys::theBoxStillDecides()
{
    QLineEdit box;
    Build(box, bkSigns, '.');
    // Two digits fill the box, so the sign that ғ would type finds no room and the text stays
    // "12".
    box.setMaxLength(2);
    QTest::keyClicks(&box, "12");
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(0x0492), "ғ", Qt::NoModifier);
    QCOMPARE(box.text(), "12");

    box.clear();
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(0x0492), "ғ", Qt::NoModifier);
    QCOMPARE(box.text(), "-");
    // One undo must take back the sign and give the empty box, with no ғ appearing on the way.
    box.undo();
    QCOMPARE(box.text(), "");

    box.setReadOnly(true);
    // Sent as a single press, not a click, so the event can be asked afterwards whether it was
    // accepted. A new QKeyEvent starts out accepted, so the last check passes only if the box
    // ignored it.
    QKeyEvent press(QEvent::KeyPress, 0x0492, Qt::NoModifier, "ғ");
    QCoreApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), "");
    // A read-only box leaves the key to its window, as it does any key.
    QVERIFY(!press.isAccepted());
}

QTEST_MAIN(TestAnswerKeys)
#include "tst_answerkeys.moc"
