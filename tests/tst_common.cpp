// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <climits>
#include <filesystem>
#include <system_error>

#include "clockdraw.h"
#include "errorboxtext.h"
#include "exceptions.h"
#include "fakeplatform.h"
#include "guard.h"
#include "mark.h"
#include "numtext.h"
#include "randsource.h"
#include "wrap32.h"

// Lets a test table hold a callable in a column, as recordFailureInWords_data does. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(std::function<void()>)

using namespace common;

namespace {

// A literal's text, NULs included.
template <std::size_t N> std::string Bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 drops that one and keeps those inside. "1\0 +
    // 2" is an array of 7 and gives 6 characters; built from the bare pointer, the string would
    // stop after "1".
    return std::string(text, N - 1);
}
template <std::size_t N> QString Text(const char (&text)[N])
{
    return QString::fromStdString(Bytes(text));
}

} // namespace

// Most slots come in pairs: the _data slot fills a table and its partner runs once for each row,
// fetching the columns by name and type. A renamed or retyped column therefore has to change in
// both.
class TestCommon : public QObject {
    Q_OBJECT

private slots:
    void wrappingArithmetic_data();
    void wrappingArithmetic();
    void singlePrecisionArgument();
    void platformRandSequence();
    void clockDrawFold_data();
    void clockDrawFold();
    void numberText_data();
    void numberText();
    void readNumberAccepts_data();
    void readNumberAccepts();
    void readNumberRejects_data();
    void readNumberRejects();
    void readExtended_data();
    void readExtended();
    void numberTextReadsBack_data();
    void numberTextReadsBack();
    void strToInt_data();
    void strToInt();
    void repairDecimalMark_data();
    void repairDecimalMark();
    void markTable_data();
    void markTable();
    void guardShowsErrorsAndKeepsEarlierWork();
    void recordFailureInWords_data();
    void recordFailureInWords();
    void errorBoxText_data();
    void errorBoxText();
    void timeFormatWithoutZone_data();
    void timeFormatWithoutZone();
    void localeTexts_data();
    void localeTexts();
};

void TestCommon::wrappingArithmetic_data()
{
    // The columns are 64 bits wide so that a result which failed to wrap would not be cut down to
    // the expected one on its way into the table.
    QTest::addColumn<qint64>("result");
    QTest::addColumn<qint64>("expected");
    const TInt32 tick = TInt32::FromBits(0x80000005u); // 2^31 + 5 ms of uptime
    QTest::newRow("tick above 2^31 reads negative") << qint64(tick.Value()) << qint64(-2147483643);
    QTest::newRow("month + tick wraps")
        << qint64((TInt32(3) + tick).Value()) << qint64(-2147483640);
    QTest::newRow("sum past 2^31-1")
        << qint64((TInt32(INT_MAX) + TInt32(1)).Value()) << qint64(INT_MIN);
    QTest::newRow("difference below -2^31")
        << qint64((TInt32(INT_MIN) - TInt32(1)).Value()) << qint64(INT_MAX);
    // 100000 × 100000 is 10000000000; less 2 × 2^32 = 8589934592 it leaves 1410065408, which is
    // below 2^31 and so stays positive.
    QTest::newRow("product keeps low 32 bits")
        << qint64((TInt32(100000) * TInt32(100000)).Value()) << qint64(1410065408);
    QTest::newRow("div truncates toward zero") << qint64(Div(-7, 2).Value()) << qint64(-3);
    // In plain C++ a division by zero is undefined, and so is -2^31 / -1, whose result 2^31 does
    // not fit in 32 bits. Div gives both a fixed answer.
    QTest::newRow("div by zero is 0") << qint64(Div(2024, 0).Value()) << qint64(0);
    QTest::newRow("-2^31 div -1 wraps") << qint64(Div(INT_MIN, -1).Value()) << qint64(INT_MIN);
    QTest::newRow("abs") << qint64(Abs(-5).Value()) << qint64(5);
    QTest::newRow("abs of -2^31 wraps") << qint64(Abs(INT_MIN).Value()) << qint64(INT_MIN);
}

void TestCommon::wrappingArithmetic()
{
    QFETCH(qint64, result);
    QFETCH(qint64, expected);
    QCOMPARE(result, expected);
}

