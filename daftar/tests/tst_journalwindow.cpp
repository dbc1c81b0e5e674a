// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's window while it reads: a folder that hangs does not hold the
// window up, and a reading again leaves the teacher's place in the table.
#include <QComboBox>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include <condition_variable>
#include <mutex>

#include "app.h"
#include "daftarform.h"
#include "durablefile.h"
#include "exercise.h"
#include "journalfixture.h"
#include "resultsfolder.h"

using namespace daftar;
namespace fs = std::filesystem;

namespace {

// A network share that hangs: listing a folder waits until it is let go.
class THungShare final : public TFolderSource {
public:
    std::vector<TListedFile> List(const fs::path& folder, std::error_code& error) override
    {
        std::unique_lock lock(mutex_);
        held_.wait(lock, [this] { return free_; });
        return TFolderSource::List(folder, error);
    }
    void LetGo()
    {
        const std::lock_guard lock(mutex_);
        free_ = true;
        held_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable held_;
    bool free_ = false;
};

QString DamagedNotes(const TDaftarForm& form)
{
    const QAbstractItemModel* damaged =
        form.findChild<QTreeView*>(QStringLiteral("Damaged"))->model();
    QStringList notes;
    for (int row = 0; row < damaged->rowCount(); ++row)
        notes << damaged->index(row, 2).data().toString();
    return notes.join(u'\n');
}

// The record shown on a row of the table as it is sorted.
std::string RecordOn(const TDaftarForm& form, int row)
{
    const QModelIndex source = form.Filter().mapToSource(form.Filter().index(row, 0));
    return form.Model().Record(source.row()).Record.Id;
}

} // namespace

class TestJournalWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::InitApplication(TDaftarForm::Faces); }
    void hungShareLeavesTheWindowFree();
    void readingAgainKeepsThePlace_data();
    void readingAgainKeepsThePlace();
    void filteringKeepsTheChosenRow();
    void classFilter();
    void roomMark_data();
    void roomMark();
};

// While the share hangs the window's timers still fire; past the deadline
// the folder is said unreachable, and once the share answers its rows come
// and the words go.
void TestJournalWindow::hungShareLeavesTheWindowFree()
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fixture::WriteSchoolDay(folder, "2026-12-15", 20, 2, 3);
    auto share = std::make_shared<THungShare>();
    TDaftarForm form({folder}, nullptr, share);
    form.Loader().SetDeadline(std::chrono::milliseconds(300));
    form.show();
    bool fired = false;
    QTimer::singleShot(50, &form, [&] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
    QCOMPARE(form.Model().rowCount(), 0);
    // Whoever waits for the records examined waits for the reading too.
    QVERIFY(!form.Model().FlagsDone());
    QTRY_VERIFY_WITH_TIMEOUT(DamagedNotes(form).contains(QStringLiteral("шабака ҷавоб намедиҳад")),
                             5000);
    QVERIFY(DamagedNotes(form).startsWith(QStringLiteral("Хондани ҷузвдон имкон надорад")));
    share->LetGo();
    QTRY_COMPARE(form.Model().rowCount(), 20);
    QTRY_VERIFY(form.Read());
    QTRY_VERIFY(form.Model().FlagsDone());
    QCOMPARE(DamagedNotes(form), QString());
}

void TestJournalWindow::readingAgainKeepsThePlace_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("day"); // of the records appended
    QTest::newRow("newest first, later checks come on top")
        << int(TJournalModel::colWhen) << "2026-12-16";
    QTest::newRow("newest first, earlier checks come below")
        << int(TJournalModel::colWhen) << "2026-12-14";
    QTest::newRow("by pupil, checks come between") << int(TJournalModel::colPupil) << "2026-12-16";
}

