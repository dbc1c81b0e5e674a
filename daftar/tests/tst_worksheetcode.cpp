// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QtTest>
#include <set>

#include "exercise.h"
#include "randsource.h"
#include "worksheetcode.h"
#include "worksheetset.h"

using common::TExercise;
using daftar::TWorksheetCode;

Q_DECLARE_METATYPE(TWorksheetCode)
Q_DECLARE_METATYPE(const TExercise*)

namespace {

std::string Name(const TExercise* e)
{
    return std::string(e->Name);
}

// The ten digits and 22 letters, without I, L, O and U: 32 symbols, or five bits apiece.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Seeds at both ends of the range and between.
const std::uint64_t kSeeds[] = {0, 1, 31, 32, 0x2AAAAAAAAu, daftar::kSeedCount - 1};

} // namespace

class TWorksheetCodeTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void everyMistypeCaught_data();
    void everyMistypeCaught();
    void readAsTyped_data();
    void readAsTyped();
    void notACode_data();
    void notACode();
    void moment_data();
    void moment();
    void drawsAreOneRun_data();
    void drawsAreOneRun();
    void worksheetVariants_data();
    void worksheetVariants();
};

void TWorksheetCodeTest::roundTrip_data()
{
    QTest::addColumn<TWorksheetCode>("code");
    for (const TExercise* e : common::Exercises())
        for (std::uint64_t seed : kSeeds)
            for (char sep : {'.', ','})
                QTest::addRow("%s %llx %c", e->Name.data(), static_cast<unsigned long long>(seed),
                              sep)
                    << TWorksheetCode{Name(e), seed, sep};
}

void TWorksheetCodeTest::roundTrip()
{
    QFETCH(TWorksheetCode, code);
    const std::string text = daftar::CodeText(code);
    // The program's letter, then four and four of Crockford's symbols.
    static const QRegularExpression shape(
        QStringLiteral("^[A-Z]-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"));
    QVERIFY2(shape.match(QString::fromStdString(text)).hasMatch(), text.c_str());
    QCOMPARE(text[0], common::FindExercise(code.Program)->WorksheetLetter);
    const auto read = daftar::ReadCode(text);
    QVERIFY2(read, text.c_str());
    QVERIFY(*read == code);
}

void TWorksheetCodeTest::everyMistypeCaught_data()
{
    QTest::addColumn<TWorksheetCode>("code");
    for (const TExercise* e : common::Exercises())
        QTest::newRow(e->Name.data()) << TWorksheetCode{Name(e), 0x123456789u, ','};
    QTest::newRow("seed 0") << TWorksheetCode{Name(common::Exercises().back()), 0, '.'};
}

// Every other symbol in every place, every other program's letter, and
// every two unequal characters swapped, next to each other or not.
void TWorksheetCodeTest::everyMistypeCaught()
{
    QFETCH(TWorksheetCode, code);
    const std::string text = daftar::CodeText(code);
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Hyphens carry no information: readAsTyped() shows that a code reads the same without
        // them.
        if (text[at] == '-') continue;
        // Nine places with 31 other symbols give 279 mistypes a code. At the first place these
        // include the other programs' letters, so the check has to cover the letter too.
        for (char other : kAlphabet) {
            if (other == text[at]) continue;
            std::string typed = text;
            typed[at] = other;
            QVERIFY2(!daftar::ReadCode(typed), typed.c_str());
        }
        // Starting after the first place tries each pair once. Equal characters are skipped
        // because swapping them leaves a valid code.
        for (std::size_t with = at + 1; with < text.size(); ++with) {
            if (text[with] == '-' || text[with] == text[at]) continue;
            std::string typed = text;
            std::swap(typed[at], typed[with]);
            QVERIFY2(!daftar::ReadCode(typed), typed.c_str());
        }
    }
}

void TWorksheetCodeTest::readAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("printed");
    // A code whose symbols hold 0 and 1 (1000-0001 and the check), so
    // look-alike letters can stand for them.
    const TWorksheetCode zeros{Name(common::Exercises().front()), std::uint64_t{1} << 29, ','};
    const QString printed = QString::fromStdString(daftar::CodeText(zeros));
    QVERIFY(printed.contains('0') && printed.contains('1'));
    QString lower = printed.toLower(), o = printed, i = printed, l = printed;
    o.replace('0', 'O');
    i.replace('1', 'I');
    l.replace('1', 'l');
    QTest::newRow("as printed") << printed << printed;
    QTest::newRow("lower case") << lower << printed;
    QTest::newRow("no hyphens") << QString(printed).remove('-') << printed;
    QTest::newRow("blanks for hyphens") << QString(printed).replace('-', ' ') << printed;
    QTest::newRow("O for 0") << o << printed;
    QTest::newRow("I for 1") << i << printed;
    QTest::newRow("l for 1") << l << printed;
}

// Printing the code again shows that each spelling leads to the same code, not merely to some
// readable one.
void TWorksheetCodeTest::readAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, printed);
    const auto read = daftar::ReadCode(typed.toStdString());
    QVERIFY(read);
    QCOMPARE(QString::fromStdString(daftar::CodeText(*read)), printed);
}

