// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "exercise.h"
#include "register.h"

using namespace daftar;
using common::journal::TClassList;

namespace {

using TEntries = std::vector<TRegisterEntry>;
using TLists = std::vector<TClassList>;

// The programs by place in the table: no test names one.
std::string P(std::size_t at)
{
    // The number wraps round the table, so any value gives a program. Tests that use 0 and 1 as
    // two different programs need at least two exercises in it.
    const auto all = common::Exercises();
    return std::string(all[at % all.size()]->Name);
}

// Each sign is a bit of its own, so one int can carry several, joined with |.
enum TSign { sNone = 0, sFlagged = 1, sCannot = 2, sPaper = 4 };

// A check of class "5А" in December 2026: its day ("14" for the 14th), time,
// program and mark on the scale.
TRegisterEntry E(const std::string& pupil, const std::string& day, const std::string& time,
                 std::size_t program, std::optional<int> mark, int signs = sNone, int scale = 5)
{
    TRegisterEntry e;
    e.Class = "5А";
    e.Pupil = pupil;
    e.Program = P(program);
    // The day needs two digits to make an ISO date: "04", not "4".
    e.Day = "2026-12-" + day;
    e.Time = time;
    // A check that cannot be checked has no mark, whatever the caller passed: a 5 given with
    // sCannot becomes an empty mark.
    e.MarkNumber = signs & sCannot ? std::nullopt : mark;
    e.Scale = scale;
    e.Flagged = signs & sFlagged;
    e.CannotCheck = signs & sCannot;
    e.Paper = signs & sPaper;
    return e;
}

// A pupil's row as "name|cell|...|checks|mean|last", "~" after a name off the list.
QStringList Rows(const TRegister& r)
{
    QStringList rows;
    for (const TRegisterPupil& p : r.Pupils) {
        QStringList cells{QString::fromStdString(p.Name) + (p.OnList ? "" : "~")};
        // One cell for each column of the register, in its order, so the expected texts have as
        // many cells as there are days or programs across.
        for (const TRegisterCell& c : p.Cells) cells << QString::fromStdString(CellText(r, c));
        // A pupil without a mean or a last check gives empty text there, which is why some
        // expected rows end in "||". Last is an index into the register's own Entries, not into
        // the list the test passed in.
        cells << QString::number(p.Checks)
              << (p.Mean ? QString::fromStdString(MeanText(*p.Mean)) : QString())
              << (p.Last ? QString::fromStdString(MarkText(r, r.Entries[*p.Last])) : QString());
        rows << cells.join('|');
    }
    return rows;
}

// The class, the first and last day, and what stands across. Tests that need another layout change
// a copy.
const TRegisterQuery kDecember{"5А", "2026-12-01", "2026-12-31", TAcross::Days};

} // namespace

// Tests the register as plain data: entries and class lists go into MakeRegister() and its result
// is compared as text. No state is kept between tests.
class TRegisterTest : public QObject {
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void notDone();
    void shares();
    void period_data();
    void period();
    void classes();
};

