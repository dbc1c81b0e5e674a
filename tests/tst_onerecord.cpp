// SPDX-License-Identifier: GPL-3.0-or-later
// One check, one record, whatever the moment the power goes during the
// check: the disk is taken as it stands at each flush of the press (the
// record's lines, the save's rename, each new folder), the window started
// again on each, and the check pressed again where it came back unchecked.
// Every window.
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <vector>

#include "controls.h"
#include "durablefolder.h"
#include "journalreader.h"
#include "windows.h"

namespace fs = std::filesystem;
using testing::TWindowDescription;

namespace {

fs::path gRoot;
std::vector<fs::path> gCuts; // the disk at each flush, copied
int gCount = 0;

void TakeDisk(const fs::path&)
{
    const fs::path cut = gRoot.parent_path() / ("cut-" + std::to_string(gCount++));
    fs::copy(gRoot, cut, fs::copy_options::recursive);
    gCuts.push_back(cut);
}

// A machine of the suite with its folders under root, records kept locally.
std::unique_ptr<testing::TFakePlatform> Machine(const fs::path& root)
{
    auto platform = std::make_unique<testing::TFakePlatform>();
    platform->UnfinishedFolder = QString::fromStdString((root / "unfinished").string());
    platform->Places = common::journal::TResultsPlaces{root / "results", std::nullopt, "PC-07"};
    return platform;
}

bool Marked(const QWidget* form, const TWindowDescription& w)
{
    return !testing::Get<QLabel>(form, w.Mark.last())->text().isEmpty();
}

} // namespace

class TestOneRecord : public QObject {
    Q_OBJECT

private slots:
    void powerCutDuringTheCheck_data();
    void powerCutDuringTheCheck();
};

void TestOneRecord::powerCutDuringTheCheck_data()
{
    QTest::addColumn<QString>("program");
    for (const TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestOneRecord::powerCutDuringTheCheck()
{
    QFETCH(QString, program);
    const TWindowDescription& w = testing::Window(program);
    QTemporaryDir dir;
    gRoot = fs::path(dir.path().toStdString()) / "disk";
    fs::create_directories(gRoot);
    gCuts.clear();
    {
        auto platform = Machine(gRoot);
        auto form = w.Make(*platform);
        if (!w.OpensWithVariant) testing::Get<QAbstractButton>(form.get(), w.Task)->click();
        QTest::keyClicks(testing::Get<QLineEdit>(form.get(), w.Answers.first()), "12");
        TakeDisk(gRoot); // before the press
        common::journal::WatchFolderFlushes(TakeDisk);
        common::journal::WatchFileFlushes(TakeDisk);
        testing::Get<QAbstractButton>(form.get(), w.Check)->click();
        common::journal::WatchFolderFlushes(nullptr);
        common::journal::WatchFileFlushes(nullptr);
        QVERIFY(Marked(form.get(), w));
        QCOMPARE(platform->Records.size(), std::size_t(1));
    }
    QVERIFY(gCuts.size() >= 3);
    for (const fs::path& cut : gCuts) {
        const std::string at = cut.filename().string();
        auto platform = Machine(cut);
        auto form = w.Make(*platform);
        if (!Marked(form.get(), w)) testing::Get<QAbstractButton>(form.get(), w.Check)->click();
        QVERIFY2(Marked(form.get(), w), at.c_str());
        QCOMPARE(platform->Errors, QStringList());
        const auto journal = common::journal::ReadResultsFolders({cut / "results"});
        QVERIFY2(journal.Skipped.empty(), at.c_str());
        QVERIFY2(journal.Records.size() == 1,
                 (at + ": " + std::to_string(journal.Records.size()) + " records").c_str());
        // Once more, as after a second cut: still the one record.
        form.reset();
        auto again = Machine(cut);
        form = w.Make(*again);
        QVERIFY2(Marked(form.get(), w), at.c_str());
        QCOMPARE(common::journal::ReadResultsFolders({cut / "results"}).Records.size(),
                 std::size_t(1));
    }
}

QTEST_MAIN(TestOneRecord)
#include "tst_onerecord.moc"
