// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "csvexport.h"
#include "examine.h"
#include "exercise.h"
#include "journalfilter.h"
#include "journalfixture.h"
#include "journalmodel.h"

using common::journal::TCheckRecord;
using namespace daftar;

namespace {

const common::TClockReading kClock{5000000, 2026, 12, 15, 10, 41, 3, 250};

TCheckRecord Record(const std::string& program,
                    fixture::TAnswered answered = fixture::TAnswered::Half)
{
    TCheckRecord r = fixture::MadeRecord(program, kClock, answered);
    r.Machine = "PC-07";
    r.Login = "pupil07";
    return r;
}

void Set(std::vector<std::pair<std::string, std::string>>& named, const std::string& name,
         const std::string& text)
{
    for (auto& [n, t] : named)
        if (n == name) t = text;
}

} // namespace

class TestDaftar : public QObject {
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void cannotCheck_data();
    void cannotCheck();
    void csvFields_data();
    void csvFields();
    void csvFile();
    void sortsAndFilters();
};

using TEdit = std::function<void(TCheckRecord&)>;
Q_DECLARE_METATYPE(TEdit)

void TestDaftar::flags_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<TEdit>("edit");
    QTest::addColumn<QStringList>("differences");

    // Half right: Mirvane's boxes are right, wrong, right.
    QTest::newRow("as written") << "mirvane" << TEdit([](TCheckRecord&) {}) << QStringList{};
    QTest::newRow("a verdict flipped")
        << "mirvane" << TEdit([](TCheckRecord& r) { r.Verdicts[1] = common::avRight; })
        << QStringList{"Edit2: дар сабт «дуруст», аз нав «нодуруст»"};
    QTest::newRow("a verdict left out")
        << "korvent" << TEdit([](TCheckRecord& r) { r.Verdicts.pop_back(); })
        << QStringList{"Edit8: дар сабт «нест», аз нав «нодуруст»"};
    QTest::newRow("the score changed") << "tolbrik" << TEdit([](TCheckRecord& r) { r.Score += 2; })
                                       << QStringList{"Хол: дар сабт 4, аз нав 2"};
    QTest::newRow("the mark changed")
        << "sendrow" << TEdit([](TCheckRecord& r) { r.Mark = "Баҳоятон 5 (Панҷ)"; })
        << QStringList{"Баҳо: дар сабт «Баҳоятон 5 (Панҷ)», аз нав «Баҳоятон 3 (се)»"};
    // The pupil's right answer made wrong by a number edited on show.
    QTest::newRow("a shown number changed")
        << "korvent" << TEdit([](TCheckRecord& r) { Set(r.Shown, "Label4", "361803"); })
        << QStringList{"Label4: дар сабт «361803», аз нав «223579»"};
    QTest::newRow("an answer changed")
        << "mirvane" << TEdit([](TCheckRecord& r) { Set(r.Answers, "Edit1", "1"); })
        << QStringList{"Edit1: дар сабт «дуруст», аз нав «нодуруст»", "Хол: дар сабт 8, аз нав 3",
                       "Баҳо: дар сабт «4 (Хуб)», аз нав «3 (миёна)»"};
    QTest::newRow("an answer no check reads")
        << "mirvane" << TEdit([](TCheckRecord& r) { Set(r.Answers, "Edit3", "x,y"); })
        << QStringList{"Санҷиши дубора дар ҷавоби нохоно қатъ шуд: 'x.y' is not a valid floating "
                       "point value",
                       "Edit3: дар сабт «дуруст», аз нав «бе баҳо»"};
    QTest::newRow("another clock reading")
        << "tolbrik" << TEdit([](TCheckRecord& r) { r.Clock.Tick += 1000; })
        << QStringList{"Edit1: дар сабт «602», аз нав «647»",
                       "Edit4: дар сабт «8399», аз нав «5385»",
                       "Edit8: дар сабт «62», аз нав «91»",
                       "Edit2: дар сабт «482.09», аз нав «484.91»",
                       "Edit3: дар сабт «дуруст», аз нав «нодуруст»",
                       "Хол: дар сабт 2, аз нав 0",
                       "Баҳо: дар сабт «3 (Миёна)», аз нав «2 (Бад)»"};
    // The record's times: the task's "2026-12-15T10:41:03.350+05:00".
    const auto timed = [](const char* checked, const char* now = nullptr) {
        return TEdit([=](TCheckRecord& r) {
            r.Checked = checked;
            if (now) r.Now = now;
        });
    };
    const QString early = QStringLiteral("Вақти санҷиш пеш аз вақти супориш аст: санҷиш «%1», "
                                         "супориш «2026-12-15T10:41:03.350+05:00»");
    QTest::newRow("checked a millisecond before its task")
        << "mirvane" << timed("2026-12-15T10:41:03.349+05:00")
        << QStringList{early.arg("2026-12-15T10:41:03.349+05:00")};
    QTest::newRow("checked as the task came")
        << "mirvane" << timed("2026-12-15T10:41:03.350+05:00") << QStringList{};
    QTest::newRow("checked after midnight")
        << "tolbrik" << timed("2026-12-16T00:01:10.000+05:00", "2026-12-15T23:59:58.000+05:00")
        << QStringList{};
    // A clock set back an hour between the two (summer time ending): the
    // texts' order is not the instants'.
    QTest::newRow("checked later at an hour less")
        << "mirvane" << timed("2026-12-15T10:10:00.000+04:00") << QStringList{};
    QTest::newRow("checked earlier at an hour more")
        << "mirvane" << timed("2026-12-15T10:50:00.000+06:00")
        << QStringList{early.arg("2026-12-15T10:50:00.000+06:00")};
    // Taken back after a power cut with the clock at its firmware's date.
    QTest::newRow("checked at the firmware's date")
        << "korvent" << timed("2002-01-01T00:00:41.007+05:00")
        << QStringList{early.arg("2002-01-01T00:00:41.007+05:00")};
}