void TestCommon::singlePrecisionArgument()
{
    // Above 2^24 neighbouring integers round to the same float: ties go to even.
    QCOMPARE(TInt32(16777217).Single(), 16777216.0f);
    // 16777219 lies halfway between 16777218 and 16777220 and goes up, while 16777217 above went
    // down to 2^24. A conversion that simply cut off the last bit would pass the first check and
    // fail this one.
    QCOMPARE(TInt32(16777219).Single(), 16777220.0f);
    // Cos takes its argument through single precision, so both integers have the same cosine. The
    // next check shows that this differs from the cosine of the exact integer.
    QCOMPARE(Cos(TInt32(16777217)), Cos(TInt32(16777216)));
    QVERIFY(Cos(TInt32(16777217)) != std::cos(16777217.0));
}

// A freshly made source has to give exactly these numbers in this order. Each draw moves the state
// on, so an extra draw or another starting state would shift the whole sequence.
void TestCommon::platformRandSequence()
{
    TPlatformRand rand;
    const int expected[] = {130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126, 9004};
    for (int draw : expected) QCOMPARE(rand.Draw(), draw);
}

// The draw is the sum, narrowed to single, times 1000 plus the addend, taken without its sign and
// divided by 2.3 while it is above 1024. For 6000 that gives 2608.7, 1134.2 and then 493.1, where
// it stops.
void TestCommon::clockDrawFold_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("addend");
    QTest::addColumn<double>("expected");
    QTest::newRow("equal to the limit stays") << 0.0 << 1024.0 << 1024.0;
    QTest::newRow("just above is divided once") << 0.0 << 1024.5 << 1024.5 / 2.3;
    QTest::newRow("divided until not above") << 0.0 << 6000.0 << 6000.0 / 2.3 / 2.3 / 2.3;
    QTest::newRow("negative sum taken absolute") << -1.0 << 0.0 << 1000.0;
    // 0.1 as a single is about 0.10000000149. The difference is far above the tolerance QCOMPARE
    // allows for doubles, so leaving out the narrowing would fail this row.
    QTest::newRow("sum narrowed to single") << 0.1 << 0.0 << double(0.1f) * 1000;
}

void TestCommon::clockDrawFold()
{
    QFETCH(double, sum);
    QFETCH(double, addend);
    QFETCH(double, expected);
    // The braces hold, in order, the factor 1000, the addend, the limit 1024 and the divisor 2.3.
    QCOMPARE(ClockDraw(sum, {1000, addend, 1024, 2.3}), expected);
}

// The text carries at most 15 significant digits, without trailing zeros. Values with up to 15
// digits before the separator are written in fixed form; from 1E15 up, and already at 1E-5 on the
// small side, an exponent is used.
void TestCommon::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 27.8 << '.' << "27.8";
    QTest::newRow("comma") << 27.8 << ',' << "27,8";
    QTest::newRow("two decimals") << 1734.72 << '.' << "1734.72";
    QTest::newRow("product noise dropped") << 1734.72 * 2.7 << '.' << "4683.744";
    QTest::newRow("below one") << 0.54 << '.' << "0.54";
    QTest::newRow("whole") << 17934.0 << '.' << "17934";
    QTest::newRow("whole with comma") << 2700.0 << ',' << "2700";
    QTest::newRow("zero") << 0.0 << '.' << "0";
    QTest::newRow("negative zero") << -0.0 << '.' << "0";
    QTest::newRow("negative") << -2.5 << ',' << "-2,5";
    // The sum is stored as 0.30000000000000004; at 15 digits the tail is gone and the zeros left
    // behind are dropped.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << '.' << "0.3";
    QTest::newRow("0.0001 stays fixed") << 0.0001 << '.' << "0.0001";
    QTest::newRow("0.00001 in exponent form") << 0.00001 << '.' << "1E-5";
    QTest::newRow("small with fraction") << 1.5e-7 << ',' << "1,5E-7";
    QTest::newRow("15 digits fixed") << 999999999999999.0 << '.' << "999999999999999";
    QTest::newRow("16 digits in exponent form") << 1e15 << '.' << "1E15";
    // The first 15 digits are 123456789012345 and the next is 6, so the last one goes up to 6.
    QTest::newRow("rounded to 15 digits") << 123456789012345678.0 << '.' << "1.23456789012346E17";
    QTest::newRow("rounding carries") << 0.99999999999999999 << '.' << "1";
    QTest::newRow("infinity") << qInf() << '.' << "INF";
}

void TestCommon::numberText()
{
    QFETCH(double, value);
    QFETCH(char, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(NumberText(value, separator)), text);
}

