// SPDX-License-Identifier: GPL-3.0-or-later
// A school week in one room: 15 machines, three classes with lists, checks
// made through the real windows on the first day and from the programs' own
// logic on the others, a record edited, a worksheet typed in, a guest off the
// list. The journal's window opens the register; what it shows, its PDF read
// back with poppler and its CSV file read back by LibreOffice follow the plan.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include "app.h"
#include "checkrecord.h"
#include "classlists.h"
#include "controls.h"
#include "daftarform.h"
#include "durablefile.h"
#include "exerciseform.h"
#include "fakeplatform.h"
#include "journalfixture.h"
#include "register.h"
#include "registerform.h"
#include "registerpdf.h"
#include "replay.h"
#include "windows.h"

using common::journal::TCheckRecord;
using namespace daftar;

namespace {

namespace fs = std::filesystem;

const QStringList kClasses{"5 «А»", "5 «Б»", "6 «А»"};
constexpr int kPupils = 12, kDays = 5, kMachines = 15;
const char* const kSurnames[kPupils] = {"Алиев",   "Бобоев",   "Ғафуров",   "Давлатов",
                                        "Ёрова",   "Зиёева",   "Иброҳимов", "Каримова",
                                        "Қодиров", "Латифова", "Мирзоев",   "Назарова"};
const char* const kNames[kPupils] = {"Анвар",  "Бахтиёр", "Гулнора", "Дилшод", "Зарина", "Илҳом",
                                     "Комрон", "Лола",    "Мадина",  "Носир",  "Парвиз", "Рухшона"};
const QString kGuest = "Меҳмонов Меҳмон";

QString PupilName(int klass, int pupil)
{
    return QString(kSurnames[pupil]) + ' ' + kNames[(pupil + 5 * klass) % kPupils];
}

// The week: Monday 14 to Friday 18 December 2026.
std::string Day(int day)
{
    return "2026-12-" + std::to_string(14 + day);
}

// Which days a class has its lesson in the room, and the program of each.
bool Lesson(int klass, int day)
{
    return klass == 0 || (klass == 1 && day % 2 == 0) || (klass == 2 && day % 2 == 1);
}
std::size_t ProgramOf(int klass, int day)
{
    return std::size_t(day + klass) % common::Exercises().size();
}
int FirstLesson(int klass)
{
    return klass == 2 ? 1 : 0;
}

// How a pupil answered a lesson: nothing (absent), wrong then right (a try
// again), or once right or wrong; right is a 5, wrong a 2.
std::vector<bool> Answers(int klass, int pupil, int day)
{
    if (pupil == 2 && day == FirstLesson(klass)) return {};
    if (pupil == 1) return {false, true};
    return {(pupil + day) % 4 != 0};
}
bool Edited(int klass, int pupil, int day)
{
    return klass == 0 && pupil == 3 && day == 2;
}
bool OnPaper(int klass, int pupil, int day)
{
    return klass == 0 && pupil == 4 && day == 3;
}

std::string Machine(int klass, int pupil)
{
    const int n = (klass * kPupils + pupil) % kMachines + 1;
    return (n < 10 ? "PC-0" : "PC-") + std::to_string(n);
}

common::TClockReading Clock(int day, int pupil, int attempt)
{
    const auto n = [](int v) { return std::uint16_t(v); };
    return {std::uint32_t(3000000 + 777 * pupil + 131071 * day + 5000 * attempt),
            2026,
            12,
            n(14 + day),
            9,
            n(5 + pupil),
            n(10 * attempt),
            100};
}

// One pupil's checks at a real window on a fake machine: the empty check
// first, which is wrong, then the right answers the journal rebuilds from it.
std::vector<TCheckRecord> ThroughWindow(const testing::TWindowDescription& w,
                                        const common::TClockReading& clock, const QString& pupil,
                                        const QString& klass, const std::vector<bool>& answers)
{
    std::vector<int> draws(16);
    for (std::size_t i = 0; i < draws.size(); ++i) draws[i] = int(clock.Tick % 32768 + 97 * i);
    testing::TFakePlatform platform('.', draws);
    platform.UseSystemRand = false;
    platform.Clock = clock;
    platform.Pupil = {pupil, klass};
    const std::unique_ptr<QWidget> window = w.Make(platform);
    auto* form = qobject_cast<common::TExerciseForm*>(window.get());
    const auto press = [&](const QString& b) { testing::Get<QAbstractButton>(form, b)->click(); };
    if (!w.OpensWithVariant) press(w.Task);
    // The right answers of the variant on show, as the journal rebuilds them
    // from a check of it (a record this test leaves out).
    press(w.Check);
    if (platform.Records.empty()) return {};
    const auto right = Replay(platform.Records.back()).Expected;
    std::vector<TCheckRecord> kept;
    for (bool rightly : answers) {
        if (!w.Continue.isEmpty() && testing::Shown(form, w.Continue)) press(w.Continue);
        for (const QString& name : w.Answers) {
            QLineEdit* box = testing::Get<QLineEdit>(form, name);
            box->clear();
            if (rightly)
                for (const auto& [n, text] : right)
                    if (n == name.toStdString())
                        QTest::keyClicks(box, QString::fromStdString(text));
        }
        const std::size_t before = platform.Records.size();
        press(w.Check);
        if (platform.Records.size() == before) return {};
        kept.push_back(platform.Records.back());
    }
    return kept;
}

QString Tenths(int tenths)
{
    return QString("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

// The plan's register of a class: "name|cell|...|checks|mean|last" a pupil,
// the guest last.
QStringList PlannedRows(int klass)
{
    QStringList rows;
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        QStringList cells{PupilName(klass, pupil)};
        int checks = 0, counted = 0, sum = 0;
        QString last;
        for (int day = 0; day < kDays; ++day) {
            if (!Lesson(klass, day)) continue;
            const std::vector<bool> a = Answers(klass, pupil, day);
            checks += int(a.size());
            if (a.empty()) {
                cells << "–";
                continue;
            }
            const int mark = a.back() ? 5 : 2;
            QString text = QString::number(mark);
            if (Edited(klass, pupil, day))
                text = "(2)";
            else {
                ++counted;
                sum += mark;
            }
            if (OnPaper(klass, pupil, day)) text += '*';
            cells << text;
            last = text;
        }
        cells << QString::number(checks)
              << (counted ? Tenths((20 * sum + counted) / (2 * counted)) : QString()) << last;
        rows << cells.join('|');
    }
    if (klass == 0) {
        QStringList guest{kGuest + " (" + QString::fromUtf8(kOffListWord.data()) + ")", "5"};
        for (int day = 1; day < kDays; ++day) guest << "";
        rows << (guest + QStringList{"1", "5,0", "5"}).join('|');
    }
    return rows;
}

QStringList GridRows(const QTableWidget& grid)
{
    QStringList rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c) cells << grid.item(r, c)->text();
        rows << cells.join('|');
    }
    return rows;
}

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(180000) || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Pages(const QString& pdf)
{
    return QRegularExpression("Pages:\\s+(\\d+)").match(Run("pdfinfo", {pdf})).captured(1).toInt();
}

} // namespace

class TRegisterWeekTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void classWeek_data();
    void classWeek();
    void pdf();
    void pdfPages_data();
    void pdfPages();
    void csvInCalc();
    void unwritable_data();
    void unwritable();

private:
    TRegisterForm& Opened(int klass);

    QTemporaryDir dir_;
    fs::path results_;
    std::unique_ptr<TDaftarForm> journal_;
};

void TRegisterWeekTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    common::InitApplication({});
    results_ = fs::path(dir_.path().toStdString()) / "results";
    for (int klass = 0; klass < kClasses.size(); ++klass) {
        common::journal::TClassList list{kClasses[klass].toStdString(), {}};
        for (int pupil = 0; pupil < kPupils; ++pupil)
            list.Pupils.push_back(PupilName(klass, pupil).toStdString());
        fs::create_directories(common::journal::ClassesFolder(results_));
        common::journal::AppendLines(common::journal::ClassListFile(results_, list.Name),
                                     common::journal::ClassListText(list));
    }
    const auto write = [&](TCheckRecord r, int klass, int pupil, int day) {
        r.Id = common::journal::NewRecordId(); // the made ones follow their seed
        r.Machine = Machine(klass, pupil);
        if (Edited(klass, pupil, day)) r.Score = 0; // changed in the file by hand
        if (OnPaper(klass, pupil, day)) r.Source = common::journal::kFromPaper;
        common::journal::AppendLines(results_ / r.Machine / (Day(day) + ".jsonl"),
                                     common::journal::RecordLine(r) + '\n');
    };
    const auto windows = testing::Windows();
    for (int klass = 0; klass < kClasses.size(); ++klass)
        for (int day = 0; day < kDays; ++day) {
            if (!Lesson(klass, day)) continue;
            const std::string program(common::Exercises()[ProgramOf(klass, day)]->Name);
            for (int pupil = 0; pupil < kPupils; ++pupil) {
                const std::vector<bool> answers = Answers(klass, pupil, day);
                if (answers.empty()) continue;
                fs::create_directories(results_ / Machine(klass, pupil));
                // The first class's Monday through the real windows.
                if (klass == 0 && day == 0) {
                    const auto w = std::find_if(windows.begin(), windows.end(), [&](const auto& d) {
                        return d.Name.toStdString() == program;
                    });
                    QVERIFY(w != windows.end());
                    const std::vector<TCheckRecord> kept =
                        ThroughWindow(*w, Clock(day, pupil, 0), PupilName(klass, pupil),
                                      kClasses[klass], answers);
                    QCOMPARE(kept.size(), answers.size());
                    // The window's own record carries the pupil and the class.
                    for (const TCheckRecord& r : kept) {
                        QCOMPARE(QString::fromStdString(r.Class), kClasses[klass]);
                        write(r, klass, pupil, day);
                    }
                    continue;
                }
                for (std::size_t a = 0; a < answers.size(); ++a) {
                    TCheckRecord r = fixture::MadeRecord(program, Clock(day, pupil, int(a)),
                                                         answers[a] ? fixture::TAnswered::Right
                                                                    : fixture::TAnswered::Wrong,
                                                         std::uint32_t(100 * klass + pupil));
                    r.Pupil = PupilName(klass, pupil).toStdString();
                    r.Class = kClasses[klass].toStdString();
                    write(r, klass, pupil, day);
                }
            }
        }
    // A pupil of another school's class at a free machine on Monday.
    TCheckRecord guest = fixture::MadeRecord(std::string(common::Exercises()[0]->Name),
                                             Clock(0, 20, 0), fixture::TAnswered::Right);
    guest.Pupil = kGuest.toStdString();
    guest.Class = kClasses[0].toStdString();
    guest.Id = common::journal::NewRecordId();
    fs::create_directories(results_ / "PC-15");
    common::journal::AppendLines(results_ / "PC-15" / (Day(0) + ".jsonl"),
                                 common::journal::RecordLine(guest) + '\n');

    journal_ = std::make_unique<TDaftarForm>(std::vector<fs::path>{results_});
    QTRY_VERIFY_WITH_TIMEOUT(journal_->Model().FlagsDone(), 60000);
}

