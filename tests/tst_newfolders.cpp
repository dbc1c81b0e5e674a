// SPDX-License-Identifier: GPL-3.0-or-later
// New folders last through a power cut: each is flushed into the folder
// that holds it, as the disk may keep a folder's entries in no given order
// (the weakest POSIX ordering, which some file systems and shares give).
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "durablefolder.h"
#include "replacefile.h"
#include "resultsfolder.h"
#include "samplerecord.h"

using namespace common::journal;
namespace fs = std::filesystem;

namespace {

// Each flush as it came, with the names its folder held then: those the
// flush made durable.
struct TFlush {
    fs::path Folder;
    std::set<fs::path> Names;
};
std::vector<TFlush> gFlushes;

void Recorded(const fs::path& folder)
{
    TFlush flush{folder, {}};
    for (const auto& entry : fs::directory_iterator(folder))
        flush.Names.insert(entry.path().filename());
    gFlushes.push_back(std::move(flush));
}

// Flushes recorded while it lives.
class TWatched {
public:
    TWatched()
    {
        gFlushes.clear();
        WatchFolderFlushes(Recorded);
    }
    ~TWatched() { WatchFolderFlushes(nullptr); }
    TWatched(const TWatched&) = delete;
    TWatched& operator=(const TWatched&) = delete;
};

fs::path PathOf(const QString& text)
{
    return fs::path(text.toStdU16String());
}

// The folders flushed, in order, as paths under the root ("." for the root).
QStringList FlushedUnder(const fs::path& root)
{
    QStringList flushed;
    for (const TFlush& f : gFlushes)
        flushed << QString::fromStdString(f.Folder.lexically_relative(root).generic_string());
    return flushed;
}

// Whether the file is still there after a power cut at this moment, where
// only what was there before and the names the flushes saw last: each
// folder on its way below the root kept in its parent by a flush, and the
// file too.
bool SurvivesCut(const fs::path& root, const std::set<fs::path>& before, const fs::path& file)
{
    for (fs::path at = file; at != root; at = at.parent_path()) {
        if (before.contains(at)) return true;
        const bool kept = std::ranges::any_of(gFlushes, [&](const TFlush& f) {
            return f.Folder == at.parent_path() && f.Names.contains(at.filename());
        });
        if (!kept) return false;
    }
    return true;
}

std::set<fs::path> Everything(const fs::path& root)
{
    std::set<fs::path> all;
    for (const auto& entry : fs::recursive_directory_iterator(root)) all.insert(entry.path());
    return all;
}

} // namespace

class TestNewFolders : public QObject {
    Q_OBJECT

private slots:
    void init();
    void parentsOfNewFoldersFlushed_data();
    void parentsOfNewFoldersFlushed();
    void keptThroughPowerCut_data();
    void keptThroughPowerCut();
};

void TestNewFolders::init()
{
#ifdef _WIN32
    QSKIP("NTFS keeps a new folder with the flush of the file written in it");
#endif
}

void TestNewFolders::parentsOfNewFoldersFlushed_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QStringList>("flushed");
    QTest::addColumn<bool>("fails");
    QTest::newRow("a/b/c in an existing a")
        << QStringList{"a"} << "a/b/c" << QStringList{"a", "a/b"} << false;
    QTest::newRow("all of it there") << QStringList{"a/b/c"} << "a/b/c" << QStringList{} << false;
    QTest::newRow("the last one new")
        << QStringList{"a/b"} << "a/b/c" << QStringList{"a/b"} << false;
    QTest::newRow("none there but the root")
        << QStringList{} << "a/b" << QStringList{".", "a"} << false;
    QTest::newRow("a trailing separator")
        << QStringList{"a"} << "a/b/" << QStringList{"a"} << false;
    QTest::newRow("a file where b should be")
        << QStringList{"a", "a/b=file"} << "a/b/c" << QStringList{} << true;
}

// Making a/b/c in an existing a flushes a (which holds the new b) and a/b
// (the new c), top down; a folder that was there is flushed into nothing.
void TestNewFolders::parentsOfNewFoldersFlushed()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, made);
    QFETCH(QStringList, flushed);
    QFETCH(bool, fails);
    QTemporaryDir dir;
    const fs::path root = PathOf(dir.path());
    for (const QString& e : existing) {
        if (e.endsWith(u"=file"))
            std::ofstream(root / e.chopped(5).toStdString()) << "a file";
        else
            fs::create_directories(root / e.toStdString());
    }
    const TWatched watched;
    try {
        QCOMPARE(MakeFolders(root / made.toStdString()), root / made.toStdString());
        QVERIFY(!fails);
        QVERIFY(fs::is_directory(root / made.toStdString()));
    } catch (const std::runtime_error& e) {
        QVERIFY2(fails, e.what());
        QVERIFY2(std::string(e.what()).find((root / "a" / "b").string()) != std::string::npos,
                 e.what());
    }
    QCOMPARE(FlushedUnder(root), flushed);
}

using TWrite = std::function<fs::path(const fs::path& root)>;
Q_DECLARE_METATYPE(TWrite)

void TestNewFolders::keptThroughPowerCut_data()
{
    QTest::addColumn<TWrite>("write");
    // A new account: its home's data folder there, nothing of the suite
    // yet; the room's share there, this machine's folder not yet.
    const auto results = [](const fs::path& root) {
        return root / "home/.local/share/tj.maktab/results";
    };
    QTest::newRow("a new account's first record") << TWrite([=](const fs::path& root) {
        AppendRecord({results(root), std::nullopt, "PC-07"}, testing::SampleRecord(1));
        return results(root) / "PC-07/2026-12-15.jsonl";
    });
    QTest::newRow("a record waiting for the share") << TWrite([=](const fs::path& root) {
        AppendRecord({results(root), root / "unmounted", "PC-07"}, testing::SampleRecord(1));
        return results(root) / "waiting/PC-07/2026-12-15.jsonl";
    });
    QTest::newRow("a new machine's first record on the share") << TWrite([=](const fs::path& root) {
        AppendRecord({results(root), root / "share", "PC-07"}, testing::SampleRecord(1));
        return root / "share/PC-07/2026-12-15.jsonl";
    });
    QTest::newRow("a new account's first unfinished work") << TWrite([](const fs::path& root) {
        const fs::path file = root / "home/.local/share/tj.maktab/unfinished/sample.json";
        common::unfinished::ReplaceDurably(file, "{}\n");
        return file;
    });
}

// The power goes the moment the record or the save is written: all that was
// flushed stays, the new names no flush saw are gone, and the file is still
// found where the pupil's work or the record was shown kept.
void TestNewFolders::keptThroughPowerCut()
{
    QFETCH(TWrite, write);
    QTemporaryDir dir;
    const fs::path root = PathOf(dir.path());
    fs::create_directories(root / "home/.local/share");
    fs::create_directory(root / "share");
    MarkRoomFolder(root / "share");
    const std::set<fs::path> before = Everything(root);
    const TWatched watched;
    const fs::path file = write(root);
    QVERIFY(fs::is_regular_file(file));
    QVERIFY2(SurvivesCut(root, before, file), file.string().c_str());
}

QTEST_GUILESS_MAIN(TestNewFolders)
#include "tst_newfolders.moc"