void TestCommon::readNumberAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "6.1" << '.' << 6.1;
    QTest::newRow("comma locale") << "6,1" << ',' << 6.1;
    QTest::newRow("blanks around") << "  3.3 " << '.' << 3.3;
    QTest::newRow("plus sign") << "+4.3" << '.' << 4.3;
    QTest::newRow("minus sign") << "-1" << '.' << -1.0;
    QTest::newRow("exponent") << "1e2" << '.' << 100.0;
    QTest::newRow("signed exponent") << "2,7E+3" << ',' << 2700.0;
    QTest::newRow("negative exponent") << "5e-1" << '.' << 0.5;
    // Digits may be missing on one side of the separator, but not on both: the separator alone is
    // among the rejected texts.
    QTest::newRow("trailing separator") << "5." << '.' << 5.0;
    QTest::newRow("leading separator") << ".5" << '.' << 0.5;
    QTest::newRow("leading zeros") << "0099" << '.' << 99.0;
    QTest::newRow("trailing zeros") << "2700,000" << ',' << 2700.0;
    // A number too small for a double becomes 0 without an error, whereas one too large, such as
    // 1e400, is rejected. QCOMPARE has no slack around zero, so the result must be exactly 0.
    QTest::newRow("underflow reads as zero") << "1e-400" << '.' << 0.0;
    // 400 ones alone are about 1.1e399, beyond the range of a double, yet with the exponent the
    // value is about 1.11. Digits and exponent have to be weighed together, not converted one
    // after the other.
    QTest::newRow("long digit run") << QString(400, '1') + "e-399" << '.' << 1.1111111111111111;
}

void TestCommon::readNumberAccepts()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(double, value);
    QCOMPARE(ReadNumber(text.toStdString(), separator), value);
}

void TestCommon::readNumberRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    // Each pair is the row's name and its text, and all are read with a point as separator, which
    // is why "6,1" fails. The huge exponent does not fit even a 64-bit integer, so it must not
    // wrap into a small one. "INF" is what NumberText writes for infinity, but it is not read
    // back.
    const char* rows[][2] = {
        {"empty", ""},
        {"blank", " "},
        {"letters", "abc"},
        {"two points", "1.2.3"},
        {"other separator", "6,1"},
        {"double sign", "--1"},
        {"sign alone", "+"},
        {"separator alone", "."},
        {"exponent without digits", "1e"},
        {"exponent alone", "e5"},
        {"inner blank", "0 5"},
        {"trailing letter", "6.1x"},
        {"tab", "\t5"},
        {"overflow", "1e400"},
        {"huge exponent", "1e99999999999999999999"},
        {"infinity word", "INF"},
        {"hex", "0x10"},
        {"Cyrillic", "пять"},
        {"full-width digit", "５"},
    };
    for (const auto& row : rows) QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << '.';
}

void TestCommon::readNumberRejects()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    try {
        ReadNumber(text.toStdString(), separator);
        QFAIL("no error");
    } catch (const EConvertError& e) {
        // The message quotes the text as it was typed, blanks included, so it is compared with the
        // untrimmed input.
        QCOMPARE(QString::fromStdString(e.Message()),
                 "'" + text + "' is not a valid floating point value");
    }
}

