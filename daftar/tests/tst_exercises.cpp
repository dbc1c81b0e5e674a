// SPDX-License-Identifier: GPL-3.0-or-later
// The table of exercises against what it is gathered from, and each
// description against itself: what the journal and the worksheets take on
// trust from it.
#include <QFile>
#include <QtTest>
#include <set>

#include "exercise.h"

using common::TExercise;

Q_DECLARE_METATYPE(const TExercise*)
Q_DECLARE_METATYPE(common::TMarkScale)

namespace {

QStringList Names(const std::vector<std::string_view>& names)
{
    QStringList out;
    for (std::string_view n : names) out << QString::fromUtf8(n.data(), qsizetype(n.size()));
    return out;
}

QStringList Names(const common::TNamedTexts& named)
{
    QStringList out;
    for (const auto& [name, text] : named) out << QString::fromStdString(name);
    return out;
}

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The lines of a file of the project, or the test fails.
QStringList SourceLines(const QString& path)
{
    QFile file(QStringLiteral(PROJECT_SOURCE) + "/" + path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot open %s", qPrintable(file.fileName()));
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n');
}

// A moment of the clock reading as the exercise's window would read it (no
// tick where it reads the time alone), with the draws it takes, a step apart.
common::TRecordedMoment MomentOf(const TExercise& exercise, common::TClockReading clock,
                                 char separator, int step)
{
    common::TRecordedMoment moment{
        .Clock = clock, .Draws = {}, .Separator = separator, .Version = {}};
    if (!exercise.ReadsTick) moment.Clock.Tick = moment.Clock.MSec = 0;
    for (int i = 0; i < exercise.Draws; ++i) moment.Draws.push_back(i * step % 32768);
    return moment;
}

} // namespace

class TestExercises : public QObject {
    Q_OBJECT

private slots:
    void tableFollowsThePrograms();
    void worksheetLetters();
    void description_data();
    void description();
    void emptyAnswers_data();
    void emptyAnswers();
    void marks_data();
    void marks();
};

// Every program the build lists, in its order, and nothing else.
void TestExercises::tableFollowsThePrograms()
{
    QStringList programs = SourceLines(QStringLiteral("programs"));
    programs.removeAll(QString());
    QVERIFY(!programs.isEmpty());
    QStringList table;
    for (const TExercise* e : common::Exercises()) table << Q(e->Name);
    QCOMPARE(table, programs);
    for (const TExercise* e : common::Exercises()) QCOMPARE(common::FindExercise(e->Name), e);
    QVERIFY(!common::FindExercise("daftar"));
}

// Each a capital letter of the codes' alphabet (Crockford's base 32) of its
// own, so that a code's first character names one program.
void TestExercises::worksheetLetters()
{
    constexpr std::string_view kLetters = "ABCDEFGHJKMNPQRSTVWXYZ";
    std::set<char> seen;
    for (const TExercise* e : common::Exercises()) {
        QVERIFY2(kLetters.find(e->WorksheetLetter) != std::string_view::npos, e->Name.data());
        QVERIFY2(seen.insert(e->WorksheetLetter).second, e->Name.data());
    }
}

void TestExercises::description_data()
{
    QTest::addColumn<const TExercise*>("exercise");
    for (const TExercise* e : common::Exercises()) QTest::newRow(e->Name.data()) << e;
}

// The menu name is the desktop entry's, and the object names are lists
// without repeats: an answer box is no text a variant sets.
void TestExercises::description()
{
    QFETCH(const TExercise*, exercise);
    const QString name = Q(exercise->Name);
    const QStringList entry = SourceLines(QStringLiteral("%1/data/tj.maktab.%1.desktop").arg(name))
                                  .filter(QRegularExpression("^Name="));
    QVERIFY(!entry.isEmpty());
    QCOMPARE(Q(exercise->TajikName), entry.first().mid(5));

    const QStringList boxes = Names(exercise->AnswerBoxes);
    const QStringList texts = Names(exercise->VariantTexts);
    const QStringList mark = Names(exercise->MarkLabels);
    for (const QStringList* list : {&boxes, &texts, &mark}) {
        QVERIFY(!list->isEmpty());
        QCOMPARE(QSet<QString>(list->begin(), list->end()).size(), list->size());
    }
    for (const QString& box : boxes) QVERIFY2(!texts.contains(box), qPrintable(box));

    // A word for each, the teacher's and not an object name, none twice in a list.
    const QStringList boxWords = Names(exercise->AnswerWords);
    const QStringList textWords = Names(exercise->VariantWords);
    QCOMPARE(boxWords.size(), boxes.size());
    QCOMPARE(textWords.size(), texts.size());
    for (const QStringList* words : {&boxWords, &textWords}) {
        QCOMPARE(QSet<QString>(words->begin(), words->end()).size(), words->size());
        for (const QString& word : *words)
            QVERIFY2(word.contains(QRegularExpression("^\\p{Cyrillic}")), qPrintable(word));
    }
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(Q(common::WordOf(*exercise, exercise->AnswerBoxes[i])), boxWords[i]);
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(Q(common::WordOf(*exercise, exercise->VariantTexts[i])), textWords[i]);
    QCOMPARE(Q(common::WordOf(*exercise, "NoSuchControl")), QStringLiteral("NoSuchControl"));

    QVERIFY(exercise->Marks);
    QVERIFY(exercise->MostPoints() > 0);
    QVERIFY(exercise->Draws >= 0);
    QVERIFY(exercise->Rebuild);
}

void TestExercises::emptyAnswers_data()
{
    description_data();
}

// A variant rebuilt with nothing typed: each answer box's right answer, in
// the description's order, a verdict for each and none of them right, no
// points; the texts it sets those the description lists after the window's
// own date and time.
void TestExercises::emptyAnswers()
{
    QFETCH(const TExercise*, exercise);
    const common::TRecordedMoment moment =
        MomentOf(*exercise, {5000000, 2026, 12, 15, 10, 41, 3, 250}, '.', 3571);
    const common::TRebuiltCheck rebuilt = exercise->Rebuild(moment, {}, common::TMarkScale::Five);

    QCOMPARE(Names(rebuilt.Expected), Names(exercise->AnswerBoxes));
    for (const auto& [box, answer] : rebuilt.Expected) QVERIFY2(!answer.empty(), box.c_str());
    QCOMPARE(rebuilt.Verdicts.size(), exercise->AnswerBoxes.size());
    for (common::TAnswerVerdict v : rebuilt.Verdicts) QVERIFY(v != common::avRight);
    QCOMPARE(rebuilt.Score, 0);
    QVERIFY(rebuilt.Stopped.empty());
    QVERIFY(!rebuilt.Mark.empty());

    const QStringList texts = Names(exercise->VariantTexts);
    const QStringList shown = Names(rebuilt.Shown);
    QVERIFY(!shown.isEmpty() && shown.size() <= texts.size());
    QCOMPARE(shown, texts.mid(texts.size() - shown.size()));
}

void TestExercises::marks_data()
{
    QTest::addColumn<const TExercise*>("exercise");
    QTest::addColumn<int>("typed"); // how many boxes, from the first, hold their right answer
    QTest::addColumn<common::TMarkScale>("scale");
    for (const TExercise* e : common::Exercises())
        for (const common::TMarkScale scale : {common::TMarkScale::Five, common::TMarkScale::Ten}) {
            const int top = static_cast<int>(scale);
            const int all = static_cast<int>(e->AnswerBoxes.size());
            for (const int typed : {0, 1, all})
                QTest::addRow("%s, %d of %d right, out of %d", e->Name.data(), typed, all, top)
                    << e << typed << scale;
        }
}

// The number of a check's mark, as the program's own check writes it in the
// mark's text, whatever its spelling, and the most points a right check earns.
void TestExercises::marks()
{
    QFETCH(const TExercise*, exercise);
    QFETCH(int, typed);
    QFETCH(common::TMarkScale, scale);
    const common::TRecordedMoment moment =
        MomentOf(*exercise, {7340033, 2026, 12, 15, 11, 5, 42, 125}, ',', 7919);
    const common::TNamedTexts right = exercise->Rebuild(moment, {}, scale).Expected;
    const common::TNamedTexts answers(right.begin(), right.begin() + typed);
    const common::TRebuiltCheck check = exercise->Rebuild(moment, answers, scale);
    QVERIFY(check.Stopped.empty());

    const int number = exercise->MarkNumber(check.Score, scale);
    const QString text = QString::fromStdString(check.Mark);
    QCOMPARE(QRegularExpression("\\d+").match(text).captured(), QString::number(number));
    const int top = static_cast<int>(scale);
    QVERIFY(number >= (top == 5 ? 2 : 1) && number <= top);
    if (typed == static_cast<int>(right.size())) {
        QCOMPARE(check.Score, exercise->MostPoints());
        QCOMPARE(number, top);
    }
    if (typed == 0) QCOMPARE(check.Score, 0);
}

QTEST_APPLESS_MAIN(TestExercises)
#include "tst_exercises.moc"