// A record this version cannot rebuild is said to be so, never flagged as
// differing: a program it does not know, a newer format or program version.
// One of an older version is rebuilt by the rules of its version.
void TestDaftar::cannotCheck_data()
{
    QTest::addColumn<TEdit>("edit");
    QTest::addColumn<QString>("reason");

    QTest::newRow("an unknown program") << TEdit([](TCheckRecord& r) { r.Program = "zarbdon"; })
                                        << "Ин версияи дафтар барномаи «zarbdon»-ро намешиносад";
    QTest::newRow("a newer format")
        << TEdit([](TCheckRecord& r) { r.Format = 2; }) << "Сабт аз версияи навтари дафтар аст";
    QTest::newRow("a newer program version") << TEdit([](TCheckRecord& r) { r.Version = "1.10.0"; })
                                             << "Сабт аз версияи навтари барнома аст (1.10.0)";
    QTest::newRow("a newer major version") << TEdit([](TCheckRecord& r) { r.Version = "2"; })
                                           << "Сабт аз версияи навтари барнома аст (2)";
    QTest::newRow("a version that is no number")
        << TEdit([](TCheckRecord& r) { r.Version = "beta"; })
        << "Версияи барнома номаълум аст: «beta»";
    QTest::newRow("an older version")
        << TEdit([](TCheckRecord& r) { r.Version = "0.9.3"; }) << QString();
    QTest::newRow("this version, a pre-release")
        << TEdit([](TCheckRecord& r) { r.Version = "1.0.0-rc1"; }) << QString();
}

void TestDaftar::cannotCheck()
{
    QFETCH(TEdit, edit);
    QFETCH(QString, reason);
    for (const common::TExercise* exercise : common::Exercises()) {
        TCheckRecord r = Record(std::string(exercise->Name));
        edit(r);
        const TExamined examined = Examine(r);
        QVERIFY(!examined.Flagged());
        QCOMPARE(QString::fromStdString(examined.CannotCheck), reason);
        QCOMPARE(examined.Replayed.has_value(), reason.isEmpty());
        const TJournalRow row = RowOf(r, examined);
        QCOMPARE(QString::fromStdString(row.Flag),
                 reason.isEmpty() ? QString() : QStringLiteral("Санҷида намешавад"));
        QCOMPARE(QString::fromStdString(row.FlagNote), reason);
    }
}