// The register the journal's button opens, on a class's week.
TRegisterForm& TRegisterWeekTest::Opened(int klass)
{
    auto* button = journal_->findChild<QPushButton*>("ClassRegister");
    Q_ASSERT(button);
    TRegisterForm* form = journal_->findChild<TRegisterForm*>();
    if (!form) {
        button->click();
        form = journal_->findChild<TRegisterForm*>();
    }
    Q_ASSERT(form);
    // The lists come in off the window's thread.
    for (QDeadlineTimer wait(10000); !form->ListsRead() && !wait.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Q_ASSERT(form->ListsRead());
    form->Choose(kClasses[klass], TPeriodKind::Week, QDate(2026, 12, 16), TAcross::Days);
    return *form;
}

void TRegisterWeekTest::classWeek_data()
{
    QTest::addColumn<int>("klass");
    for (int klass = 0; klass < kClasses.size(); ++klass)
        QTest::newRow(qPrintable(kClasses[klass])) << klass;
}

// The marks, the means, the last, the share right per box and who has not
// done what, as the plan made them.
void TRegisterWeekTest::classWeek()
{
    QFETCH(int, klass);
    TRegisterForm& form = Opened(klass);
    const TRegister& r = form.Register();
    QStringList days{QString::fromUtf8(kPupilTitle.data())};
    for (int day = 0; day < kDays; ++day)
        if (Lesson(klass, day))
            days << QDate::fromString(QString::fromStdString(Day(day)), Qt::ISODate)
                        .toString("dd.MM");
    QStringList heads;
    for (int c = 0; c < form.Grid()->columnCount() - 3; ++c)
        heads << form.Grid()->horizontalHeaderItem(c)->text();
    QCOMPARE(heads, days);
    QCOMPARE(GridRows(*form.Grid()), PlannedRows(klass));

    // Each program the class did: every box right as often as its checks
    // were right, the edited record left out.
    std::map<std::string, std::pair<int, int>> planned; // right, judged
    for (int day = 0; day < kDays; ++day) {
        if (!Lesson(klass, day)) continue;
        auto& [right, judged] =
            planned[std::string(common::Exercises()[ProgramOf(klass, day)]->Name)];
        for (int pupil = 0; pupil < kPupils; ++pupil)
            for (bool a : Answers(klass, pupil, day))
                if (!Edited(klass, pupil, day)) right += a, ++judged;
    }
    if (klass == 0)
        ++planned[std::string(common::Exercises()[0]->Name)].first,
            ++planned[std::string(common::Exercises()[0]->Name)].second;
    std::size_t boxes = 0;
    for (const auto& [program, counts] : planned)
        boxes += common::FindExercise(program)->AnswerBoxes.size();
    QCOMPARE(r.Shares.size(), boxes);
    for (const TBoxShare& s : r.Shares) {
        QCOMPARE(s.Right, planned.at(s.Program).first);
        QCOMPARE(s.Judged, planned.at(s.Program).second);
    }
    // The one absent on the class's first lesson, and the ones who did
    // nothing the other days: none.
    QCOMPARE(r.NotDone.size(), std::size_t(1));
    QCOMPARE(r.NotDone[0].Day, Day(FirstLesson(klass)));
    QCOMPARE(r.NotDone[0].Pupils, std::vector<std::string>{PupilName(klass, 2).toStdString()});
    // The cells' tips list every check of the day: a try again shows both.
    const QString tip = form.Grid()->item(1, 1)->toolTip();
    QCOMPARE(tip.count('\n'), 1);
    QVERIFY2(tip.contains("баҳо 2") && tip.contains("баҳо 5"), qPrintable(tip));
}

// The PDF read back: the class, the period, the rule, each pupil's row of marks.
void TRegisterWeekTest::pdf()
{
    TRegisterForm& form = Opened(0);
    const QString file = dir_.filePath("week.pdf");
    QVERIFY(form.ExportPdf(file));
    QCOMPARE(Pages(file), 2);
    const QString text = Run("pdftotext", {"-layout", file, "-"});
    QVERIFY(text.contains(QString::fromUtf8(kRegisterTitle.data()) + ": " + kClasses[0]));
    QVERIFY(text.contains("14.12.2026 – 20.12.2026"));
    QVERIFY(text.contains("санҷиши охирин"));
    const QStringList lines = text.split('\n');
    const QStringList planned = PlannedRows(0);
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        const QString name = PupilName(0, pupil);
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.contains(name); });
        QVERIFY2(line != lines.end(), qPrintable(name));
        // The marks after the name, as the window shows them, the empty cells dropped.
        QStringList marks = planned[pupil].split('|').mid(1);
        marks.removeAll(QString());
        QCOMPARE(line->mid(line->indexOf(name) + name.size()).simplified(), marks.join(' '));
    }
    QVERIFY(text.contains(QString::fromUtf8(kSharesTitle.data())));
    QVERIFY(text.contains(PupilName(0, 2)));
}

