// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "golden.h"
#include "replay.h"

using common::journal::TCheckRecord;
using namespace common;

namespace {

using TNamed = std::vector<std::pair<std::string, std::string>>;

// A record of the golden line's variant, its check not yet answered.
TCheckRecord RecordOf(const QString& program, const QJsonObject& line)
{
    // Answers, Separator and Scale stay as TCheckRecord sets them up: goldenVariants() fills in
    // just the answers, recheck() all three.
    TCheckRecord r;
    r.Program = program.toStdString();
    if (program == "sendrow") {
        // Sendrow's example comes from the day and the time of day alone.
        r.Clock = {0,
                   2022,
                   6,
                   static_cast<std::uint16_t>(line["D"].toInt()),
                   static_cast<std::uint16_t>(line["H"].toInt()),
                   static_cast<std::uint16_t>(line["M"].toInt()),
                   static_cast<std::uint16_t>(line["S"].toInt()),
                   0};
    } else {
        r.Clock = testing::ClockOf(line["clock"].toObject());
    }
    // A line without "draws" yields an empty array here, so the record simply keeps no draws.
    for (const auto& d : line["draws"].toArray()) r.Draws.push_back(d.toInt());
    return r;
}

// The golden line's right answers by box name, and its shown texts.
TNamed GoldenExpected(const QString& program, const QJsonObject& line)
{
    if (program == "mirvane") {
        const QStringList e = testing::Strings(line["expected"].toArray());
        return {{"Edit1", e[0].toStdString()},
                {"Edit2", e[1].toStdString()},
                {"Edit3", e[2].toStdString()}};
    }
    if (program == "tolbrik") {
        const QJsonObject e = line["expected"].toObject();
        // toInteger() keeps 64-bit whole numbers exact. The total is taken from its ready-made
        // text instead, as it has decimals that depend on how they are written.
        auto n = [&](const char* key) { return std::to_string(e[key].toInteger()); };
        return {{"Edit3", n("bits")},
                {"Edit6", n("mb")},
                {"Edit7", n("kb")},
                {"Edit10", e["total_text"].toString().toStdString()}};
    }
    TNamed out;
    if (program == "sendrow") {
        const QJsonObject a = line["answers"].toObject();
        // The boxes in reading order, not by number. Sendrow's verdicts in recheck_data() follow
        // the same order, so the verdicts of Edit1, Edit2 and Edit3 stand at places 1, 4 and 7.
        for (int box : {1, 8, 5, 2, 9, 6, 3, 10, 7, 4}) {
            const QString name = QString("Edit%1").arg(box);
            out.emplace_back(name.toStdString(), a[name].toString().toStdString());
        }
        return out;
    }
    // Korvent's lines land here, as would those of any name not handled above. Key "1" gives
    // Edit1, and a missing key would give "0".
    const QJsonObject s = line["solutions"].toObject();
    for (int k = 1; k <= 8; ++k)
        out.emplace_back("Edit" + std::to_string(k),
                         std::to_string(s[QString::number(k)].toInteger()));
    return out;
}

// The texts come from "labels" where the line has it, otherwise from "display". With neither, the
// map is empty and goldenVariants() compares no labels for that line.
QMap<QString, QString> LabelsOf(const QJsonObject& line)
{
    const QJsonObject labels =
        line.contains("labels") ? line["labels"].toObject() : line["display"].toObject();
    QMap<QString, QString> out;
    // toString() gives an empty text for a value that is not a JSON string, so numbers must be
    // stored as strings in the golden file to match.
    for (auto it = labels.begin(); it != labels.end(); ++it) out[it.key()] = it.value().toString();
    return out;
}

// Keys the pairs by name, so that two lists compare equal whatever their order. If a name occurs
// twice, the later text wins.
QMap<QString, QString> Map(const TNamed& named)
{
    QMap<QString, QString> out;
    for (const auto& [name, text] : named)
        out[QString::fromStdString(name)] = QString::fromStdString(text);
    return out;
}

// Keeps the order of the verdicts and turns them into words, so a failed comparison prints
// readable lists. Anything other than avRight or avWrong becomes "none".
QStringList VerdictWords(const std::vector<TAnswerVerdict>& verdicts)
{
    QStringList out;
    for (TAnswerVerdict v : verdicts)
        out << (v == avRight ? "right" : v == avWrong ? "wrong" : "none");
    return out;
}

// The first golden line of each program, the variant the table below answers.
QJsonObject FirstLine(const QString& program)
{
    // value(0) gives an empty object for an empty list, where indexing would run out of range.
    return testing::GoldenLines(program).value(0);
}

} // namespace

