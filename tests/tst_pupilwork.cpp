// SPDX-License-Identifier: GPL-3.0-or-later
// Each pupil's unfinished work in a file of its own: a start takes up its
// own pupil's work alone, never another's, and the one file of before is
// still taken back, as the pupil it names.
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "folderfiles.h"
#include "pupilwork.h"
#include "savedworkfile.h"

using namespace common::unfinished;
namespace fs = std::filesystem;

namespace {

const TWorkOwner kOwner{.Program = "sample", .Version = "1.0.0"};
constexpr std::string_view kStamp = "20261215T104103";
const TWorkPupil kFarida{.Name = "Раҳимова Фарида", .Class = "5 «А»"};
const TWorkPupil kAnvar{.Name = "Алиев Анвар", .Class = "5 «А»"};
const TWorkPupil kNoName{};

TSavedWork WorkOf(const TWorkPupil& pupil, const std::string& program = kOwner.Program)
{
    TSavedWork work;
    work.Program = program;
    work.Version = kOwner.Version;
    work.Day = "2026-12-15";
    work.Now = "2026-12-15T10:41:03.000";
    work.Pupil = pupil.Name;
    work.Class = pupil.Class;
    return work;
}

// The files a folder starts with: the 1.0.0 file ("before", one for every
// pupil) and the pupils' own files.
struct TFolder {
    std::optional<TWorkPupil> Before; // whose work the file of before holds
    std::vector<TWorkPupil> Own;
};

} // namespace

Q_DECLARE_METATYPE(TFolder)
Q_DECLARE_METATYPE(TWorkPupil)

class TestPupilWork : public QObject {
    Q_OBJECT

private slots:
    void filePerPupil();
    void takesOnlyThePupilsOwn_data();
    void takesOnlyThePupilsOwn();
    void namesWhoseWorkWaits();
};

// A file a pupil's name alone decides, and that stays the same from one
// version to the next (a start after an update still finds the work).
void TestPupilWork::filePerPupil()
{
    const fs::path folder = "/u";
    QCOMPARE(PupilWorkFile(folder, "sample", kNoName), fs::path("/u/sample.json"));
    QCOMPARE(PupilWorkFile(folder, "sample", kFarida), PupilWorkFile(folder, "sample", kFarida));
    QCOMPARE(PupilWorkFile(folder, "sample", {.Name = "Али", .Class = ""}),
             fs::path("/u/sample-69cf884a99f83b54.json"));
    const std::vector<TWorkPupil> others{kAnvar,
                                         {.Name = kFarida.Name, .Class = "6 «А»"},
                                         {.Name = kFarida.Name, .Class = ""},
                                         // The class and the name do not run into each other.
                                         {.Name = "«А» Раҳимова Фарида", .Class = "5"}};
    for (const TWorkPupil& other : others)
        QVERIFY(PupilWorkFile(folder, "sample", other) != PupilWorkFile(folder, "sample", kFarida));
}

void TestPupilWork::takesOnlyThePupilsOwn_data()
{
    QTest::addColumn<TFolder>("found");
    QTest::addColumn<TWorkPupil>("pupil"); // who starts
    QTest::addColumn<bool>("taken");
    QTest::newRow("the pupil's own") << TFolder{{}, {kFarida, kAnvar}} << kFarida << true;
    QTest::newRow("another's only: left to them") << TFolder{{}, {kAnvar}} << kFarida << false;
    QTest::newRow("the same name in another class")
        << TFolder{{}, {{.Name = kFarida.Name, .Class = "6 «Б»"}}} << kFarida << false;
    QTest::newRow("1.0.0's file, the pupil's name in it")
        << TFolder{TWorkPupil{.Name = kFarida.Name, .Class = ""}, {}} << kFarida << true;
    QTest::newRow("1.0.0's file, another's name in it")
        << TFolder{TWorkPupil{.Name = kAnvar.Name, .Class = ""}, {}} << kFarida << false;
    QTest::newRow("1.0.0's file, no name in it") << TFolder{kNoName, {}} << kFarida << false;
    QTest::newRow("no name asked: the unnamed work")
        << TFolder{kNoName, {kFarida}} << kNoName << true;
    QTest::newRow("no name asked, 1.0.0's file named: taken without the name")
        << TFolder{TWorkPupil{.Name = kFarida.Name, .Class = ""}, {}} << kNoName << true;
    QTest::newRow("no name asked, pupils' files only")
        << TFolder{{}, {kFarida}} << kNoName << false;
}

