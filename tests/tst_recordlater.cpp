// SPDX-License-Identifier: GPL-3.0-or-later
// A window hands its check's record over and shows the mark at once; where
// the record went reaches it a while later (from the keeper's thread). Until
// then each record stays in the work saved, of that variant and the next,
// so a window closed (or a power cut) before it knows keeps it again at the
// next start, once; the waiting line follows what it is told. Every window.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "controls.h"
#include "exerciseform.h"
#include "fakeplatform.h"
#include "savedwork.h"
#include "unfinishedwork.h"
#include "windows.h"

using common::journal::TWrittenTo;
using testing::TWindowDescription;

Q_DECLARE_METATYPE(TWrittenTo)

namespace {

// A machine of the suite whose work is saved in the folder, records kept in
// memory, what became of them told only when the test says.
std::unique_ptr<testing::TFakePlatform> Machine(const QTemporaryDir& folder)
{
    auto platform = std::make_unique<testing::TFakePlatform>();
    platform->UnfinishedFolder = folder.path();
    platform->HoldOutcomes = true;
    return platform;
}

// The window on that machine, a variant on show.
std::unique_ptr<QWidget> Opened(const TWindowDescription& w, testing::TFakePlatform& platform)
{
    auto form = w.Make(platform);
    if (!w.OpensWithVariant) testing::Get<QAbstractButton>(form.get(), w.Task)->click();
    return form;
}

// The ids of the records the program's saved work holds as not kept yet.
std::vector<std::string> SavedPending(const QTemporaryDir& folder, const TWindowDescription& w)
{
    QFile file(folder.filePath(w.Name + ".json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto read = common::unfinished::ReadSavedWork(file.readAll().toStdString());
    if (!read.Work) return {};
    std::vector<std::string> ids;
    for (const std::string& line : common::TUnfinishedWork::PendingRecords(*read.Work))
        ids.push_back(common::journal::ParseRecordLine(line).Record->Id);
    return ids;
}

std::vector<std::string> IdsOf(const std::vector<common::journal::TCheckRecord>& records)
{
    std::vector<std::string> ids;
    for (const auto& r : records) ids.push_back(r.Id);
    return ids;
}

QString Mark(const QWidget* form, const TWindowDescription& w)
{
    return testing::Get<QLabel>(form, w.Mark.last())->text();
}

QString WaitingLine(const QWidget* form)
{
    const auto* line = testing::Get<QLabel>(form, QStringLiteral("WaitingLine"));
    return line->isHidden() ? QString() : line->text();
}

// A check of an answer that every window reads to the end.
void Check(QWidget* form, const TWindowDescription& w)
{
    if (!w.Continue.isEmpty() && testing::Shown(form, w.Continue))
        testing::Get<QAbstractButton>(form, w.Continue)->click();
    auto* box = testing::Get<QLineEdit>(form, w.Answers.first());
    box->clear();
    QTest::keyClicks(box, "12");
    testing::Get<QAbstractButton>(form, w.Check)->click();
}

} // namespace

class TestRecordLater : public QObject {
    Q_OBJECT

private slots:
    void savedUntilKept_data();
    void savedUntilKept();
    void closedBeforeKept_data();
    void closedBeforeKept();
    void waitingLineFollows_data();
    void waitingLineFollows();
};

void TestRecordLater::savedUntilKept_data()
{
    QTest::addColumn<QString>("program");
    for (const TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

// Two checks, the second of a new variant, before the first record is kept:
// the marks show at once, both records stay saved, each goes once it is kept.
void TestRecordLater::savedUntilKept()
{
    QFETCH(QString, program);
    const TWindowDescription& w = testing::Window(program);
    QTemporaryDir folder;
    auto platform = Machine(folder);
    auto form = Opened(w, *platform);
    QSignalSpy settled(form.get(), SIGNAL(RecordSettled()));
    Check(form.get(), w);
    QVERIFY(!Mark(form.get(), w).isEmpty());
    if (!w.Continue.isEmpty()) testing::Get<QAbstractButton>(form.get(), w.Continue)->click();
    testing::Get<QAbstractButton>(form.get(), w.Task)->click();
    QCOMPARE(SavedPending(folder, w), IdsOf(platform->Records));
    Check(form.get(), w);
    QVERIFY(!Mark(form.get(), w).isEmpty());
    QCOMPARE(settled.size(), 0);
    QCOMPARE(SavedPending(folder, w), IdsOf(platform->Records));
    QCOMPARE(platform->Records.size(), std::size_t(2));

    platform->TellHeld();
    QCOMPARE(settled.size(), 2);
    QCOMPARE(SavedPending(folder, w), std::vector<std::string>());
    QCOMPARE(platform->Errors, QStringList());
}

void TestRecordLater::closedBeforeKept_data()
{
    savedUntilKept_data();
}

// The window closed before it is told: the next start keeps the record
// again, once, and the word that comes late to the closed window is lost
// quietly.
void TestRecordLater::closedBeforeKept()
{
    QFETCH(QString, program);
    const TWindowDescription& w = testing::Window(program);
    QTemporaryDir folder;
    auto first = Machine(folder);
    auto form = Opened(w, *first);
    Check(form.get(), w);
    const std::vector<std::string> checked = IdsOf(first->Records);
    form.reset();
    first->TellHeld();

    auto second = Machine(folder);
    second->HoldOutcomes = false;
    form = w.Make(*second);
    QCOMPARE(IdsOf(second->Records), checked);
    QVERIFY(!Mark(form.get(), w).isEmpty());
    QCOMPARE(SavedPending(folder, w), std::vector<std::string>());
    QCOMPARE(second->Errors, QStringList());
}

void TestRecordLater::waitingLineFollows_data()
{
    QTest::addColumn<TWrittenTo>("first");
    QTest::addColumn<bool>("firstUnmarked");
    QTest::addColumn<TWrittenTo>("then");
    QTest::addColumn<QString>("line");
    const QString waiting = common::TExerciseForm::WaitingWords();
    const QString unmarked = common::TExerciseForm::UnmarkedWords();
    QTest::newRow("on the share") << TWrittenTo::Shared << false << TWrittenTo::Shared << QString();
    QTest::newRow("waiting") << TWrittenTo::Waiting << false << TWrittenTo::Waiting << waiting;
    QTest::newRow("waiting, then on the share")
        << TWrittenTo::Waiting << false << TWrittenTo::Shared << QString();
    QTest::newRow("unmarked folder")
        << TWrittenTo::Waiting << true << TWrittenTo::Waiting << waiting;
    QTest::newRow("unmarked folder, then on the share")
        << TWrittenTo::Waiting << true << TWrittenTo::Shared << QString();
}

// Two checks, the first told as it waits; the line says the second's, and
// the window keeps its height with the line off.
void TestRecordLater::waitingLineFollows()
{
    QFETCH(TWrittenTo, first);
    QFETCH(bool, firstUnmarked);
    QFETCH(TWrittenTo, then);
    QFETCH(QString, line);
    const TWindowDescription& w = testing::Windows().front();
    QTemporaryDir folder;
    auto platform = Machine(folder);
    platform->HoldOutcomes = false;
    auto form = Opened(w, *platform);
    const QSize plain = form->size();
    platform->WrittenTo = first;
    platform->Unmarked = firstUnmarked;
    Check(form.get(), w);
    QCOMPARE(WaitingLine(form.get()), first == TWrittenTo::Shared ? QString()
                                      : firstUnmarked ? common::TExerciseForm::UnmarkedWords()
                                                      : common::TExerciseForm::WaitingWords());
    platform->WrittenTo = then;
    platform->Unmarked = false;
    Check(form.get(), w);
    QCOMPARE(WaitingLine(form.get()), line);
    QCOMPARE(form->size().height() == plain.height(), line.isEmpty());
}

QTEST_MAIN(TestRecordLater)
#include "tst_recordlater.moc"