void TRegisterWeekTest::pdfPages_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("gridPages");
    QTest::addColumn<int>("firstPageRows");
    QTest::newRow("40 pupils, a month of six-day weeks: one page") << 40 << 26 << 1 << 40;
    QTest::newRow("41 pupils: two even pages") << 41 << 26 << 2 << 21;
    QTest::newRow("a school year's days: across pages") << 30 << 170 << 6 << 30;
}

// A large class over a long period: the grid's pages, the pupils split evenly.
void TRegisterWeekTest::pdfPages()
{
    QFETCH(int, pupils);
    QFETCH(int, days);
    QFETCH(int, gridPages);
    QFETCH(int, firstPageRows);
    std::vector<TRegisterEntry> entries;
    QDate day(2026, 9, 1);
    for (int d = 0; d < days; ++d, day = day.addDays(1))
        for (int p = 0; p < pupils; ++p) {
            TRegisterEntry e;
            e.Class = "7";
            e.Pupil = QString("Хонанда %1").arg(p + 1, 2, 10, QChar('0')).toStdString();
            e.Program = std::string(common::Exercises()[0]->Name);
            e.Day = day.toString(Qt::ISODate).toStdString();
            e.Time = "10:00:00";
            e.MarkNumber = 2 + (p + d) % 4;
            entries.push_back(e);
        }
    const TRegister r = MakeRegister(entries, {}, {"7", "2026-09-01", "2027-08-31", TAcross::Days});
    const QString file = dir_.filePath("large.pdf");
    WriteRegisterPdf(r, file, QDate(2027, 1, 3));
    QCOMPARE(Pages(file), gridPages + 1);
    const QString first = Run("pdftotext", {"-layout", "-f", "1", "-l", "1", file, "-"});
    QVERIFY(first.contains(QString("Хонанда %1").arg(firstPageRows, 2, 10, QChar('0'))));
    QVERIFY(!first.contains(QString("Хонанда %1").arg(firstPageRows + 1, 2, 10, QChar('0'))));
    QVERIFY(first.contains("Чоп шуд: 03.01.2027"));
}