void TWorksheetCodeTest::notACode_data()
{
    QTest::addColumn<QString>("typed");
    const QString good =
        QString::fromStdString(daftar::CodeText({Name(common::Exercises().front()), 12345, '.'}));
    QTest::newRow("empty") << QString();
    QTest::newRow("a symbol short") << good.chopped(1);
    QTest::newRow("a symbol more") << good + "0";
    QTest::newRow("U, no symbol of Crockford's") << QString(good).replace(2, 1, 'U');
    // The first letter of the alphabet no program has.
    std::string letters;
    for (const TExercise* e : common::Exercises()) letters += e->WorksheetLetter;
    const char none = *std::find_if(kAlphabet.begin() + 10, kAlphabet.end(),
                                    [&](char c) { return letters.find(c) == std::string::npos; });
    QTest::newRow("a letter of no program") << QString(good).replace(0, 1, QChar(none));
    QTest::newRow("a digit for the letter") << QString(good).replace(0, 1, '5');
    // A program's letter in the Cyrillic look-alike a Tajik keyboard types.
    const QString latin = QStringLiteral("ABCEHKMOPTX"), cyrillic = QStringLiteral("АВСЕНКМОРТХ");
    for (const TExercise* e : common::Exercises()) {
        const qsizetype at = latin.indexOf(QChar(e->WorksheetLetter));
        if (at < 0) continue;
        const QString code = QString::fromStdString(daftar::CodeText({Name(e), 12345, '.'}));
        QTest::addRow("Cyrillic %c", e->WorksheetLetter) << cyrillic[at] + code.mid(1);
    }
}

void TWorksheetCodeTest::notACode()
{
    QFETCH(QString, typed);
    QVERIFY(!daftar::ReadCode(typed.toStdString()));
}

void TWorksheetCodeTest::moment_data()
{
    QTest::addColumn<const TExercise*>("exercise");
    for (const TExercise* e : common::Exercises()) QTest::newRow(e->Name.data()) << e;
}

// A code's moment is one the window can meet, written alike in the clock
// reading and in the time shown; every seed gives its own.
void TWorksheetCodeTest::moment()
{
    QFETCH(const TExercise*, exercise);
    const QString program = QString::fromStdString(Name(exercise));
    std::set<std::string> nows;
    std::set<std::uint32_t> ticks;
    for (std::uint64_t seed = 1000; seed < 1200; ++seed) {
        const TWorksheetCode code{program.toStdString(), seed, seed % 2 ? ',' : '.'};
        const auto r = daftar::MomentOf(code);
        QCOMPARE(QString::fromStdString(r.Program), program);
        QCOMPARE(r.Separator, code.Separator);
        const auto& c = r.Clock;
        QVERIFY(c.Year >= 2000 && c.Year <= 2099);
        const QDate date(c.Year, c.Month, c.Day);
        QVERIFY(date.isValid());
        QVERIFY(c.Hour < 24 && c.Min < 60 && c.Sec < 60 && c.MSec < 1000);
        const QDateTime now =
            QDateTime::fromString(QString::fromStdString(r.Now), Qt::ISODateWithMs);
        QVERIFY2(now.isValid(), r.Now.c_str());
        QCOMPARE(now.date(), date);
        QCOMPARE(now.time(), QTime(c.Hour, c.Min, c.Sec, c.MSec));
        // A program that reads no tick reads the time to the second.
        if (!exercise->ReadsTick) QCOMPARE(c.Tick + c.MSec, 0u);
        QCOMPARE(r.Draws.size(), std::size_t(exercise->Draws));
        nows.insert(r.Now);
        ticks.insert(c.Tick);
        const auto again = daftar::MomentOf(code);
        QCOMPARE(again.Now, r.Now);
        QCOMPARE(again.Clock.Tick, c.Tick);
        QVERIFY(again.Draws == r.Draws);
    }
    QCOMPARE(nows.size(), 200u);
    QCOMPARE(ticks.size(), exercise->ReadsTick ? 200u : 1u);
}

void TWorksheetCodeTest::drawsAreOneRun_data()
{
    QTest::addColumn<const TExercise*>("exercise");
    for (const TExercise* e : common::Exercises())
        if (e->Draws > 1) QTest::newRow(e->Name.data()) << e;
}

// A program's draws are so many in a row of the C runtime's generator, as a
// window meets them: from one of the states whose bits 16 to 30 are the
// first draw (bit 31 never reaches a draw).
void TWorksheetCodeTest::drawsAreOneRun()
{
    QFETCH(const TExercise*, exercise);
    for (std::uint64_t seed : kSeeds) {
        const std::vector<int> draws = daftar::MomentOf({Name(exercise), seed, '.'}).Draws;
        int runs = 0;
        for (std::uint32_t low = 0; low < 0x10000u; ++low) {
            const std::uint32_t state = std::uint32_t(draws[0]) << 16 | low;
            common::TPlatformRand rand(state);
            bool same = true;
            for (std::size_t i = 1; i < draws.size() && same; ++i) same = rand.Draw() == draws[i];
            runs += same;
        }
        QCOMPARE(runs, 1);
    }
}

void TWorksheetCodeTest::worksheetVariants_data()
{
    // The same rows, one a program, in a column that worksheetVariants() also fetches as
    // "program".
    moment_data();
}

// A worksheet's variants differ one from another (even a program whose
// windows in a class meet few moments), and each printed code, read back,
// rebuilds its own.
void TWorksheetCodeTest::worksheetVariants()
{
    QFETCH(const TExercise*, exercise);
    const auto variants = daftar::WorksheetVariants(Name(exercise), 200, 99, ',');
    QCOMPARE(variants.size(), 200u);
    std::set<std::vector<std::pair<std::string, std::string>>> shown;
    for (const auto& v : variants) {
        shown.insert(v.Replayed.Shown);
        const auto code = daftar::ReadCode(daftar::CodeText(v.Code));
        QVERIFY(code && *code == v.Code);
        const auto again = daftar::Replay(daftar::MomentOf(*code));
        QVERIFY(again.Shown == v.Replayed.Shown);
        QVERIFY(again.Expected == v.Replayed.Expected);
    }
    QCOMPARE(shown.size(), 200u);
}

QTEST_APPLESS_MAIN(TWorksheetCodeTest)
#include "tst_worksheetcode.moc"
