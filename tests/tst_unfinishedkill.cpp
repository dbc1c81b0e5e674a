// SPDX-License-Identifier: GPL-3.0-or-later
// Each window killed (SIGKILL) at random moments while a script types and
// presses (unfinished_typist), and started again each time: it comes back
// with the work of the last save, at most the action under way lost or
// kept, never crashes, and never finds its save file damaged.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "envnumber.h"
#include "windows.h"

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace {

struct TRun {
    QJsonObject Start; // the state the window opened with
    QJsonObject Last;  // the last state printed: the opening one where none after
    QString Pending;   // the action begun after it, if any
};

QJsonObject Parsed(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

TRun ReadRun(const QByteArray& output)
{
    TRun run;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("START ")) {
            run.Start = run.Last = Parsed(line.mid(6));
        } else if (line.startsWith("NEXT ")) {
            run.Pending = QString::fromUtf8(line.mid(5));
        } else if (line.startsWith("STATE ")) {
            // A line cut by the kill does not read as JSON.
            const QJsonObject state = Parsed(line.mid(6));
            if (state.isEmpty()) continue;
            run.Last = state;
            run.Pending.clear();
        }
    }
    return run;
}

// The answers after the action, where it changes them: a digit typed at the
// end of a box (the cursor stays there) or the last one erased.
QJsonArray AfterKey(QJsonArray answers, const QStringList& boxes, const QStringList& action)
{
    const int at = static_cast<int>(boxes.indexOf(action[1]));
    QString text = answers[at].toString();
    if (action[0] == "type")
        text += action[2];
    else
        text.chop(1);
    answers[at] = text;
    return answers;
}

// Why the state a window came back with is not the last save's or the
// one the pending action made; empty when it is one of them.
QString Lost(const QJsonObject& back, const TRun& before, const testing::TWindowDescription& window)
{
    if (back == before.Last) return {};
    const QStringList action = before.Pending.split(' ');
    const QJsonObject& last = before.Last;
    const bool sameMoment = back["moment"] == last["moment"];
    if (action[0] == "type" || action[0] == "erase") {
        const QJsonArray after = AfterKey(last["answers"].toArray(), window.Answers, action);
        if (sameMoment && back["buttons"] == last["buttons"] && back["answers"] == after) return {};
    } else if (action[0] == "press") {
        const bool empty = std::ranges::all_of(
            back["answers"].toArray(), [](const QJsonValue& v) { return v.toString().isEmpty(); });
        if (sameMoment && back["answers"] == last["answers"]) return {};
        if (empty && action[1] == window.Task) return {};
    }
    return QStringLiteral("came back with %1\nafter %2\nwith \"%3\" under way")
        .arg(QJsonDocument(back).toJson(QJsonDocument::Compact),
             QJsonDocument(last).toJson(QJsonDocument::Compact), before.Pending);
}

} // namespace

class TestUnfinishedKill : public QObject {
    Q_OBJECT

private slots:
    void killedAndStartedAgain_data();
    void killedAndStartedAgain();
};

void TestUnfinishedKill::killedAndStartedAgain_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestUnfinishedKill::killedAndStartedAgain()
{
#ifdef Q_OS_WIN
    QSKIP("killing a process mid-write is tried on Linux");
#else
    QFETCH(QString, program);
    const testing::TWindowDescription& window = testing::Window(program);
    QTemporaryDir folder;
    const int kills = testing::EnvNumber("UNFINISHED_KILLS", 8);
    QRandomGenerator random(static_cast<quint32>(testing::EnvNumber("UNFINISHED_SEED", 28)));
    std::optional<TRun> before;
    for (int k = 0; k <= kills; ++k) {
        QProcess typist;
        typist.start(QStringLiteral(TYPIST),
                     {program, folder.path(), QString::number(random.generate() % 100000)});
        QVERIFY2(typist.waitForStarted(), qPrintable(typist.errorString()));
        // Open: its first line is out.
        while (!typist.canReadLine() && typist.state() == QProcess::Running)
            typist.waitForReadyRead(5000);
        QByteArray output = typist.readAll();
        QVERIFY2(output.startsWith("START "), output.constData());
        const TRun opened = ReadRun(output);
        if (before) {
            const QString lost = Lost(opened.Start, *before, window);
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("kill %1: ").arg(k) + lost));
        }
        if (k == kills) {
            typist.kill();
            typist.waitForFinished();
            break;
        }
        // Typing, for a moment of 0 to 300 ms; then the power goes.
        QTest::qWait(static_cast<int>(random.bounded(300)));
        // A typist that ended by itself has crashed; its id is no longer its own.
        QVERIFY2(typist.state() == QProcess::Running, typist.readAllStandardError().constData());
        const auto pid = static_cast<pid_t>(typist.processId());
        QVERIFY(pid > 0);
        ::kill(pid, SIGKILL);
        QVERIFY(typist.waitForFinished(5000));
        QCOMPARE(typist.exitStatus(), QProcess::CrashExit);
        output += typist.readAll();
        before = ReadRun(output);
        const QStringList aside = QDir(folder.path()).entryList({"*damaged*"}, QDir::Files);
        QVERIFY2(aside.isEmpty(), qPrintable(aside.join(' ')));
    }
#endif
}

QTEST_GUILESS_MAIN(TestUnfinishedKill)
#include "tst_unfinishedkill.moc"
