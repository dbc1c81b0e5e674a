// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "golden.h"
#include "journalfixture.h"
#include "rebuilt.h"
#include "replay.h"

using common::journal::TCheckRecord;
using namespace common;
using daftar::fixture::TAnswered;

Q_DECLARE_METATYPE(const TExercise*)
Q_DECLARE_METATYPE(TAnswered)

namespace {

const TClockReading kClock{5000000, 2026, 12, 15, 10, 41, 3, 250};

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The texts of named texts, in their order.
QStringList Texts(const TNamedTexts& named)
{
    QStringList out;
    for (const auto& [name, text] : named) out << QString::fromStdString(text);
    return out;
}

// A golden line's texts on show by object name, as its window showed them.
QJsonObject LabelsOf(const QJsonObject& line)
{
    return line.contains("labels") ? line["labels"].toObject() : line["display"].toObject();
}

} // namespace

class TestReplay : public QObject {
    Q_OBJECT

private slots:
    void goldenVariants_data();
    void goldenVariants();
    void recheck_data();
    void recheck();
    void decimalComma_data();
    void decimalComma();
    void unreadableAnswer_data();
    void unreadableAnswer();
    void unknownProgram();
};

void TestReplay::goldenVariants_data()
{
    QTest::addColumn<const TExercise*>("exercise");
    for (const TExercise* e : Exercises()) QTest::newRow(e->Name.data()) << e;
}

// Every golden line's variant, from the clock reading and draws the line
// gives, is rebuilt with the texts its window showed, each one the
// description lists, and its right answers typed back are all judged right.
void TestReplay::goldenVariants()
{
    QFETCH(const TExercise*, exercise);
    const auto lines = testing::GoldenLines(Q(exercise->Name));
    QVERIFY(!lines.isEmpty());
    const QStringList variantTexts = [&] {
        QStringList out;
        for (std::string_view n : exercise->VariantTexts) out << Q(n);
        return out;
    }();
    int replayed = 0;
    for (const QJsonObject& line : lines) {
        // A date text no clock gives, or a line of the day and time alone.
        if (line.contains("error") || !line.contains("clock")) continue;
        const QString id = QString::number(line["id"].toInt());
        TCheckRecord r;
        r.Program = std::string(exercise->Name);
        const TRecordedMoment moment = testing::GoldenMoment(*exercise, line);
        r.Clock = moment.Clock;
        r.Draws = moment.Draws;
        const daftar::TReplayed variant = daftar::Replay(r);
        const QMap<QString, QString> shown = testing::TextMap(variant.Shown);
        const QJsonObject labels = LabelsOf(line);
        QVERIFY2(!labels.isEmpty(), qPrintable(id));
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            QVERIFY2(variantTexts.contains(it.key()), qPrintable(id + " " + it.key()));
            QVERIFY2(shown.value(it.key(), "missing") == it.value().toString(),
                     qPrintable(id + " " + it.key() + ": " + shown.value(it.key(), "missing")));
        }
        r.Answers = variant.Expected;
        const daftar::TReplayed checked = daftar::Replay(r);
        QVERIFY2(checked.Stopped.empty(), qPrintable(id));
        QVERIFY2(!testing::VerdictWords(checked.Verdicts).contains("wrong"), qPrintable(id));
        QVERIFY2(!testing::VerdictWords(checked.Verdicts).contains("none"), qPrintable(id));
        ++replayed;
    }
    // Its own logic test replays the golden lines of an exercise read by the
    // day and the time alone.
    if (replayed == 0) QSKIP("no golden line gives a clock reading");
}

void TestReplay::recheck_data()
{
    QTest::addColumn<const TExercise*>("exercise");
    QTest::addColumn<int>("scale");
    QTest::addColumn<TAnswered>("answered");
    QTest::addColumn<QString>("verdicts"); // what every box is judged
    QTest::addColumn<QString>("mark");     // how the mark begins
    for (const TExercise* e : Exercises()) {
        const char* name = e->Name.data();
        QTest::addRow("%s: all right", name) << e << 5 << TAnswered::Right << "right"
                                             << "5 (";
        QTest::addRow("%s: all right, scale 10", name) << e << 10 << TAnswered::Right << "right"
                                                       << "10 (";
        QTest::addRow("%s: empty", name) << e << 5 << TAnswered::Empty << "not right"
                                         << "2 (";
        QTest::addRow("%s: all wrong", name) << e << 5 << TAnswered::Wrong << "wrong"
                                             << "2 (";
    }
}

