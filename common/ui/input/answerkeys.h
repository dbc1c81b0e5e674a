// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace common {

// What keys type into an answer box where the keyboard's layout would type
// something the box cannot use.
struct TAnswerKeys {
    // The Tajik layout has ғ where the minus is looked for and ӯ on the key
    // of = and +: in a box that takes a sign, ғ and Ғ type "-", ӯ and Ӯ "+".
    bool Signs = false;
    // The keypad's decimal key types the separator the program reads
    // numbers with; layouts give it "." or "," (the Russian and the Tajik a comma).
    char DecimalSeparator = '.';
};

// Every other key, a paste and an input method's text go in as before.
void SetAnswerKeys(QLineEdit* box, TAnswerKeys keys);

} // namespace common
