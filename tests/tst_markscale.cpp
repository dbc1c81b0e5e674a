// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "markscalesetting.h"

using namespace common;

namespace {

// The settings file in a configuration folder; its text as given, none for a
// null text.
void WriteSettings(const QString& folder, const QByteArray& text)
{
    if (text.isNull()) return;
    QFile file(folder + u'/' + kSettingsFile);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The user's and the system's files in folders of their own, named to the
// reader as XDG names them; every row in new folders, so no file read
// before is remembered.
class TestMarkScale : public QObject {
    Q_OBJECT

private slots:
    void userWinsOverSystem_data();
    void userWinsOverSystem();
};

void TestMarkScale::userWinsOverSystem_data()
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

void TestMarkScale::userWinsOverSystem()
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

QTEST_GUILESS_MAIN(TestMarkScale)
#include "tst_markscale.moc"
