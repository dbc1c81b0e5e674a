// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokenmath.h"

#include <QStringList>

namespace common {

namespace {

// The digit a raised digit stands for, or -1.
int RaisedDigit(QChar c)
{
    // The position in the string is the digit's value, so the order must stay: '³' is found at 3.
    static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    return static_cast<int>(raised.indexOf(c));
}

// An empty result means the character is no sign; SpokenMath relies on that to try its other
// cases.
QString SignWord(QChar c)
{
    switch (c.unicode()) {
    case u'+':
        return spoken::Plus;
    case u'-':
    case u'\u2212':
        return spoken::Minus;
    case u'\u2022':
    case u'\u00D7':
    case u'\u00B7':
    case u'*':
        return spoken::Times;
    case u':':
    case u'\u00F7':
    case u'/':
        return spoken::DividedBy;
    case u'=':
        return spoken::Equals;
    default:
        return {};
    }
}

} // namespace

// One pass collects characters in word and closes it at each blank, sign, bracket or exponent.
// "8x²" gives "8", "x", the power words and "2".
QString SpokenMath(const QString& text)
{
    QStringList words;
    QString word;
    const auto endWord = [&] {
        // Skipping an empty word keeps double blanks out of the joined result.
        if (!word.isEmpty()) words << word;
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            endWord();
        } else if (RaisedDigit(c) >= 0) {
            endWord();
            QString power;
            // Takes the whole run of raised digits, so "x¹³" has the power 13 and not 1 and then
            // 3.
            for (; i < text.size() && RaisedDigit(text[i]) >= 0; ++i)
                power += QChar(u'0' + RaisedDigit(text[i]));
            // The run ends one past its last digit; without the step back the outer loop would
            // skip the next character.
            --i;
            words << spoken::ToThePower << power;
        } else if (const QString sign = SignWord(c); !sign.isEmpty()) {
            endWord();
            words << sign;
        } else if (c == u'(' && !word.isEmpty() && word.front().isLetter()) {
            // "f(x)": the function, then its argument.
            endWord();
            words << spoken::Of;
        } else if (c == u'(' || c == u')') {
            // Other brackets are not spoken and only part the words: "2(x" reads as "2 x".
            endWord();
        } else if (c.isLetter() && !word.isEmpty() && word.back().isDigit()) {
            // "8x": the coefficient, then the letter.
            endWord();
            // Only a digit followed by a letter is split; "x2" stays one word.
            word += c;
        } else {
            word += c;
        }
    }
    // No separator follows the last word, so it is closed here.
    endWord();
    return words.join(u' ');
}

} // namespace common
