// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QtTest>

#include "settingsfile.h"
#include "suitesettings.h"

using namespace common;
using testing::WriteSettings;

// The user's and the system's files in folders of their own, named to the
// reader as XDG names them; every row in new folders, so no file read
// before is remembered.
class TestSuiteSettings : public QObject {
    Q_OBJECT

private slots:
    void userWinsOverSystem_data();
    void userWinsOverSystem();
    void systemAloneSetsTheRoom_data();
    void systemAloneSetsTheRoom();
};

void TestSuiteSettings::userWinsOverSystem_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<int>("scale");
    const QByteArray none;
    QTest::newRow("no files") << none << none << 5;
    QTest::newRow("system 10") << QByteArray("MarkScale=10\n") << none << 10;
    QTest::newRow("system 5") << QByteArray("MarkScale=5\n") << none << 5;
    QTest::newRow("user 10") << none << QByteArray("MarkScale=10\n") << 10;
    QTest::newRow("user 10 under [General]")
        << none << QByteArray("[General]\nMarkScale=10\n") << 10;
    QTest::newRow("user 10 in blanks") << none << QByteArray("MarkScale =  10 \r\n") << 10;
    QTest::newRow("system 10, user 5")
        << QByteArray("MarkScale=10") << QByteArray("MarkScale=5") << 5;
    QTest::newRow("system 5, user 10")
        << QByteArray("MarkScale=5") << QByteArray("MarkScale=10") << 10;
    QTest::newRow("system 10, user's file without it")
        << QByteArray("MarkScale=10") << QByteArray("[Other]\nMarkScale=5\n") << 10;
    QTest::newRow("system 10, user's file not settings")
        << QByteArray("MarkScale=10") << QByteArray("\x00\xff\xfe binary", 10) << 10;
    QTest::newRow("system 7") << QByteArray("MarkScale=7") << none << 5;
    QTest::newRow("system garbage") << QByteArray("MarkScale=ten") << none << 5;
    QTest::newRow("system 10.0") << QByteArray("MarkScale=10.0") << none << 5;
    QTest::newRow("system +10") << QByteArray("MarkScale=+10") << none << 5;
    QTest::newRow("system 10, 0") << QByteArray("MarkScale=10, 0") << none << 5;
    // A value the user set, even a wrong one, is the user's: 5, not the system's.
    QTest::newRow("system 10, user garbage")
        << QByteArray("MarkScale=10") << QByteArray("MarkScale=x") << 5;
    QTest::newRow("system 10, user empty")
        << QByteArray("MarkScale=10") << QByteArray("MarkScale=") << 5;
    QTest::newRow("system 10, user 7")
        << QByteArray("MarkScale=10") << QByteArray("MarkScale=7") << 5;
}

void TestSuiteSettings::userWinsOverSystem()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(int, scale);
    const QTemporaryDir home, machine, unused;
    WriteSettings(home.path(), user);
    WriteSettings(machine.path(), system);
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // The first folder of the list that holds the value wins, as XDG has it.
    qputenv("XDG_CONFIG_DIRS", (machine.path() + u':' + unused.path()).toLocal8Bit());
    QCOMPARE(static_cast<int>(SystemMarkScale()), scale);
}

void TestSuiteSettings::systemAloneSetsTheRoom_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("asks");
    const QByteArray none;
    QTest::newRow("no files") << none << none << "" << false;
    QTest::newRow("system sets both")
        << QByteArray("ResultsFolder=//server/results\nAskPupilName=1\n") << none
        << "//server/results" << true;
    QTest::newRow("Windows share, blanks around")
        << QByteArray("ResultsFolder = \"\\\\\\\\server\\\\results\" \r\n") << none
        << "\\\\server\\results" << false;
    QTest::newRow("a folder with blanks and Tajik letters")
        << QByteArray("ResultsFolder=/mnt/синфи 7/натиҷаҳо\n") << none << "/mnt/синфи 7/натиҷаҳо"
        << false;
    // A pupil's own file changes nothing the room is set to.
    QTest::newRow("user's alone, ignored")
        << none << QByteArray("ResultsFolder=/home/pupil/x\nAskPupilName=1\n") << "" << false;
    QTest::newRow("user's switches nothing off")
        << QByteArray("ResultsFolder=/srv/r\nAskPupilName=1\n")
        << QByteArray("ResultsFolder=\nAskPupilName=0\n") << "/srv/r" << true;
    QTest::newRow("asking: 0") << QByteArray("AskPupilName=0") << none << "" << false;
    QTest::newRow("asking: 1 in blanks") << QByteArray("AskPupilName = 1 ") << none << "" << true;
    QTest::newRow("asking: yes") << QByteArray("AskPupilName=yes") << none << "" << false;
    QTest::newRow("asking: 10") << QByteArray("AskPupilName=10") << none << "" << false;
    QTest::newRow("empty folder") << QByteArray("ResultsFolder=") << none << "" << false;
}

void TestSuiteSettings::systemAloneSetsTheRoom()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(QString, folder);
    QFETCH(bool, asks);
    const QTemporaryDir home, machine;
    WriteSettings(home.path(), user);
    WriteSettings(machine.path(), system);
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", machine.path().toLocal8Bit());
    QCOMPARE(SystemResultsFolder(), folder);
    QCOMPARE(SystemAsksPupilName(), asks);
}

QTEST_GUILESS_MAIN(TestSuiteSettings)
#include "tst_suitesettings.moc"