// The teacher has scrolled down and chosen a row; records are appended and
// read: the same record stays chosen and the same one at the top.
void TestJournalWindow::readingAgainKeepsThePlace()
{
    QFETCH(int, column);
    QFETCH(QString, day);
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fixture::WriteSchoolDay(folder, "2026-12-15", 300, 3, 3);
    TDaftarForm form({folder});
    form.resize(900, 500);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.Read());
    auto* checks = form.findChild<QTableView*>(QStringLiteral("Checks"));
    checks->sortByColumn(column, Qt::DescendingOrder);
    checks->scrollTo(form.Filter().index(120, 0), QAbstractItemView::PositionAtTop);
    checks->selectRow(125);
    const int topRow = checks->rowAt(0);
    QVERIFY(topRow > 100);
    const std::string top = RecordOn(form, topRow);
    const std::string chosen = RecordOn(form, 125);

    fixture::WriteSchoolDay(folder, day.toStdString(), 90, 3, 4);
    form.Reload();
    QTRY_COMPARE(form.Model().rowCount(), 390);
    QTRY_VERIFY(form.Read());
    const QModelIndexList selected = checks->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(RecordOn(form, selected.front().row()), chosen);
    QCOMPARE(RecordOn(form, checks->rowAt(0)), top);
}

// A row chosen stays chosen while a filter narrows the table to it and
// widens it again.
void TestJournalWindow::filteringKeepsTheChosenRow()
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fixture::WriteSchoolDay(folder, "2026-12-15", 60, 3, 3);
    TDaftarForm form({folder});
    form.show();
    QTRY_VERIFY(form.Read());
    auto* checks = form.findChild<QTableView*>(QStringLiteral("Checks"));
    checks->selectRow(40);
    const std::string chosen = RecordOn(form, 40);
    const QString machine = form.Filter().index(40, TJournalModel::colMachine).data().toString();
    QComboBox* box = form.FilterBox(TJournalFilter::byMachine);
    for (const QString& value : {machine, QStringLiteral("Ҳама")}) {
        box->setCurrentIndex(box->findText(value));
        QCOMPARE(form.Filter().rowCount(), value == machine ? 20 : 60);
        const QModelIndexList selected = checks->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(RecordOn(form, selected.front().row()), chosen);
    }
}

// The class box offers the classes the records carry, and no empty one: a
// record of no class is among "Ҳама" only.
void TestJournalWindow::classFilter()
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    fixture::WriteSchoolDay(folder, "2026-12-15", 6, 2, 3);
    auto record = fixture::MadeRecord(std::string(common::Exercises().front()->Name),
                                      {1234, 2026, 12, 15, 11, 0, 0, 0}, fixture::TAnswered::Right);
    record.Class = "7 «А»";
    record.Id = common::journal::NewRecordId();
    fs::create_directories(folder / record.Machine);
    common::journal::AppendLines(folder / record.Machine / "2026-12-15.jsonl",
                                 common::journal::RecordLine(record) + '\n');
    TDaftarForm form({folder});
    form.show();
    QTRY_VERIFY(form.Read());
    QComboBox* box = form.FilterBox(TJournalFilter::byClass);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("Ҳама"), QStringLiteral("7 «А»")}));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(form.Filter().rowCount(), 7);
    box->setCurrentIndex(1);
    QCOMPARE(form.Filter().rowCount(), 1);
    QCOMPARE(form.Filter().index(0, TJournalModel::colClass).data().toString(),
             QStringLiteral("7 «А»"));
}

// The journal marks a folder as a room's where the teacher adds it, or where
// it is a room already; never an empty folder it merely opens with, which may
// be the mount point of a share that did not mount.
void TestJournalWindow::roomMark_data()
{
    QTest::addColumn<bool>("records");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("marked");
    QTest::newRow("an empty folder opened") << false << false << false;
    QTest::newRow("an empty folder the teacher adds") << false << true << true;
    QTest::newRow("a room from before the mark, opened") << true << false << true;
}

void TestJournalWindow::roomMark()
{
    QFETCH(bool, records);
    QFETCH(bool, added);
    QFETCH(bool, marked);
    QTemporaryDir dir, other;
    const fs::path folder = dir.path().toStdString();
    if (records) fixture::WriteSchoolDay(folder, "2026-12-15", 3, 1, 3);
    const fs::path mark = folder / common::journal::kRoomMark;
    {
        TDaftarForm form({added ? fs::path(other.path().toStdString()) : folder});
        QTRY_VERIFY(form.Read());
        if (added) form.AddFolder(folder);
        if (marked) QTRY_VERIFY(fs::exists(mark));
        QTRY_VERIFY(form.Read());
    }
    // The marking's thread has had its time: as long as the reading's.
    QTest::qWait(200);
    QCOMPARE(fs::exists(mark), marked);
}

QTEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
