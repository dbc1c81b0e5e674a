// SPDX-License-Identifier: GPL-3.0-or-later
// One window a program and user: a second start, a real process as a
// pupil's double click makes it, brings the running window to the front
// and ends; a socket left by a crash does not stop a start, and the suite
// on a USB stick opens its own window beside the installed one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "oneinstance.h"
#include "portable.h"

namespace {

// Long enough for a loaded machine to start a program.
constexpr int kStartMs = 30000;

// A copy of the probe in a folder of its own, portable or not, and each
// start of it, in a home and runtime folder of the test's own.
class TSuite {
public:
    explicit TSuite(const QTemporaryDir& root, const QString& name, bool portable)
        : root_(root), bin_(root.filePath(name))
    {
        QVERIFY(QDir().mkpath(bin_));
        QVERIFY(QFile::copy(QStringLiteral(INSTANCE_PROBE), Probe()));
        if (portable) {
            QFile ini(QDir(bin_).filePath(common::kPortableFile));
            QVERIFY(ini.open(QIODevice::WriteOnly));
        }
    }

    QString Probe() const { return QDir(bin_).filePath(QStringLiteral("instance_probe")); }

    std::unique_ptr<QProcess> Start() const
    {
        auto probe = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = root_.filePath(QStringLiteral("home"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + QStringLiteral("/etc-xdg"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        probe->setProcessEnvironment(env);
        probe->start(Probe(), {});
        return probe;
    }

    QString Runtime() const { return root_.filePath(QStringLiteral("runtime")); }

private:
    const QTemporaryDir& root_;
    QString bin_;
};

// Whether the probe printed the word (among what it printed before) in time.
bool Says(QProcess& probe, const QByteArray& word)
{
    QByteArray out;
    QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        out += probe.readAllStandardOutput();
        if (out.split('\n').contains(word)) return true;
        if (probe.state() == QProcess::NotRunning) return false;
        probe.waitForReadyRead(100);
    }
    return false;
}

// The probes still running killed, so none outlives the test.
struct TRunning {
    std::vector<std::unique_ptr<QProcess>> Probes;
    ~TRunning()
    {
        for (const auto& p : Probes) {
            p->kill();
            p->waitForFinished();
        }
    }
};

} // namespace

class TestOneInstance : public QObject {
    Q_OBJECT

private slots:
    void laterStart_data();
    void laterStart();
    void nameOfEachStart_data();
    void nameOfEachStart();
};

void TestOneInstance::laterStart_data()
{
    QTest::addColumn<bool>("crashed");   // the first start killed before the second
    QTest::addColumn<bool>("fromStick"); // the second from a portable suite's folder
    QTest::addColumn<bool>("opens");     // the second opens a window of its own
    QTest::newRow("the first runs: the second brings it back") << false << false << false;
    QTest::newRow("the first crashed: its socket does not stop the second")
        << true << false << true;
    QTest::newRow("a suite on a stick beside the installed one") << false << true << true;
}

// The start that opens a window hears of the next one: that start ends
// with exit code 0 and no window of its own, and the window comes back
// from the task bar.
void TestOneInstance::laterStart()
{
    QFETCH(bool, crashed);
    QFETCH(bool, fromStick);
    QFETCH(bool, opens);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const TSuite installed(root, QStringLiteral("installed"), false);
    const TSuite stick(root, QStringLiteral("stick"), true);
    QVERIFY(QDir().mkpath(installed.Runtime()));
    QVERIFY(QFile::setPermissions(installed.Runtime(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    TRunning running;
    const TSuite& second = fromStick ? stick : installed;

    running.Probes.push_back(installed.Start());
    QProcess& first = *running.Probes.back();
    QVERIFY(Says(first, "shown"));
    if (crashed) {
        first.kill();
        QVERIFY(first.waitForFinished());
        // What the crash left behind: the socket it listened on.
        QVERIFY(!QDir(installed.Runtime())
                     .entryList({QStringLiteral("tj.maktab.probe.*")}, QDir::System)
                     .isEmpty());
    }
    running.Probes.push_back(second.Start());
    QProcess* window = &first;
    if (opens) {
        QVERIFY(Says(*running.Probes.back(), "shown"));
        window = running.Probes.back().get();
        running.Probes.push_back(second.Start());
    }
    QProcess& later = *running.Probes.back();
    QVERIFY(later.waitForFinished(kStartMs));
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QVERIFY(!later.readAllStandardOutput().contains("shown"));
    QVERIFY(Says(*window, "front"));
    if (fromStick) QCOMPARE(first.state(), QProcess::Running);
}

void TestOneInstance::nameOfEachStart_data()
{
    QTest::addColumn<QStringList>("one"); // program, user, portable folder
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<bool>("same");
    const QStringList pupil{"Sample", "pupil", ""};
    QTest::newRow("the same start again") << pupil << pupil << true;
    QTest::newRow("another program") << pupil << QStringList{"Other", "pupil", ""} << false;
    QTest::newRow("another user") << pupil << QStringList{"Sample", "teacher", ""} << false;
    QTest::newRow("from a stick") << pupil << QStringList{"Sample", "pupil", "/media/usb/bin"}
                                  << false;
    QTest::newRow("the parts shifted")
        << QStringList{"Sample", "pupil", "x"} << QStringList{"Sample", "pupilx", ""} << false;
}

// A start finds the window of its own program, user and suite only; the
// name stays short enough for a socket in a deep runtime folder.
void TestOneInstance::nameOfEachStart()
{
    QFETCH(QStringList, one);
    QFETCH(QStringList, other);
    QFETCH(bool, same);
    const QString a = common::InstanceName(one[0], one[1], one[2]);
    const QString b = common::InstanceName(other[0], other[1], other[2]);
    QCOMPARE(a == b, same);
    QVERIFY2(a.size() <= 48, qPrintable(a));
}

QTEST_GUILESS_MAIN(TestOneInstance)
#include "tst_oneinstance.moc"