// Each row gives the checks, the class lists, what stands across, and the expected text of Rows().
// In the first one the 14th shows 3, the mark of 11:00, while the mean takes 5 and 3 from the 14th
// and 4 from the 15th: 12 / 3 = 4,0. The earlier 2 is replaced by the 5 of the same program, yet
// still adds to the 4 checks.
void TRegisterTest::cells_data()
{
    QTest::addColumn<TEntries>("entries");
    QTest::addColumn<TLists>("lists");
    // The enum travels as an int and is cast back in cells().
    QTest::addColumn<int>("across");
    QTest::addColumn<QStringList>("rows");
    const TLists none;
    const auto days = int(TAcross::Days), programs = int(TAcross::Programs);

    // The day's last check shows; the mean takes each program's last of the day.
    QTest::newRow("several checks on a day")
        << TEntries{E("Алиев", "14", "10:00:00", 0, 2), E("Алиев", "14", "10:05:00", 0, 5),
                    E("Алиев", "14", "11:00:00", 1, 3), E("Алиев", "15", "09:00:00", 0, 4)}
        << none << days << QStringList{"Алиев|3|4|4|4,0|4"};
    // The 11:00 check is passed first but is still the day's last, so the cell and the last mark
    // are 3. The mean is (3 + 5) / 2 = 4,0, the two being different programs.
    QTest::newRow("time order, not the order read")
        << TEntries{E("Алиев", "14", "11:00:00", 1, 3), E("Алиев", "14", "10:00:00", 0, 5)} << none
        << days << QStringList{"Алиев|3|2|4,0|3"};
    // The brackets set the flagged mark apart. It is among the 2 checks, but the mean is 3,0 from
    // the other alone; with it the mean would be 4,0.
    QTest::newRow("flagged shown, not counted")
        << TEntries{E("Алиев", "14", "10:00:00", 0, 5, sFlagged),
                    E("Алиев", "15", "10:00:00", 0, 3)}
        << none << days << QStringList{"Алиев|(5)|3|2|3,0|3"};
    // A record edited after a right check does not let the earlier check count.
    QTest::newRow("flagged last of the day: nothing counts that day")
        << TEntries{E("Алиев", "14", "10:00:00", 0, 4),
                    E("Алиев", "14", "10:30:00", 0, 5, sFlagged)}
        << none << days << QStringList{"Алиев|(5)|2||(5)"};
    // The check counts as done, but with no mark there is no mean.
    QTest::newRow("cannot check") << TEntries{E("Алиев", "14", "10:00:00", 0, 5, sCannot)} << none
                                  << days << QStringList{"Алиев|(?)|1||(?)"};
    // The star belongs to the check, not to the pupil: the last mark, from the 15th, has none. The
    // worksheet's 4 enters the mean, (4 + 5) / 2 = 4,5.
    QTest::newRow("worksheet counted, marked")
        << TEntries{E("Алиев", "14", "10:00:00", 0, 4, sPaper), E("Алиев", "15", "10:00:00", 0, 5)}
        << none << days << QStringList{"Алиев|4*|5|2|4,5|5"};
    // The scale most marks are on is the register's; the others show theirs.
    QTest::newRow("another scale not counted")
        << TEntries{E("Алиев", "14", "10:00:00", 0, 8, sNone, 10),
                    E("Алиев", "15", "10:00:00", 0, 4, sNone, 5),
                    E("Бобоев", "14", "10:00:00", 0, 7, sNone, 10)}
        << none << days << QStringList{"Алиев|8|4/5|2|8,0|4/5", "Бобоев|7|–|1|7,0|7"};
    // All marks are on the ten-point scale, so it is the register's and no mark shows its scale:
    // (10 + 7) / 2 = 8,5.
    QTest::newRow("ten-point means") << TEntries{E("Алиев", "14", "10:00:00", 0, 10, sNone, 10),
                                                 E("Алиев", "15", "10:00:00", 0, 7, sNone, 10)}
                                     << none << days << QStringList{"Алиев|10|7|2|8,5|7"};
    // The list's order, then the others of the records, marked.
    QTest::newRow("list first, then pupils off the list")
        << TEntries{E("Юсуфов", "14", "10:00:00", 0, 5), E("Алиев", "14", "10:00:00", 0, 4),
                    E("Бобоев", "14", "10:01:00", 0, 3)}
        << TLists{{"5А", {"Раҳимова", "Алиев"}}} << days
        << QStringList{"Раҳимова|–|0||", "Алиев|4|1|4,0|4", "Бобоев~|3|1|3,0|3",
                       "Юсуфов~|5|1|5,0|5"};
    // The other class's pupil gets no row, and Алиев gets no "~": with no list for 5А there is
    // nothing for him to be off.
    QTest::newRow("another class's list is not this one's")
        << TEntries{E("Алиев", "14", "10:00:00", 0, 4)} << TLists{{"5Б", {"Раҳимова"}}} << days
        << QStringList{"Алиев|4|1|4,0|4"};
    // Without a list the names are put in order, though Бобоев's check is passed first. The
    // columns are the days on which anyone in the class made a check, so each of the two has a
    // dash on the other's day.
    QTest::newRow("no list: the pupils of the records")
        << TEntries{E("Бобоев", "14", "10:00:00", 0, 5), E("Алиев", "15", "10:00:00", 0, 4)} << none
        << days << QStringList{"Алиев|–|4|1|4,0|4", "Бобоев|5|–|1|5,0|5"};
    // Only the class and the period asked for.
    TRegisterEntry other = E("Бобоев", "14", "10:00:00", 0, 2), before = other, after = other;
    // Each copy differs in one thing only, the class or a day just outside the period, so a filter
    // that fails would show as a row for Бобоев.
    other.Class = "5Б";
    before.Day = "2026-11-30";
    after.Day = "2027-01-01";
    QTest::newRow("other classes and days left out")
        << TEntries{other, before, after, E("Алиев", "14", "10:00:00", 0, 4)} << none << days
        << QStringList{"Алиев|4|1|4,0|4"};
    // Program 0 comes first though program 1 was done earlier, and its cell shows the 5 of the
    // 16th over the 2 of the 15th. The mean still goes by day and program, not by the cells shown:
    // (3 + 2 + 5) / 3 = 3,3, where the two cells alone would give 4,0.
    QTest::newRow("programs across: the period's last of each")
        << TEntries{E("Алиев", "14", "10:00:00", 1, 3), E("Алиев", "15", "10:00:00", 0, 2),
                    E("Алиев", "16", "10:00:00", 0, 5), E("Бобоев", "16", "10:00:00", 0, 4)}
        << none << programs << QStringList{"Алиев|5|3|3|3,3|5", "Бобоев|4|–|1|4,0|4"};
}

