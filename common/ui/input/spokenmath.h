// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace common {

// The Tajik words a voice reads for the signs of school mathematics, which
// most voices pass over in silence or misread.
namespace spoken {
inline const QString Plus = QStringLiteral("ҷамъ");
inline const QString Minus = QStringLiteral("тарҳ");
inline const QString Times = QStringLiteral("зарб");
inline const QString DividedBy = QStringLiteral("тақсим");
inline const QString Equals = QStringLiteral("баробар");
inline const QString ToThePower = QStringLiteral("дар дараҷаи"); // "x дар дараҷаи 13"
inline const QString Of = QStringLiteral("аз");                  // "f(x)": "f аз x"
} // namespace spoken

// A line of mathematics as a voice should read it: each sign of an
// operation and of equality as its word, a raised exponent as "дар дараҷаи"
// and its number, a function's argument as "аз" and the argument; numbers,
// letters and everything else as written, blanks between the words.
QString SpokenMath(const QString& text);

} // namespace common
