// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <initializer_list>

class QLabel;

namespace common {

// Labels that show one text in pieces (a heading over two lines, a unit
// with its raised power) read as one: the first says the words, the others
// nothing, so a screen reader's review of the window, which reads what is on
// one line of the screen together, neither splits nor misreads them.
void ReadAsOne(const QString& words, QLabel* first, std::initializer_list<QLabel*> rest);

} // namespace common