void TRegisterTest::cells()
{
    QFETCH(TEntries, entries);
    QFETCH(TLists, lists);
    QFETCH(int, across);
    QFETCH(QStringList, rows);
    TRegisterQuery query = kDecember;
    query.Across = TAcross(across);
    QCOMPARE(Rows(MakeRegister(entries, lists, query)), rows);
}

// Who did not do what the class did: by day and program, and in the cells.
void TRegisterTest::notDone()
{
    // Ғафуров is on the list but has no checks; only the list makes him known, both as a row of
    // dashes and among those who missed a program.
    const TEntries entries{E("Алиев", "14", "10:00:00", 0, 5), E("Бобоев", "15", "10:00:00", 0, 4),
                           E("Бобоев", "15", "10:10:00", 1, 3), E("Алиев", "15", "10:00:00", 1, 5)};
    const TRegister r = MakeRegister(entries, {{"5А", {"Алиев", "Бобоев", "Ғафуров"}}}, kDecember);
    QCOMPARE(Rows(r), (QStringList{"Алиев|5|5|2|5,0|5", "Бобоев|–|3|2|3,5|3", "Ғафуров|–|–|0||"}));
    std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> missed;
    // Turned into tuples, which compare whole and in order, so the order of the days and programs
    // is tested as well.
    for (const TNotDone& n : r.NotDone) missed.emplace_back(n.Day, n.Program, n.Pupils);
    // A program is expected of the class on a day when at least one pupil did it. On the 14th only
    // Алиев did P(0), so the other two miss it, and P(1) is not listed as nobody did it. On the
    // 15th Бобоев alone did P(0), and both did P(1), which leaves Ғафуров.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> expected{
        {"2026-12-14", P(0), {"Бобоев", "Ғафуров"}},
        {"2026-12-15", P(0), {"Алиев", "Ғафуров"}},
        {"2026-12-15", P(1), {"Ғафуров"}}};
    QCOMPARE(missed, expected);
    // A cell with a mark still says what else of the day is missing.
    QCOMPARE(r.Pupils[0].Cells[1].NotDone, std::vector<std::string>{P(0)});
}