// Qt Test runs a slot once for each row that its _data namesake adds. goldenVariants() goes wide,
// replaying the golden lines with their own right answers. recheck() goes deep, taking one variant
// a program and varying the answers, decimal separator and mark scale. Both build a record with
// RecordOf(), pass it to daftar::Replay() and compare what comes back.
class TestReplay : public QObject {
    Q_OBJECT

private slots:
    void goldenVariants_data();
    void goldenVariants();
    void recheck_data();
    void recheck();
    void unknownProgram();
};

// The row's name selects both the golden lines and the branch taken in RecordOf() and
// GoldenExpected(), so a new program needs a branch in those before it is added here.
void TestReplay::goldenVariants_data()
{
    QTest::addColumn<QString>("program");
    for (const char* program : {"mirvane", "tolbrik", "sendrow", "korvent"})
        QTest::newRow(program) << program;
}

// Every golden line's variant is rebuilt with the labels the window shows,
// and its right answers, typed as given, are all judged right.
void TestReplay::goldenVariants()
{
    QFETCH(QString, program);
    const auto lines = testing::GoldenLines(program);
    QVERIFY(!lines.isEmpty());
    int replayed = 0;
    for (const QJsonObject& line : lines) {
        if (line.contains("error")) continue; // a date text no clock gives
        const QString id = QString::number(line["id"].toInt());
        TCheckRecord r = RecordOf(program, line);
        // The golden answers serve twice: as what the pupil typed, which must be judged right, and
        // as what the replay must work out by itself in Expected.
        r.Answers = GoldenExpected(program, line);
        const daftar::TReplayed replayed_ = daftar::Replay(r);
        const QMap<QString, QString> shown = Map(replayed_.Shown);
        const QMap<QString, QString> labels = LabelsOf(line);
        // Only names in the golden line are checked, so a replay may show more. The fallback
        // "missing" makes an absent label fail even where the golden text is empty.
        for (auto it = labels.begin(); it != labels.end(); ++it)
            QVERIFY2(shown.value(it.key(), "missing") == it.value(),
                     qPrintable(id + " " + it.key() + ": " + shown.value(it.key(), "missing")));
        QCOMPARE(Map(replayed_.Expected), Map(r.Answers));
        QVERIFY2(!VerdictWords(replayed_.Verdicts).contains("wrong"), qPrintable(id));
        QVERIFY2(!VerdictWords(replayed_.Verdicts).contains("none"), qPrintable(id));
        QVERIFY(replayed_.Stopped.empty());
        ++replayed;
    }
    // Lines skipped for "error" are not counted, so a file made up mostly of them fails here
    // instead of passing with little tested. The limit applies to each program separately, as the
    // count restarts with every row.
    QVERIFY(replayed > 1000);
}

