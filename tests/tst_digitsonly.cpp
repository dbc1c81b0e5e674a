// SPDX-License-Identifier: GPL-3.0-or-later
// Digits-only answer boxes against keys that are not on a Latin keyboard:
// whatever a key or an input method sends, only 0-9 is typed.
#include <QLineEdit>
#include <QtTest>

#include "numbersonly.h"

class TestDigitsOnly : public QObject {
    Q_OBJECT

private slots:
    void onlyDigitsAreTyped_data();
    void onlyDigitsAreTyped();
};

void TestDigitsOnly::onlyDigitsAreTyped_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << "0123456789"
                            << "0123456789";
    QTest::newRow("Latin letters, blanks, signs and marks") << "1a 2-3,4.+e"
                                                            << "1234";
    QTest::newRow("emoji, two surrogates") << "😀"
                                           << "";
    QTest::newRow("letter beyond the first plane") << "𝟗"
                                                   << "";
    QTest::newRow("zero-width joiner") << "\u200D"
                                       << "";
    QTest::newRow("soft hyphen") << "\u00AD"
                                 << "";
    QTest::newRow("Arabic-Indic one") << "\u0661"
                                      << "";
    QTest::newRow("full-width one") << "\uFF11"
                                    << "";
    QTest::newRow("combining accent") << "\u0301"
                                      << "";
    QTest::newRow("no-break space") << "\u00A0"
                                    << "";
    QTest::newRow("Tajik letter") << "Ҷ"
                                  << "";
}

void TestDigitsOnly::onlyDigitsAreTyped()
{
    QFETCH(QString, sent);
    QFETCH(QString, typed);
    QLineEdit box;
    common::SetNumbersOnly(&box);
    // One key event per letter, carrying its text, as a layout or an input
    // method delivers it.
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const qsizetype n = sent[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, sent.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
    QCOMPARE(box.text(), typed);

    // Editing keys still edit.
    box.setText("12");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), "1");
}

QTEST_MAIN(TestDigitsOnly)
#include "tst_digitsonly.moc"