// A record edited after the check, or made by other logic, is flagged with
// what differs.
void TestDaftar::flags()
{
    QFETCH(QString, program);
    QFETCH(TEdit, edit);
    TCheckRecord r = Record(program.toStdString());
    edit(r);
    const TExamined examined = Examine(r);
    QStringList differences;
    for (const std::string& d : examined.Differences) differences << QString::fromStdString(d);
    QTEST(differences, "differences");
    QCOMPARE(examined.Flagged(), !differences.isEmpty());
    const TJournalRow row = RowOf(r, examined);
    QCOMPARE(QString::fromStdString(row.Flag),
             differences.isEmpty() ? QString() : QStringLiteral("Фарқ"));
    QCOMPARE(QString::fromStdString(row.FlagNote), differences.join(u'\n'));
}

void TestDaftar::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Зарина Қодирова"
                           << "Зарина Қодирова";
    QTest::newRow("comma") << "Муодилаҳо, синфи 4"
                           << "\"Муодилаҳо, синфи 4\"";
    QTest::newRow("semicolon") << "a;b"
                               << "\"a;b\"";
    QTest::newRow("quote") << "Ҷамшед \"Ҷ\""
                           << "\"Ҷамшед \"\"Ҷ\"\"\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("blank at an end") << " a"
                                     << "\" a\"";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDaftar::csvFields()
{
    QFETCH(QString, text);
    QTEST(QString::fromStdString(CsvField(text.toStdString())), "field");
}

void TestDaftar::csvFile()
{
    TJournalRow row{.When = "2026-12-15T10:44:03",
                    .Day = "2026-12-15",
                    .Machine = "PC-07",
                    .Pupil = "Суҳроб",
                    .Program = "Муодилаҳо, синфи 4",
                    .Score = 4,
                    .Mark = "3 (Миёна)",
                    .Flag = "Фарқ",
                    .FlagNote = "Хол"};
    QCOMPARE(QByteArray::fromStdString(JournalCsv({row})),
             QStringLiteral(
                 "\uFEFFСана ва вақт;Компютер;Хонанда;Барнома;Хол;Баҳо;Фарқ\r\n"
                 "2026-12-15T10:44:03;PC-07;Суҳроб;\"Муодилаҳо, синфи 4\";4;3 (Миёна);Фарқ\r\n")
                 .toUtf8());
}

// The score sorts as a number and the time as time; filters narrow together.
void TestDaftar::sortsAndFilters()
{
    common::journal::TLoadedJournal journal;
    auto add = [&](const char* checked, const char* machine, int score) {
        TCheckRecord r = Record("korvent", fixture::TAnswered::Right);
        r.Checked = checked;
        r.Machine = machine;
        r.Score = score; // flagged where the check gives another
        journal.Records.push_back({r, {}, 1, {}});
    };
    add("2026-12-15T09:05:00.000+05:00", "PC-01", 10);
    add("2026-12-15T10:00:00.000+05:00", "PC-02", 9);
    add("2026-12-14T23:59:59.999+05:00", "PC-01", 2);
    add("2026-12-15T09:30:00.000+05:00", "PC-01", 8);
    TJournalModel model;
    model.SetJournal(journal);
    TJournalFilter filter(&model);
    auto column = [&](int c) {
        QStringList out;
        for (int row = 0; row < filter.rowCount(); ++row)
            out << filter.index(row, c).data().toString();
        return out;
    };
    filter.sort(TJournalModel::colScore, Qt::AscendingOrder);
    QCOMPARE(column(TJournalModel::colScore), (QStringList{"2", "8", "9", "10"}));
    filter.sort(TJournalModel::colWhen, Qt::DescendingOrder);
    QCOMPARE(column(TJournalModel::colWhen),
             (QStringList{"2026-12-15 10:00:00", "2026-12-15 09:30:00", "2026-12-15 09:05:00",
                          "2026-12-14 23:59:59"}));
    filter.SetFilter(TJournalFilter::byMachine, "PC-01");
    filter.SetFilter(TJournalFilter::byDay, "2026-12-15");
    QCOMPARE(column(TJournalModel::colScore), (QStringList{"8", "10"}));
    filter.SetFilter(TJournalFilter::byMachine, "");
    QCOMPARE(filter.rowCount(), 3);
    QCOMPARE(filter.index(0, TJournalModel::colProgram).data().toString(),
             QStringLiteral("Муодилаҳо, синфи 4"));
}

QTEST_GUILESS_MAIN(TestDaftar)
#include "tst_daftar.moc"