// An extended number has a 64-bit significand. The rows sit on or right beside the points where
// rounding changes direction, so a reader that goes through double, or looks at only the first
// digits, fails some of them.
void TestCommon::readExtended_data()
{
    // The value read: (-1)^negative × significand × 2^exponent, or no number.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<quint64>("significand");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("valid");
    // The top bit of a 64-bit significand, which normal numbers have set.
    constexpr quint64 kTop = quint64{1} << 63;
    // 65 + 2^-58 lies halfway between 65 and 65 + 2^-57, whose last bit is odd.
    const QString midpoint65 = "65.0000000000000000034694469519536141888238489627838134765625";
    QTest::newRow("midpoint above 65 goes to the even 65")
        << midpoint65 << false << quint64{65} << 0 << true;
    // 65 takes 7 bits, so shifted by 57 it fills the 64 bits exactly; the 1 added at the bottom is
    // one place, 2^-57.
    QTest::newRow("a digit past the midpoint goes up")
        << midpoint65 + "1" << false << (quint64{65} << 57 | 1) << -57 << true;
    QTest::newRow("a digit short of the midpoint stays")
        << "65.00000000000000000346944695195361418882384896278381347656249" << false << quint64{65}
        << 0 << true;
    // Above 2^64 neighbouring numbers are 2 apart, so 2^64 + 1 is a tie. The next row is a trace
    // larger and goes up to (2^63 + 1) × 2 = 2^64 + 2.
    QTest::newRow("2^64 + 1 goes to the even 2^64")
        << "18446744073709551617" << false << quint64{1} << 64 << true;
    QTest::newRow("past 2^64 + 1 in the 22nd fraction digit goes up")
        << "18446744073709551617.000000000000000000001" << false << (kTop | 1) << 1 << true;
    // 1/3 rounds up in its last place; 253 threes fall short of it by far less.
    QTest::newRow("255 characters")
        << "0." + QString(253, '3') << false << quint64{0xAAAAAAAAAAAAAAAB} << -65 << true;
    QTest::newRow("largest finite")
        << "1.18973149535723176502e4932" << false << ~quint64{0} << 16320 << true;
    QTest::newRow("below half a place past the largest rounds to it")
        << "1.189731495357231765053e4932" << false << ~quint64{0} << 16320 << true;
    // Rounding up would give 2^64 × 2^16320 = 2^16384, which is outside the range, so the text is
    // refused like any other overflow. The significand and exponent of this row are not compared.
    QTest::newRow("half a place past the largest is no number")
        << "1.18973149535723176506e4932" << false << quint64{0} << 0 << false;
    // Normal numbers end at 2^-16382; below, the places are 2^-16445 apart.
    QTest::newRow("smallest normal")
        << "3.3621031431120935063e-4932" << false << quint64{1} << -16382 << true;
    QTest::newRow("just below the smallest normal rounds up to it")
        << "3.3621031431120935062e-4932" << false << quint64{1} << -16382 << true;
    // One place more would be 2^63 × 2^-16445 = 2^-16382, the smallest normal number, so the two
    // ranges join without a gap.
    QTest::newRow("largest subnormal")
        << "3.362103143112093506e-4932" << false << kTop - 1 << -16445 << true;
    QTest::newRow("subnormal") << "1e-4940" << false << quint64{27433340514} << -16445 << true;
    QTest::newRow("negative subnormal")
        << "-1e-4940" << true << quint64{27433340514} << -16445 << true;
    QTest::newRow("smallest subnormal")
        << "3.6451995318824746025e-4951" << false << quint64{1} << -16445 << true;
    // Half of the smallest subnormal is about 1.8226e-4951: 1.83e-4951 lies above it and goes up,
    // 1.8e-4951 lies below it and becomes 0.
    QTest::newRow("above half the smallest subnormal")
        << "1.83e-4951" << false << quint64{1} << -16445 << true;
    QTest::newRow("below half the smallest subnormal is 0")
        << "1.8e-4951" << false << quint64{0} << 0 << true;
    QTest::newRow("far below is 0") << "1e-5000" << false << quint64{0} << 0 << true;
    QTest::newRow("negative zero") << "-0.000" << true << quint64{0} << 0 << true;
    QTest::newRow("comma separator, exponent") << "2,5E1" << false << quint64{25} << 0 << true;
}

void TestCommon::readExtended()
{
    QFETCH(QString, text);
    QFETCH(bool, negative);
    QFETCH(quint64, significand);
    QFETCH(int, exponent);
    QFETCH(bool, valid);
    // The table has no separator column; a comma in the text means that it is read with a comma.
    const char separator = text.contains(',') ? ',' : '.';
    try {
        const TExtended value = ReadExtended(text.toStdString(), separator);
        // A value returned for a row without a number fails here, before its filler columns are
        // compared.
        QVERIFY(valid);
        QCOMPARE(value, TExtended::FromParts(negative, significand, exponent));
        // The sign is checked by itself, so the "-0.000" row holds even where a comparison treats
        // the two zeros as equal.
        QCOMPARE(value.SignBit(), negative);
    } catch (const EConvertError& e) {
        QVERIFY2(!valid, e.Message().c_str());
        QCOMPARE(QString::fromStdString(e.Message()),
                 "'" + text + "' is not a valid floating point value");
    }
}

// None of the values needs more than 15 significant digits, the most NumberText writes, so nothing
// is lost on the way to text and back. Both forms, fixed and with an exponent, are covered.
void TestCommon::numberTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("tenths") << 6.1;
    QTest::newRow("thousandths") << 253.368;
    QTest::newRow("tiny") << 1.5e-7;
    QTest::newRow("huge") << 1.25e300;
    QTest::newRow("negative") << -17934.0;
}

