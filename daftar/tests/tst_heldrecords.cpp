// SPDX-License-Identifier: GPL-3.0-or-later
// Records written by earlier versions of the programs, kept in
// data/records-<version>/: this journal must read every line of them as a
// record and rebuild each without a flag, whatever has changed since.
#include <QtTest>
#include <filesystem>

#include "examine.h"
#include "journalreader.h"

namespace fs = std::filesystem;
using common::journal::TLoadedJournal;
using common::journal::TLoadedRecord;

Q_DECLARE_METATYPE(TLoadedRecord)

namespace {

// Every held set, one per version, in the order of their names.
std::vector<fs::path> HeldSets()
{
    std::vector<fs::path> sets;
    for (const auto& entry : fs::directory_iterator(HELD_RECORDS_DIR))
        if (entry.is_directory() && entry.path().filename().string().starts_with("records-"))
            sets.push_back(entry.path());
    std::sort(sets.begin(), sets.end());
    return sets;
}

// A record's place for a row's name: "records-1.0.0/<file>:<line>".
QString Place(const fs::path& file, std::size_t line)
{
    return QString::fromStdString((file.parent_path().filename() / file.filename()).string())
           + QStringLiteral(":%1").arg(line);
}

} // namespace

class TestHeldRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!HeldSets().empty(), HELD_RECORDS_DIR); }
    void everyLineIsARecord_data();
    void everyLineIsARecord();
    void everyRecordFollows_data();
    void everyRecordFollows();
};

void TestHeldRecords::everyLineIsARecord_data()
{
    QTest::addColumn<QString>("folder");
    for (const fs::path& set : HeldSets())
        QTest::newRow(qPrintable(QString::fromStdString(set.filename().string())))
            << QString::fromStdString(set.string());
}

void TestHeldRecords::everyLineIsARecord()
{
    QFETCH(QString, folder);
    const TLoadedJournal journal = common::journal::ReadResultsFolders({folder.toStdString()});
    for (const auto& skipped : journal.Skipped)
        QFAIL(qPrintable(Place(skipped.File, skipped.Line) + ": "
                         + QString::fromStdString(skipped.Note)));
    // Written by this version's own format or an earlier one: nothing new to note.
    for (const TLoadedRecord& loaded : journal.Records)
        QVERIFY2(loaded.Note.empty(), qPrintable(Place(loaded.File, loaded.Line) + ": "
                                                 + QString::fromStdString(loaded.Note)));
    QVERIFY2(!journal.Records.empty(), "a held set without records");
}

void TestHeldRecords::everyRecordFollows_data()
{
    QTest::addColumn<TLoadedRecord>("loaded");
    for (const fs::path& set : HeldSets())
        for (const TLoadedRecord& loaded : common::journal::ReadResultsFolders({set}).Records)
            QTest::newRow(qPrintable(Place(loaded.File, loaded.Line))) << loaded;
}

void TestHeldRecords::everyRecordFollows()
{
    QFETCH(TLoadedRecord, loaded);
    const daftar::TExamined examined = daftar::Examine(loaded.Record);
    QStringList differences;
    for (const std::string& d : examined.Differences) differences << QString::fromStdString(d);
    QVERIFY2(!examined.Flagged(), qPrintable(differences.join("; ")));
}

QTEST_MAIN(TestHeldRecords)
#include "tst_heldrecords.moc"
