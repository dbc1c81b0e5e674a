// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QStringList>
#include <QTest>
#include <functional>

#include "exercise.h"
#include "golden.h"

namespace testing {

// Named texts as a map, to look texts up by object name.
inline QMap<QString, QString> TextMap(const common::TNamedTexts& named)
{
    QMap<QString, QString> out;
    for (const auto& [name, text] : named)
        out[QString::fromStdString(name)] = QString::fromStdString(text);
    return out;
}

// Verdicts as "right", "wrong" and "none", for a row of a table.
inline QStringList VerdictWords(const std::vector<common::TAnswerVerdict>& verdicts)
{
    QStringList out;
    for (common::TAnswerVerdict v : verdicts)
        out << (v == common::avRight ? "right" : v == common::avWrong ? "wrong" : "none");
    return out;
}

// A table of checks rebuilt from one moment: the decimal separator and the
// scale, the answers typed (name=text), the texts the variant must show
// (name=text), then the verdicts, score, mark and the error it stops on.
inline void AddRebuildColumns()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("stopped");
}

// The current row of the table, its variant rebuilt from the moment by the
// exercise's description, as the journal rebuilds a record.
inline void CompareRebuildRow(const common::TExercise& exercise, common::TRecordedMoment moment)
{
    QFETCH(char, separator);
    QFETCH(int, scale);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    moment.Separator = separator;
    common::TNamedTexts typed;
    for (const QString& a : answers)
        typed.emplace_back(a.section('=', 0, 0).toStdString(), a.section('=', 1).toStdString());
    const common::TRebuiltCheck rebuilt =
        exercise.Rebuild(moment, typed, static_cast<common::TMarkScale>(scale));
    const QMap<QString, QString> texts = TextMap(rebuilt.Shown);
    for (const QString& s : shown)
        QCOMPARE(texts.value(s.section('=', 0, 0), "missing"), s.section('=', 1));
    QTEST(VerdictWords(rebuilt.Verdicts), "verdicts");
    QTEST(rebuilt.Score, "score");
    QTEST(QString::fromStdString(rebuilt.Mark), "mark");
    QTEST(QString::fromStdString(rebuilt.Stopped), "stopped");
}

// A golden line's moment as a record keeps it: its clock reading and the
// draws the exercise takes.
inline common::TRecordedMoment GoldenMoment(const common::TExercise& exercise,
                                            const QJsonObject& line)
{
    common::TRecordedMoment m;
    m.Clock = ClockOf(line["clock"].toObject());
    const QJsonArray draws = line["draws"].toArray();
    for (int i = 0; i < exercise.Draws && i < draws.size(); ++i)
        m.Draws.push_back(draws[i].toInt());
    return m;
}

// Every golden line's right answers as the exercise's description rebuilds
// them from the line's moment, in reading order, are the line's own.
inline void
CompareGoldenAnswers(const common::TExercise& exercise,
                     const std::function<common::TRecordedMoment(const QJsonObject&)>& momentOf,
                     const std::function<QStringList(const QJsonObject&)>& answersOf)
{
    const auto lines = GoldenLines(QString::fromUtf8(exercise.Name.data(), exercise.Name.size()));
    QVERIFY(lines.size() > 1000);
    for (const QJsonObject& line : lines) {
        if (line.contains("error")) continue; // a date text no clock gives
        QStringList expected;
        for (const auto& [box, text] :
             exercise.Rebuild(momentOf(line), {}, common::TMarkScale::Five).Expected)
            expected << QString::fromStdString(text);
        QCOMPARE(expected, answersOf(line));
    }
}

} // namespace testing