void TestCommon::numberTextReadsBack()
{
    QFETCH(double, value);
    for (char sep : {'.', ','}) QCOMPARE(ReadNumber(NumberText(value, sep), sep), value);
}

void TestCommon::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "214418" << true << 214418;
    QTest::newRow("leading zeros") << "0099" << true << 99;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("signs") << "-5" << true << -5;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("largest") << "2147483647" << true << INT_MAX;
    // The smallest value has no positive counterpart in 32 bits: reading 2147483648 as an int
    // first and negating it afterwards would overflow.
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    QTest::newRow("one past largest") << "2147483648" << false << 0;
    QTest::newRow("one below smallest") << "-2147483649" << false << 0;
    // The value decides, not the length of the text: leading zeros may go on past the ten digits
    // an int can need.
    QTest::newRow("many digits") << "000000000000000000000000000001" << true << 1;
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks") << "  " << false << 0;
    // Blanks are not skipped here, unlike in ReadNumber, which accepts "  3.3 ".
    QTest::newRow("leading blank") << " 5" << false << 0;
    QTest::newRow("trailing letter") << "12x" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("decimal") << "5.0" << false << 0;
}

void TestCommon::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    try {
        QCOMPARE(StrToInt(text.toStdString()), value);
        // Invalid rows carry 0 as their value, so a text wrongly read as 0 would pass the
        // comparison above; this check catches it.
        QVERIFY(valid);
    } catch (const EConvertError& e) {
        QVERIFY(!valid);
        QCOMPARE(QString::fromStdString(e.Message()),
                 "'" + text + "' is not a valid integer value");
    }
}

// A text that already reads as a number with the given separator stays as it is. Otherwise its
// first comma or point is turned into the other one, and a text without either raises ERangeError.
void TestCommon::repairDecimalMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("repaired"); // empty: ERangeError
    QTest::newRow("comma to point") << "6,1" << '.' << "6.1";
    QTest::newRow("point to comma") << "6.1" << ',' << "6,1";
    QTest::newRow("number stays") << "2700" << '.' << "2700";
    QTest::newRow("blanks around stay") << " 6.1 " << '.' << " 6.1 ";
    // The first mark is swapped even if it already is the separator: "1.2.3" is no number, so its
    // first point becomes a comma.
    QTest::newRow("first point only") << "1.2.3" << '.' << "1,2.3";
    QTest::newRow("first comma only") << "1,2,3" << '.' << "1.2,3";
    // The comma is taken for a decimal mark, so the repaired text reads as 1.8 and not as 1800.
    QTest::newRow("thousands comma misread") << "1,800" << '.' << "1.800";
    // The repaired text is not checked again; "x.1" is returned although it still is no number, so
    // the caller has to read it and expect an error.
    QTest::newRow("letters with comma") << "x,1" << '.' << "x.1";
    QTest::newRow("letters") << "abc" << '.' << "";
    QTest::newRow("blanks") << "   " << '.' << "";
    QTest::newRow("double sign") << "--1" << '.' << "";
}

void TestCommon::repairDecimalMark()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(QString, repaired);
    try {
        QCOMPARE(QString::fromStdString(RepairDecimalMark(text.toStdString(), separator)),
                 repaired);
    } catch (const ERangeError& e) {
        QVERIFY(repaired.isEmpty());
        QCOMPARE(e.Message(), std::string("Range check error"));
    }
}

// The ten-point numbers fit 1 + 9 × score / 12 with the fraction dropped: 2 gives 2.5 and so 2, 11
// gives 9.25 and so 9. Scores outside 0 to 12 count as the nearest end, so 99 gives 10 and -4
// gives 1.
void TestCommon::markTable_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("tenPoint"); // its number on the 10-point scale
    QTest::newRow("0") << 0 << "2" << 1;
    QTest::newRow("2") << 2 << "2" << 2;
    QTest::newRow("3") << 3 << "3" << 3;
    QTest::newRow("11") << 11 << "4" << 9;
    QTest::newRow("12") << 12 << "5" << 10;
    QTest::newRow("above the top") << 99 << "5" << 10;
    QTest::newRow("below nothing") << -4 << "2" << 1;
}

