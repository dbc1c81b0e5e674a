// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QtTest>

#include "examine.h"
#include "journalreader.h"
#include "paperentry.h"
#include "resultsfolder.h"

using common::journal::TCheckRecord;
using daftar::TCodeFault;

// Needed for the fault to be a column of the data table.
Q_DECLARE_METATYPE(TCodeFault)

namespace {

const common::TExercise& First()
{
    return *common::Exercises().front();
}

// A code carries the program, the seed and the decimal separator; here the separator is always a
// point.
std::string CodeOf(const common::TExercise& e, std::uint64_t seed)
{
    return daftar::CodeText({std::string(e.Name), seed, '.'});
}

// The code with one of its characters (counted without the hyphens) put otherwise.
std::string WithCharacter(std::string code, std::size_t at, char c)
{
    // kept grows only on characters that are not hyphens, because the && stops before it at a
    // hyphen. In "A-BCD", at = 2 changes the C, which stands at index 3.
    for (std::size_t i = 0, kept = 0; i < code.size(); ++i)
        if (code[i] != '-' && kept++ == at) code[i] = c;
    return code;
}

// A letter no program's codes begin with.
char FreeLetter()
{
    for (char c = 'A'; c <= 'Z'; ++c) {
        bool taken = false;
        for (const common::TExercise* e : common::Exercises()) taken |= e->WorksheetLetter == c;
        if (!taken) return c;
    }
    // Reached only if all 26 letters are taken; the sign is no letter, so it still begins no code.
    return '#';
}

// The same values on each call, so a test can compare a record with a fresh Hand().
daftar::TPaperHand Hand()
{
    return {.Pupil = "Зарина Раҳимова",
            .Class = "5 «А»",
            .Machine = "muallim-pc",
            .Login = "muallim",
            .Checked = "2027-01-03T10:15:00.000+05:00",
            .Scale = common::TMarkScale::Five};
}

} // namespace

class TPaperEntryTest : public QObject {
    Q_OBJECT

private slots:
    void typedCode_data();
    void typedCode();
    void judged_data();
    void judged();
    void readBack();
};

void TPaperEntryTest::typedCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TCodeFault>("fault");
    QTest::addColumn<QString>("said"); // a part of the words that tells what is wrong
    const std::string code = CodeOf(First(), 123456789);
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    QTest::newRow("as printed") << q(code) << TCodeFault::None << QString();
    // Lowered first, then each zero becomes a small o. The reader has to undo all three changes.
    QTest::newRow("lower case, no hyphens, O for 0")
        << q(code).toLower().remove('-').replace('0', 'o') << TCodeFault::None << QString();
    QTest::newRow("nothing yet") << QString() << TCodeFault::Length << "ворид кунед";
    // The words must also say how many characters were found.
    QTest::newRow("a character short")
        << q(code.substr(0, code.size() - 1)) << TCodeFault::Length << "дар ин ҷо 8";
    // Character 0 is the program's letter, so this fault is told apart from a bad character
    // further on.
    QTest::newRow("a letter no program has")
        << q(WithCharacter(code, 0, FreeLetter())) << TCodeFault::Letter
        << QStringLiteral("«%1»").arg(FreeLetter());
    // Counted from zero, 3 is the fourth character. The fault must be Character and not Check: a
    // sign outside the codes' alphabet is reported before the sum is blamed.
    QTest::newRow("U, which codes leave out, fourth")
        << q(WithCharacter(code, 3, 'U')) << TCodeFault::Character << "чорум";
    // Done on the QString, since the letter takes two bytes in UTF-8 and WithCharacter puts in a
    // single char. Index 2 is the second character, as a hyphen follows the program's letter.
    QTest::newRow("a Cyrillic letter second")
        << q(code).replace(2, 1, QStringLiteral("Д")) << TCodeFault::Character << "дуюми рамз, «Д»";
    // code[3] is character 2 without the hyphens, the one changed below. A 7 becomes 8 and
    // anything else becomes 7, so the new digit always differs and only the check can fail.
    const char changed = code[3] == '7' ? '8' : '7';
    QTest::newRow("one character mistyped")
        << q(WithCharacter(code, 2, changed)) << TCodeFault::Check << "ҷой иваз";
    std::string swapped = code;
    std::swap(swapped[2], swapped[3]);
    // Two equal neighbours swapped give the same valid code, so there would be no fault to find.
    if (swapped != code)
        QTest::newRow("two characters swapped") << q(swapped) << TCodeFault::Check << "ҷой иваз";
}

// The teacher learns which part of a code is wrong where its form tells.
void TPaperEntryTest::typedCode()
{
    QFETCH(QString, typed);
    QFETCH(TCodeFault, fault);
    QFETCH(QString, said);
    const std::string text = typed.toStdString();
    QCOMPARE(daftar::ReadCodeWhy(text).Fault, fault);
    const daftar::TTypedCode read = daftar::ReadTypedCode(text);
    // A typed code gives either a value or words about the fault, never both and never neither.
    QCOMPARE(read.Code.has_value(), fault == TCodeFault::None);
    QCOMPARE(read.Fault.empty(), fault == TCodeFault::None);
    // For the good codes said is empty, and any text contains an empty one, so this line then
    // passes by itself.
    QVERIFY2(QString::fromStdString(read.Fault).contains(said), read.Fault.c_str());
}

// Three rows for every program, so a new exercise is tested as soon as it is in the list.
void TPaperEntryTest::judged_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("answers");
    for (const common::TExercise* e : common::Exercises())
        for (const char* answers : {"right", "wrong", "empty"})
            QTest::addRow("%s %s", e->Name.data(), answers)
                << QString::fromUtf8(e->Name.data()) << answers;
}