// A record rebuilt with its program's logic from its moment: its right
// answers judged right for full marks, none (or each a digit off) for the
// lowest mark, on either scale; the mark written as the program writes its
// marks, the number then the word.
void TestReplay::recheck()
{
    QFETCH(const TExercise*, exercise);
    QFETCH(int, scale);
    QFETCH(TAnswered, answered);
    QFETCH(QString, verdicts);
    QFETCH(QString, mark);
    TCheckRecord r = daftar::fixture::MadeRecord(std::string(exercise->Name), kClock, answered);
    r.Scale = static_cast<TMarkScale>(scale);
    const daftar::TReplayed replayed = daftar::Replay(r);
    QVERIFY(replayed.Stopped.empty());
    QCOMPARE(replayed.Verdicts.size(), exercise->AnswerBoxes.size());
    for (const QString& v : testing::VerdictWords(replayed.Verdicts))
        QVERIFY2(verdicts == "not right" ? v != "right" : v == verdicts, qPrintable(v));
    QVERIFY2(QString::fromStdString(replayed.Mark)
                 .contains(QRegularExpression("(^| )" + QRegularExpression::escape(mark))),
             replayed.Mark.c_str());
    if (answered != TAnswered::Right) QCOMPARE(replayed.Score, 0);
    // The same check on the other scale: the same points.
    r.Scale = scale == 5 ? TMarkScale::Ten : TMarkScale::Five;
    QCOMPARE(daftar::Replay(r).Score, replayed.Score);
}

void TestReplay::decimalComma_data()
{
    goldenVariants_data();
}

// Under a decimal comma the variant is the same, its numbers written with
// the comma, and its right answers, written so, are read with it.
void TestReplay::decimalComma()
{
    QFETCH(const TExercise*, exercise);
    TCheckRecord r =
        daftar::fixture::MadeRecord(std::string(exercise->Name), kClock, TAnswered::Empty);
    const daftar::TReplayed point = daftar::Replay(r);
    r.Separator = ',';
    const daftar::TReplayed comma = daftar::Replay(r);
    QCOMPARE(Texts(comma.Shown), Texts(point.Shown).replaceInStrings(".", ","));
    QCOMPARE(Texts(comma.Expected), Texts(point.Expected).replaceInStrings(".", ","));
    r.Answers = comma.Expected;
    const daftar::TReplayed checked = daftar::Replay(r);
    QVERIFY(checked.Stopped.empty());
    QCOMPARE(testing::VerdictWords(checked.Verdicts),
             QStringList(qsizetype(exercise->AnswerBoxes.size()), "right"));
}

void TestReplay::unreadableAnswer_data()
{
    goldenVariants_data();
}

// An answer the check cannot read stops it, as it stops the window's: no
// points, no mark, the box that stopped it not judged, the error kept.
void TestReplay::unreadableAnswer()
{
    QFETCH(const TExercise*, exercise);
    TCheckRecord r =
        daftar::fixture::MadeRecord(std::string(exercise->Name), kClock, TAnswered::Right);
    const auto unreadable = daftar::fixture::UnreadableAnswer(r);
    if (!unreadable) QSKIP("every box reads every text");
    for (auto& [box, text] : r.Answers)
        if (box == unreadable->first) text = unreadable->second;
    const daftar::TReplayed stopped = daftar::Replay(r);
    QVERIFY(!stopped.Stopped.empty());
    QCOMPARE(stopped.Score, 0);
    QCOMPARE(stopped.Mark, std::string());
    QCOMPARE(stopped.Verdicts.size(), exercise->AnswerBoxes.size());
    const auto at =
        std::find(exercise->AnswerBoxes.begin(), exercise->AnswerBoxes.end(), unreadable->first);
    QCOMPARE(stopped.Verdicts[std::size_t(at - exercise->AnswerBoxes.begin())], avNone);
}

// A name outside the four programs must be refused with an exception, not replayed as an empty
// variant.
void TestReplay::unknownProgram()
{
    TCheckRecord r;
    r.Program = "daftar";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, daftar::Replay(r));
}

// No application object is created, so tests added here cannot rely on widgets or an event loop.
QTEST_APPLESS_MAIN(TestReplay)
#include "tst_replay.moc"