// The mark's text and its number on either scale, from one scheme.
void TestCommon::markTable()
{
    // Each row starts with the lowest score that earns its mark: 11 is at least 6 but below 12, so
    // it earns "4". A score below the first row still gets that row's mark.
    static constexpr TMarkRow rows[] = {
        {0, "2", clRed}, {3, "3", clMaroon}, {6, "4", clBlue}, {12, "5", clGreen}};
    static constexpr TMarkScheme scheme{rows, 12, "", {"a", "b", "c", "d"}};
    QFETCH(int, score);
    QFETCH(QString, mark);
    QFETCH(int, tenPoint);
    QCOMPARE(QString::fromStdString(MarkFor(score, rows).Text), mark);
    QCOMPARE(MarkNumber(score, scheme, TMarkScale::Five), mark.toInt());
    QCOMPARE(MarkNumber(score, scheme, TMarkScale::Ten), tenPoint);
    // On the ten-point scale the text starts with the number, so only its first word is compared.
    QCOMPARE(
        QString::fromStdString(MarkFor(score, scheme, TMarkScale::Ten).Text).section(u' ', 0, 0),
        QString::number(tenPoint));
}

// An exception must not leave Guarded, or the later calls would not run. The counter goes up
// before each throw and keeps its value, so work done before an error is not undone.
void TestCommon::guardShowsErrorsAndKeepsEarlierWork()
{
    testing::TFakePlatform platform;
    int done = 0;
    Guarded(platform, "Prog", [&] {
        ++done;
        throw EConvertError::NotAnInteger("x");
    });
    Guarded(platform, "Prog", [&] {
        ++done;
        throw ERangeError();
    });
    Guarded(platform, "Prog", [&] {
        ++done;
        // An int is not derived from std::exception, so this reaches a handler that has no message
        // to work with; a box is still recorded for it.
        throw 42;
    });
    Guarded(platform, "Prog", [&] { ++done; });
    // A pasted NUL does not end the message.
    Guarded(platform, "Prog", [&] { throw EConvertError::NotANumber(Bytes("1\0 + 2")); });
    // The first four calls each count once and the fifth only throws. The fourth succeeds and
    // shows nothing, which leaves four boxes for five calls.
    QCOMPARE(done, 4);
    // Without a window that knows its boxes, the kind of text it could not read.
    QCOMPARE(platform.Errors, QStringList({"«x» адади бутун нест", "Амал иҷро нашуд: хатои барнома",
                                           "", Text("«1\0 + 2» адад нест")}));
    QCOMPARE(platform.Titles, QStringList({"Prog", "Prog", "Prog", "Prog"}));
}

void TestCommon::recordFailureInWords_data()
{
    using TThrow = std::function<void()>;
    QTest::addColumn<TThrow>("raise");
    QTest::addColumn<QString>("words");
    // std::system_error derives from std::runtime_error, whose own text is passed on unchanged two
    // rows below. RecordFailure therefore has to recognise the system error first, or the English
    // text of what() would be shown. The number in brackets is the error code, 13 for EACCES.
    QTest::newRow("a system error: its words, never its English")
        << TThrow([] { throw std::system_error(EACCES, std::generic_category(), "/results"); })
        << "иҷозат нест (13)";
    QTest::newRow("a filesystem error") << TThrow([] {
        throw std::filesystem::filesystem_error(
            "x", std::make_error_code(std::errc::no_such_file_or_directory));
    }) << "вуҷуд надорад (2)";
    QTest::newRow("the journal's own reason")
        << TThrow([] { throw std::runtime_error("/results/PC-07: ҷузвдон нест (20)"); })
        << "/results/PC-07: ҷузвдон нест (20)";
    // std::invalid_argument is a logic error and no runtime_error, so its text is kept from the
    // user and replaced by general words.
    QTest::newRow("anything else: the program's fault")
        << TThrow([] { throw std::invalid_argument("the time of the check has no date"); })
        << "хатои барнома";
}

void TestCommon::recordFailureInWords()
{
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, words);
    try {
        raise();
        QFAIL("nothing raised");
    } catch (const std::exception& e) {
        QCOMPARE(RecordFailure(e), words);
    }
}

