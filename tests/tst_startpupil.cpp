// SPDX-License-Identifier: GPL-3.0-or-later
// A start as the machine's settings make it: the name asked at every start
// where the system says so, from the class lists of the results folder it
// names, whose unfinished work waits shown, and the pupil given to the
// window's platform; nothing asked where the system does not say so.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <memory>

#include "classlists.h"
#include "fakeplatform.h"
#include "pupilwork.h"
#include "resultsfolder.h"
#include "settingsfile.h"
#include "startpupil.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Once the question is on the screen: what its list showed, into shown,
// then the pupil's keys, each character as the Tajik layout sends it. The
// watch lasts as long as what it gives back.
std::unique_ptr<QTimer> AnswerTheQuestion(QStringList& shown, const QString& typed, bool cancel)
{
    auto watch = std::make_unique<QTimer>();
    QTimer* poll = watch.get();
    QObject::connect(poll, &QTimer::timeout, [&shown, poll, typed, cancel] {
        auto* dialog = qobject_cast<common::TPupilNameDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        auto* box = dialog->findChild<QLineEdit*>();
        for (int i = 0; i < dialog->findChild<QListWidget*>()->count(); ++i)
            shown << dialog->findChild<QListWidget*>()->item(i)->text();
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        QTest::keyClick(box, cancel ? Qt::Key_Escape : Qt::Key_Return);
    });
    poll->start(10);
    return watch;
}

} // namespace

class TestStartPupil : public QObject {
    Q_OBJECT

private slots:
    void askedAtEveryStart_data();
    void askedAtEveryStart();
};

void TestStartPupil::askedAtEveryStart_data()
{
    QTest::addColumn<QByteArray>("settings"); // the machine's, before the results folder
    QTest::addColumn<bool>("lists");          // the results folder keeps class lists
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("shown"); // empty where nothing is asked
    QTest::addColumn<QString>("name");      // the pupil the window gets
    QTest::addColumn<QString>("pupilClass");
    const QStringList classList{"Алиев Анвар", "Раҳимова Фарида — кори нотамом"};
    QTest::newRow("asked: the room's list, the waiting work marked")
        << QByteArray("AskPupilName=1\n") << true << "фар" << false << classList
        << "Раҳимова Фарида"
        << "5 «А»";
    QTest::newRow("asked: no lists, whose work waits")
        << QByteArray("AskPupilName=1\n") << false << "Алиев Анвар" << false
        << QStringList{"Раҳимова Фарида (5 «А»)", "Ӯрунов Ӯктам", "Фаридун Шарипов"}
        << "Алиев Анвар"
        << "";
    QTest::newRow("asked and cancelled")
        << QByteArray("AskPupilName=1\n") << true << "" << true << classList << ""
        << "";
    QTest::newRow("not asked") << QByteArray("AskPupilName=0\n") << true << "" << false
                               << QStringList{} << ""
                               << "";
}

void TestStartPupil::askedAtEveryStart()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, lists);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(QStringList, shown);
    QFETCH(QString, name);
    QFETCH(QString, pupilClass);
    const QTemporaryDir home, machine, share, data;
    const std::filesystem::path results = share.path().toStdString();
    testing::WriteSettings(machine.path(), settings + "ResultsFolder=" + share.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", machine.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // The room's shared folder, as the journal marked it.
    Write(results / common::journal::kRoomMark, "");
    if (lists) {
        Write(common::journal::ClassListFile(results, "5 «А»"), "Алиев Анвар\nРаҳимова Фарида\n");
        Write(common::journal::RoomClassFile(results), common::journal::RoomClassText("5 «А»"));
    }
    testing::TFakePlatform platform;
    platform.UnfinishedFolder = data.path() + "/unfinished";
    common::unfinished::TSavedWork work;
    work.Program = "sample";
    work.Version = EXERCISES_VERSION;
    // Shown in the alphabet's order, ӯ after у, not in the order of their bytes.
    for (const auto& [pupil, pupilClass] :
         {std::pair{"Фаридун Шарипов", ""}, {"Раҳимова Фарида", "5 «А»"}, {"Ӯрунов Ӯктам", ""}}) {
        work.Pupil = pupil;
        work.Class = pupilClass;
        common::unfinished::SaveWork(
            common::unfinished::PupilWorkFile(platform.UnfinishedFolder.toStdString(), "sample",
                                              {.Name = pupil, .Class = pupilClass}),
            work);
    }

    QStringList seen;
    const auto watch = AnswerTheQuestion(seen, typed, cancel);
    QCOMPARE(common::AskStartPupil("Sample", platform), !cancel);
    QCOMPARE(seen, shown);
    QCOMPARE(platform.Pupil.Name, name);
    QCOMPARE(platform.Pupil.Class, pupilClass);
    // The lists read are kept in this computer for a start the share does not answer.
    if (lists && !shown.isEmpty())
        QCOMPARE(common::journal::ReadClassLists(common::ClassListsCopy(platform)).size(),
                 std::size_t{1});
}

QTEST_MAIN(TestStartPupil)
#include "tst_startpupil.moc"