void TestReplay::recheck_data()
{
    // Rows must stream their values in this order and with these types, as Qt Test checks each
    // value against its column. That is why the separator is a char literal and the scale a plain
    // int, cast in recheck().
    QTest::addColumn<QString>("program");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("answers"); // name=text
    QTest::addColumn<QStringList>("shown");   // name=text the variant must show
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("stopped");

    const QStringList none3{"none", "none", "none"};
    // Mirvane, line 1500: 18.5 × 13.6 × 11.4 cm, 6023.304 g; 0.56 × 0.38 × 0.85 m; 65 min, 15990 m.
    QTest::newRow("mirvane all right")
        << "mirvane" << '.' << 5 << QStringList{"Edit1=2100", "Edit2=180.88", "Edit3=4.1"}
        << QStringList{"Label17=0.56", "Label3=6023.304"} << QStringList{"right", "right", "right"}
        << 12 << "5 (АЪЛО)"
        << "";
    // The right answers are 6023.304 / (18.5 × 13.6 × 11.4) = 2.1 g/cm³ or 2100 kg/m³, 0.56 × 0.38
    // × 0.85 m³ = 180.88 litres, and 15990 m / 3900 s = 4.1 m/s. The three here are close but
    // still wrong.
    QTest::newRow("mirvane all wrong")
        << "mirvane" << '.' << 5 << QStringList{"Edit1=2000", "Edit2=180.8", "Edit3=4"}
        << QStringList{} << QStringList{"wrong", "wrong", "wrong"} << 0 << "2 (Бад)"
        << "";
    // Boxes absent from the record are judged "none". That is no reason to stop, so a mark is
    // still given.
    QTest::newRow("mirvane empty")
        << "mirvane" << '.' << 5 << QStringList{} << QStringList{} << none3 << 0 << "2 (Бад)"
        << "";
    // "4.10" is right although the row above that has everything right types "4.1": a trailing
    // zero does not matter. Leaving out Edit1 lowers the score from 12 to 7.
    QTest::newRow("mirvane golden check")
        << "mirvane" << '.' << 5 << QStringList{"Edit2=180.88", "Edit3=4.10"} << QStringList{}
        << QStringList{"none", "right", "right"} << 7 << "4 (Хуб)"
        << "";
    // The decimal comma: the variant shows it and the answers are read with it.
    QTest::newRow("mirvane decimal comma")
        << "mirvane" << ',' << 5 << QStringList{"Edit1=2100", "Edit2=180,88", "Edit3=4,1"}
        << QStringList{"Label17=0,56", "Label3=6023,304", "Label5=18,5"}
        << QStringList{"right", "right", "right"} << 12 << "5 (АЪЛО)"
        << "";
    // The same answers as in the golden check score the same 7; the scale changes just the mark,
    // from 4 to 6.
    QTest::newRow("mirvane scale 10")
        << "mirvane" << '.' << 10 << QStringList{"Edit2=180.88", "Edit3=4.10"} << QStringList{}
        << QStringList{"none", "right", "right"} << 7 << "6 (Хуб)"
        << "";
    // Edit1 was already judged right when "abc" stops the check. Its verdict stays, but the score
    // is 0, the mark is empty and Edit3 is not reached.
    QTest::newRow("mirvane unreadable answer")
        << "mirvane" << '.' << 5 << QStringList{"Edit1=2100", "Edit2=abc"} << QStringList{}
        << QStringList{"right", "none", "none"} << 0 << ""
        << "Range check error";

    // Tolbrik, line 1500: 958 characters, 6127 KB, 88 GB and 389.02 MB.
    QTest::newRow("tolbrik all right")
        << "tolbrik" << '.' << 5
        << QStringList{"Edit3=7664", "Edit6=5", "Edit7=1007", "Edit10=90501.02"}
        << QStringList{"Edit1=958", "Edit2=389.02"}
        << QStringList{"right", "right", "right", "right"} << 9 << "5 (Аъло)"
        << "";
    // Here 958 × 8 = 7664 bits, 6127 KB = 5 × 1024 + 1007, and 88 × 1024 + 389.02 = 90501.02 MB.
    // An answer off by 0.01 is therefore wrong.
    QTest::newRow("tolbrik golden check")
        << "tolbrik" << '.' << 5 << QStringList{"Edit6=5", "Edit7=1007", "Edit10=90501.03"}
        << QStringList{} << QStringList{"none", "right", "right", "wrong"} << 4 << "3 (Миёна)"
        << "";
    QTest::newRow("tolbrik decimal comma, scale 10")
        << "tolbrik" << ',' << 10
        << QStringList{"Edit3=7664", "Edit6=5", "Edit7=1007", "Edit10=90501,02"}
        << QStringList{"Edit2=389,02"} << QStringList{"right", "right", "right", "right"} << 9
        << "10 (Аъло)"
        << "";
    QTest::newRow("tolbrik empty") << "tolbrik" << '.' << 5 << QStringList{} << QStringList{}
                                   << QStringList{"none", "none", "none", "none"} << 0 << "2 (Бад)"
                                   << "";

    // Sendrow, 4th at 16:38:46: u(c) = 13c^13 - 7c^11 + 15c^9 - 79c.
    const QStringList sendrowRight{"Edit1=169", "Edit8=12",  "Edit5=-",  "Edit2=77", "Edit9=10",
                                   "Edit6=+",   "Edit3=135", "Edit10=8", "Edit7=-",  "Edit4=79"};
    // The boxes spell the derivative from left to right: 169c^12 - 77c^10 + 135c^8 - 79, with
    // signs in boxes of their own. For example, 13c^13 gives 13 × 13 = 169 and the power 12.
    const QStringList tenRight(10, "right");
    QTest::newRow("sendrow all right")
        << "sendrow" << '.' << 5 << sendrowRight
        << QStringList{"Label16=u(c)=", "Label15=u'(c)=", "Label6=13", "Label9=-", "Label12=c"}
        << tenRight << 10 << "Баҳоятон 5 (Панҷ)"
        << "";
    // Unlike in the other programs, an empty box in Sendrow is judged "wrong", not "none".
    QTest::newRow("sendrow empty") << "sendrow" << '.' << 5 << QStringList{} << QStringList{}
                                   << QStringList(10, "wrong") << 0 << "Баҳоятон 2 (ду)"
                                   << "";
    QTest::newRow("sendrow scale 10") << "sendrow" << ',' << 10 << sendrowRight << QStringList{}
                                      << tenRight << 10 << "Баҳоятон 10 (Аъло)"
                                      << "";
    // The golden check stops at Edit4's "-5" after judging boxes 1 to 3.
    QTest::newRow("sendrow stops on an unreadable box")
        << "sendrow" << '.' << 5 << QStringList{"Edit1=169", "Edit8=012", "Edit2=77", "Edit9=10",
                                                "Edit6=-",   "Edit3=137", "Edit10=9", "Edit4=-5"}
        << QStringList{} << QStringList{"right", "none",  "none", "right", "none",
                                        "none",  "wrong", "none", "none",  "none"}
        << 0 << ""
        << "'0-5' is not a valid floating point value";

    // Korvent, line 1500.
    const QStringList korventRight{"Edit1=79338",  "Edit2=181704", "Edit3=205", "Edit4=144",
                                   "Edit5=632905", "Edit6=249576", "Edit7=95",  "Edit8=413586"};
    // From the first equation, X = 441141 - 361803 = 79338, which is Edit1.
    QTest::newRow("korvent all right")
        << "korvent" << '.' << 5 << korventRight
        << QStringList{"StaticText1=361803 + X = 441141", "Label4=361803", "Label27=222"}
        << QStringList(8, "right") << 8 << "5 (Аъло)"
        << "";
    // Leading zeros do not spoil Edit2, while Edit3 is one too high. The score of 2 is one for
    // each right box, as 8 is for eight.
    QTest::newRow("korvent golden check, scale 10")
        << "korvent" << '.' << 10 << QStringList{"Edit1=79338", "Edit2=00181704", "Edit3=206"}
        << QStringList{}
        << QStringList{"right", "right", "wrong", "none", "none", "none", "none", "none"} << 2
        << "3 (Қаноатбахш)"
        << "";
}

void TestReplay::recheck()
{
    QFETCH(QString, program);
    QFETCH(char, separator);
    QFETCH(int, scale);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);

    TCheckRecord r = RecordOf(program, FirstLine(program));
    r.Separator = separator;
    r.Scale = static_cast<TMarkScale>(scale);
    for (const QString& a : answers)
        r.Answers.emplace_back(a.section('=', 0, 0).toStdString(), a.section('=', 1).toStdString());
    const daftar::TReplayed replayed = daftar::Replay(r);

    const QMap<QString, QString> texts = Map(replayed.Shown);
    // The split is at the first '=' alone, so a text may hold more of them: "StaticText1=361803 +
    // X = 441141" gives the name StaticText1 and the text "361803 + X = 441141".
    for (const QString& s : shown)
        QCOMPARE(texts.value(s.section('=', 0, 0), "missing"), s.section('=', 1));
    // QTEST fetches the expected value from the named column itself, so these four columns have no
    // QFETCH above.
    QTEST(VerdictWords(replayed.Verdicts), "verdicts");
    QTEST(replayed.Score, "score");
    QTEST(QString::fromStdString(replayed.Mark), "mark");
    QTEST(QString::fromStdString(replayed.Stopped), "stopped");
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