// A full stop is added only after a letter or a digit; a message that ends in a quote or a stop
// stays as it is. Letters of other alphabets count too.
void TestCommon::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter") << "Range check error"
                                      << "Range check error.";
    QTest::newRow("ends in a quote") << "'x' is not valid'"
                                     << "'x' is not valid'";
    QTest::newRow("ends in a digit") << "error 5"
                                     << "error 5.";
    QTest::newRow("ends in a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("ends in a Cyrillic letter") << "хато"
                                               << "хато.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("NUL shown") << Text("'1\0002' is not a valid integer value")
                               << "'1\u24002' is not a valid integer value.";
    QTest::newRow("NUL at the end") << Text("'1\000'") << "'1\u2400'";
}

void TestCommon::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// An unquoted run of t is removed together with what only served to set it off: blanks, a comma or
// a pair of brackets around it. Quoted text, a full stop and a bracket without its partner stay.
void TestCommon::timeFormatWithoutZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("without");
    QTest::newRow("24-hour") << "HH:mm:ss t"
                             << "HH:mm:ss";
    QTest::newRow("12-hour") << "h:mm:ss AP t"
                             << "h:mm:ss AP";
    QTest::newRow("zone in front") << "tttt HH:mm:ss"
                                   << "HH:mm:ss";
    QTest::newRow("quoted t kept") << "H 'ta' mm"
                                   << "H 'ta' mm";
    QTest::newRow("no zone") << "H:mm:ss"
                             << "H:mm:ss";
    QTest::newRow("ca_ES: brackets") << "H:mm:ss (t)"
                                     << "H:mm:ss";
    QTest::newRow("eu_ES: brackets") << "HH:mm:ss (t)"
                                     << "HH:mm:ss";
    QTest::newRow("zh_TW: square brackets") << "Bh:mm:ss [t]"
                                            << "Bh:mm:ss";
    QTest::newRow("yue_HK: square brackets") << "APh:mm:ss [t]"
                                             << "APh:mm:ss";
    QTest::newRow("be_BY: comma") << "HH:mm:ss, t"
                                  << "HH:mm:ss";
    QTest::newRow("sq_AL: comma after AP") << "h:mm:ss AP, t"
                                           << "h:mm:ss AP";
    QTest::newRow("zone first") << "t HH:mm:ss"
                                << "HH:mm:ss";
    // Of the two blanks around the zone one has to remain, or the seconds and AP would run
    // together.
    QTest::newRow("zone between") << "HH:mm:ss t AP"
                                  << "HH:mm:ss AP";
    QTest::newRow("quoted text and dot kept") << "H:mm:ss 'ч'. t"
                                              << "H:mm:ss 'ч'.";
    QTest::newRow("quoted bracket kept") << "HH:mm '(t)'"
                                         << "HH:mm '(t)'";
    QTest::newRow("unpaired bracket kept") << "(HH:mm t"
                                           << "(HH:mm";
}

void TestCommon::timeFormatWithoutZone()
{
    QFETCH(QString, format);
    QFETCH(QString, without);
    QCOMPARE(WithoutTimeZone(format), without);
}

// Locales made by name use the data built into Qt and not the settings of the machine, so the
// expected texts can change with the Qt version.
void TestCommon::localeTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<char>("separator");
    // The C locale borrows only the date and time forms; its decimal separator stays a point,
    // where tg_TJ has a comma.
    QTest::newRow("C writes as Tajik does") << "C"
                                            << "14/12/26"
                                            << "21:05:09" << '.';
    QTest::newRow("tg_TJ") << "tg_TJ"
                           << "14/12/26"
                           << "21:05:09" << ',';
    QTest::newRow("ru_RU") << "ru_RU"
                           << "14.12.2026"
                           << "21:05:09" << ',';
    QTest::newRow("en_US") << "en_US"
                           << "12/14/26"
                           << "9:05:09 PM" << '.';
    QTest::newRow("ca_ES") << "ca_ES"
                           << "14/12/26"
                           << "21:05:09" << ',';
    QTest::newRow("be_BY") << "be_BY"
                           << "14.12.26"
                           << "21:05:09" << ',';
}

void TestCommon::localeTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(char, separator);
    const TLocaleSettings s = TLocaleSettings::Of(QLocale(locale));
    // Day 14 cannot be mistaken for a month, 21 hours tells a 12-hour clock from a 24-hour one,
    // and minute 5 and second 9 show whether leading zeros are written.
    QCOMPARE(s.DateText(QDate(2026, 12, 14)), date);
    QCOMPARE(s.TimeText(QTime(21, 5, 9)), time);
    QCOMPARE(s.DecimalSeparator, separator);
}

// The test runs with a QCoreApplication and needs no display; the error boxes go to the fake
// platform.
QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