// The CSV file as LibreOffice Calc opens it under a Russian locale (as a
// Tajik one: the decimal comma): the marks, counts and means are numbers,
// a record that does not count is text.
void TRegisterWeekTest::csvInCalc()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) QSKIP("LibreOffice is not installed");
    TRegisterForm& form = Opened(0);
    const QString csv = dir_.filePath("week.csv");
    QVERIFY(form.ExportCsv(csv));
    const QString out = dir_.filePath("calc");
    Run(soffice, {"-env:UserInstallation=file://" + dir_.filePath("lo"), "--headless",
                  "--infilter=CSV:59,34,76,1,,1049", "--convert-to", "fods", "--outdir", out, csv});
    QFile fods(out + "/week.fods");
    QVERIFY2(fods.open(QIODevice::ReadOnly), "LibreOffice wrote no spreadsheet");
    // Each row's cells as "value" for a number and "'text" for a text.
    QStringList rows, cells;
    QXmlStreamReader xml(&fods);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"table-row") cells.clear();
        if (xml.isEndElement() && xml.name() == u"table-row") rows << cells.join('|');
        if (xml.isStartElement() && xml.name() == u"table-cell") {
            const auto a = xml.attributes();
            const int repeat = std::max(1, a.value("table:number-columns-repeated").toInt());
            const QString value =
                a.value("office:value-type") == u"float"
                    ? a.value("office:value").toString()
                    : "'" + xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (repeat < 50)
                for (int i = 0; i < repeat; ++i) cells << value;
        }
    }
    const auto row = [&](const QString& start) {
        for (const QString& r : rows)
            if (r.startsWith(start)) return r;
        return QString();
    };
    // The try again: a 5 of 5 days, its Monday a 5 after the 2.
    QCOMPARE(row("'" + PupilName(0, 1) + "|").section('|', 1), QString("5|5|5|5|5|10|5|5"));
    // The edited record stays text (a bare "(2)" Calc takes for -2); the mean is a number.
    QCOMPARE(row("'" + PupilName(0, 3) + "|").section('|', 1, 3), QString("5|2|'(2) Фарқ"));
    QCOMPARE(row("'" + PupilName(0, 3) + "|").section('|', 7, 7), QString("4.25"));
    // A worksheet's mark is a number like the others.
    QCOMPARE(row("'" + PupilName(0, 4) + "|").section('|', 4, 4), QString("5"));
    QCOMPARE(row("'" + PupilName(0, 2) + "|").section('|', 1, 1), QString("'–"));
}

void TRegisterWeekTest::unwritable_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("PDF") << true;
    QTest::newRow("CSV") << false;
}

// A file that cannot be written: the error box says so, and no file is left.
void TRegisterWeekTest::unwritable()
{
    QFETCH(bool, pdf);
    TRegisterForm& form = Opened(0);
    const QString file = dir_.filePath("no such folder/register");
    QString said;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        said = box->text();
        box->accept();
    });
    QVERIFY(!(pdf ? form.ExportPdf(file) : form.ExportCsv(file)));
    QVERIFY2(said.contains("no such folder"), qPrintable(said));
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TRegisterWeekTest)
#include "tst_registerweek.moc"