// Whoever starts, the files of the others are left as they were, byte for
// byte; the work taken is the starting pupil's, and carries no other name.
void TestPupilWork::takesOnlyThePupilsOwn()
{
    QFETCH(TFolder, found);
    QFETCH(TWorkPupil, pupil);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path before = PupilWorkFile(folder, kOwner.Program, kNoName);
    if (found.Before) SaveWork(before, WorkOf(*found.Before));
    for (const TWorkPupil& own : found.Own)
        SaveWork(PupilWorkFile(folder, kOwner.Program, own), WorkOf(own));
    std::map<fs::path, std::string> others;
    for (const auto& entry : fs::directory_iterator(folder))
        others[entry.path()] = testing::Contents(entry.path());
    const fs::path mine = PupilWorkFile(folder, kOwner.Program, pupil);
    const bool movesBefore = taken && !pupil.Name.empty() && !fs::exists(mine);

    const std::optional<TSavedWork> work = TakePupilWork(folder, kOwner, pupil, kStamp);
    QCOMPARE(work.has_value(), taken);
    if (work) {
        QCOMPARE(work->Pupil, pupil.Name);
        QCOMPARE(work->Class, pupil.Class);
    }
    // The file of before, taken by a named pupil, is theirs from now on.
    if (movesBefore) {
        QVERIFY(!fs::exists(before));
        QCOMPARE(testing::Contents(mine), others[before]);
        others.erase(before);
        others[mine] = testing::Contents(mine);
    }
    for (const auto& [file, text] : others) {
        QVERIFY2(fs::exists(file), file.string().c_str());
        QCOMPARE(testing::Contents(file), text);
    }
    QCOMPARE(testing::Names(folder).size(), qsizetype(others.size()));
}

// The question shows whose work waits: each named pupil once, in the
// order of the names' bytes, whatever else the folder holds.
void TestPupilWork::namesWhoseWorkWaits()
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    QVERIFY(WaitingPupils(folder / "none", kOwner).empty());
    const TWorkPupil zarina{.Name = "Зарина", .Class = ""};
    SaveWork(PupilWorkFile(folder, kOwner.Program, kFarida), WorkOf(kFarida));
    SaveWork(PupilWorkFile(folder, kOwner.Program, kAnvar), WorkOf(kAnvar));
    SaveWork(PupilWorkFile(folder, kOwner.Program, kNoName), WorkOf(zarina)); // 1.0.0's
    // Another program's, a damaged one, one under a name not its own.
    SaveWork(PupilWorkFile(folder, "other", kAnvar),
             WorkOf({.Name = "Бобо", .Class = ""}, "other"));
    std::ofstream(PupilWorkFile(folder, kOwner.Program, {.Name = "Шер", .Class = ""})) << "{\"for";
    SaveWork(PupilWorkFile(folder, kOwner.Program, {.Name = "Нодир", .Class = ""}),
             WorkOf({.Name = "Манижа", .Class = ""}));
    const std::vector<TWorkPupil> waiting = WaitingPupils(folder, kOwner);
    QCOMPARE(waiting.size(), std::size_t{3});
    QCOMPARE(waiting[0], kAnvar);
    QCOMPARE(waiting[1], zarina);
    QCOMPARE(waiting[2], kFarida);
    // Reading changes nothing.
    QCOMPARE(testing::Names(folder).size(), 6);
}

QTEST_APPLESS_MAIN(TestPupilWork)
#include "tst_pupilwork.moc"