// Each box's share right, over the checks that follow from their answers.
void TRegisterTest::shares()
{
    const common::TExercise& ex = *common::Exercises()[0];
    const std::size_t boxes = ex.AnswerBoxes.size();
    // All the checks made here have the same pupil, program, day and time. The shares count each
    // of them, unlike the mean, which takes only the last.
    auto with = [&](std::vector<common::TAnswerVerdict> v, int signs) {
        TRegisterEntry e = E("Алиев", "14", "10:00:00", 0, 4, signs);
        e.Verdicts = std::move(v);
        return e;
    };
    std::vector<common::TAnswerVerdict> right(boxes, common::avRight),
        wrong(boxes, common::avWrong), first = wrong;
    // Right in the first box and wrong in the rest, which makes the first box's count differ from
    // the others'.
    first[0] = common::avRight;
    // Of the six checks the flagged one and the one that cannot be checked are left out. The last
    // has a single verdict, so it says nothing of the boxes after the first.
    const TRegister r =
        MakeRegister({with(right, sNone), with(wrong, sNone), with(first, sNone),
                      with(right, sFlagged), with(right, sCannot), with({common::avNone}, sNone)},
                     {}, kDecember);
    QCOMPARE(r.Shares.size(), boxes);
    for (std::size_t b = 0; b < boxes; ++b) {
        QCOMPARE(r.Shares[b].Word, std::string(common::WordOf(ex, ex.AnswerBoxes[b])));
        // The check that judged the first box alone, and left it unjudged, counts there only.
        QCOMPARE(r.Shares[b].Judged, b == 0 ? 4 : 3);
        // The first box is right in two checks, the all-right one and the one right there only;
        // the other boxes are right in the first of these alone. The avNone verdict adds to Judged
        // but not to Right.
        QCOMPARE(r.Shares[b].Right, b == 0 ? 2 : 1);
    }
}

// The rows stand at the edges, where a period is easily a day or a year off. The expected first
// and last day both belong to the period.
void TRegisterTest::period_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    const auto week = int(TPeriodKind::Week), month = int(TPeriodKind::Month),
               year = int(TPeriodKind::SchoolYear);
    QTest::newRow("week of a Wednesday") << week << "2026-12-16"
                                         << "2026-12-14"
                                         << "2026-12-20";
    QTest::newRow("week of a Monday") << week << "2026-12-14"
                                      << "2026-12-14"
                                      << "2026-12-20";
    // Sunday closes the week begun on the Monday before; it does not open the next one.
    QTest::newRow("week of a Sunday") << week << "2026-12-20"
                                      << "2026-12-14"
                                      << "2026-12-20";
    // The week stays whole across the new year, so its first day lies in the year before.
    QTest::newRow("week over the new year") << week << "2027-01-01"
                                            << "2026-12-28"
                                            << "2027-01-03";
    QTest::newRow("February of a leap year") << month << "2028-02-10"
                                             << "2028-02-01"
                                             << "2028-02-29";
    // The school year runs from 1 September to 31 August, so a day in January belongs to the one
    // begun the autumn before.
    QTest::newRow("school year in winter") << year << "2027-01-04"
                                           << "2026-09-01"
                                           << "2027-08-31";
    QTest::newRow("school year's last day") << year << "2027-08-31"
                                            << "2026-09-01"
                                            << "2027-08-31";
    // One day after the row above, and already the next school year.
    QTest::newRow("school year's first day") << year << "2027-09-01"
                                             << "2027-09-01"
                                             << "2028-08-31";
}

void TRegisterTest::period()
{
    QFETCH(int, kind);
    QFETCH(QString, day);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // Both ends come back as ISO text, the same form as an entry's Day.
    const auto [from, to] = PeriodOf(TPeriodKind(kind), day.toStdString());
    QCOMPARE(QString::fromStdString(from), first);
    QCOMPARE(QString::fromStdString(to), last);
}

// The classes to choose: the lists' and the records', as people count them;
// the checks of no class last.
void TRegisterTest::classes()
{
    TRegisterEntry none = E("Алиев", "14", "10:00:00", 0, 4), ten = none;
    none.Class = "";
    ten.Class = "10 «А»";
    // "5А" is both in a list and in a record, yet comes once. Plain text order would put "10 «А»"
    // before "5А" and the empty name first; here the numbers are compared as numbers and the empty
    // name goes last.
    QCOMPARE(RegisterClasses({none, ten, E("Алиев", "14", "10:00:00", 0, 4)},
                             {{"9 «Б»", {}}, {"5А", {}}}),
             (std::vector<std::string>{"5А", "9 «Б»", "10 «А»", ""}));
}

// Runs with a QCoreApplication only, so no widget can be made in these tests.
QTEST_GUILESS_MAIN(TRegisterTest)
#include "tst_register.moc"
