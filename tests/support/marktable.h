// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

#include "checkrecorder.h"
#include "mark.h"

namespace testing {

// A table of marks: a score and the mark it earns on each scale, as
// "text colour" (MarkLine).
inline void AddMarkColumns()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("fivePoint");
    QTest::addColumn<QString>("tenPoint");
}

// The current row of the table against a program's marks.
inline void CompareMarkRow(common::TMark (*markOf)(int score, common::TMarkScale scale))
{
    QFETCH(int, score);
    QFETCH(QString, fivePoint);
    QFETCH(QString, tenPoint);
    QCOMPARE(MarkLine(markOf(score, common::TMarkScale::Five)), fivePoint);
    QCOMPARE(MarkLine(markOf(score, common::TMarkScale::Ten)), tenPoint);
}

} // namespace testing