// The program's own check judges what was typed from the sheet, and the
// record it makes is the code's moment with those answers, from paper.
void TPaperEntryTest::judged()
{
    QFETCH(QString, program);
    QFETCH(QString, answers);
    const common::TExercise& exercise = *common::FindExercise(program.toStdString());
    // The comma differs from the point used elsewhere in these tests, so the check of Separator
    // below shows that it came from the code.
    const daftar::TWorksheetCode code{program.toStdString(), 987654321, ','};
    const TCheckRecord moment = daftar::MomentOf(code);
    // Replaying the moment gives the sheet's right answers, box by box, and what was shown on it.
    const daftar::TReplayed key = daftar::Replay(moment);
    // Wrong: each box the right answer of another sheet, where that differs.
    const daftar::TReplayed other = daftar::Replay(daftar::MomentOf({code.Program, 5, ','}));
    common::TNamedTexts typed;
    for (std::size_t i = 0; i < key.Expected.size(); ++i) {
        // The same index serves both sheets: they are of one program and list their boxes in the
        // same order. For "empty" neither line below applies, and typed stays without entries.
        const auto& [box, right] = key.Expected[i];
        if (answers == "right") typed.emplace_back(box, right);
        if (answers == "wrong") typed.emplace_back(box, other.Expected[i].second);
    }

    const daftar::TPaperCheck check = daftar::JudgePaper(code, typed, Hand());
    const TCheckRecord& r = check.Record;
    QCOMPARE(r.Source, std::string(common::journal::kFromPaper));
    QCOMPARE(r.Pupil, Hand().Pupil);
    QCOMPARE(r.Class, Hand().Class);
    QCOMPARE(r.Machine, Hand().Machine);
    QCOMPARE(r.Login, Hand().Login);
    QCOMPARE(r.Checked, Hand().Checked);
    QVERIFY(!r.Version.empty());
    QCOMPARE(r.Now, moment.Now);
    QCOMPARE(r.Clock.Tick, moment.Clock.Tick);
    QCOMPARE(r.Draws, moment.Draws);
    QCOMPARE(r.Separator, ',');
    // One answer for each box even when nothing was typed.
    QCOMPARE(r.Answers.size(), exercise.AnswerBoxes.size());
    QCOMPARE(r.Shown, key.Shown);
    QCOMPARE(r.Verdicts, check.Judged.Verdicts);

    QVERIFY2(check.Keepable(), check.Judged.Stopped.c_str());
    if (answers == "right") {
        QCOMPARE(r.Score, exercise.MostPoints());
        for (common::TAnswerVerdict v : r.Verdicts) QCOMPARE(v, common::avRight);
    } else {
        // A box may have the same right answer on both sheets, and typing it is then truly right.
        // Only a box whose text differs from the expected answer must not be judged right.
        for (std::size_t i = 0; i < r.Verdicts.size(); ++i) {
            const bool same =
                common::TypedText(typed, key.Expected[i].first) == key.Expected[i].second;
            QVERIFY2(r.Verdicts[i] != common::avRight || same, key.Expected[i].first.c_str());
        }
        // Holds for "wrong" only while the two sheets differ in at least one box of every program.
        QVERIFY(r.Score < exercise.MostPoints());
        if (answers == "empty") QCOMPARE(r.Score, 0);
    }
    // A mark is given at every score, zero included.
    QVERIFY(!r.Mark.empty());
}

// Kept in a results folder and read back as the journal reads it: from
// paper, of its class, and rebuilt without a flag though the code's
// moment may fall after the day it was typed in.
void TPaperEntryTest::readBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::filesystem::path folder(dir.path().toStdString());
    daftar::TPaperHand hand = Hand();
    // Long before the moment the code stands for, so a check that compared the two dates would
    // flag each record.
    hand.Checked = "2001-01-01T08:00:00.000+05:00";
    for (const common::TExercise* e : common::Exercises()) {
        const daftar::TWorksheetCode code{std::string(e->Name), 42, '.'};
        // The right answers are typed as they are, which is why each record must reach full points
        // below.
        const common::TNamedTexts typed = daftar::Replay(daftar::MomentOf(code)).Expected;
        common::journal::AppendRecord({folder, std::nullopt, hand.Machine},
                                      daftar::JudgePaper(code, typed, hand).Record);
    }
    const auto journal = common::journal::ReadResultsFolders({folder});
    QVERIFY(journal.Skipped.empty());
    QCOMPARE(journal.Records.size(), common::Exercises().size());
    for (const auto& loaded : journal.Records) {
        const TCheckRecord& r = loaded.Record;
        QCOMPARE(r.Source, std::string(common::journal::kFromPaper));
        QCOMPARE(r.Class, hand.Class);
        const daftar::TExamined examined = daftar::Examine(r);
        // The message may be worked out even when the check passes, and Differences can be empty
        // then, so its first entry is read only for a flagged record.
        QVERIFY2(!examined.Flagged(), examined.Flagged() ? examined.Differences[0].c_str() : "");
        // A record that was not rebuilt could also come out without a flag, so the rebuilding is
        // checked by itself.
        QVERIFY(examined.Replayed);
        // The exercise is found by the record's own program, so the order in which the journal
        // returns the records does not matter.
        QCOMPARE(r.Score, common::FindExercise(r.Program)->MostPoints());
    }
}

// Nothing here opens a window, so the test runs without a display.
QTEST_GUILESS_MAIN(TPaperEntryTest)
#include "tst_paperentry.moc"
