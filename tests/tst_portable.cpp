// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "inifile.h"
#include "portable.h"
#include "samplerecord.h"
#include "suitesettings.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace common;

namespace {

// Checks how a suite run from a stick behaves: first the parsing of the hand-written text, then
// the folders derived from where that text lies, and last a probe program run as a process of its
// own. For the last part TStick lays out a stick, a machine and a home under one temporary folder.
// Its Run() points the probe's environment there and turns the printed name=value lines into a
// map, which the tests compare with the paths TStick gives. ProfileFiles() then shows whether the
// run left any file in the home.
void WriteFile(const QString& path, const QByteArray& text)
{
    // Opening a QFile for writing does not create folders, so the parent has to be there first. A
    // failed check returns from this helper alone: the test is marked failed, but its caller goes
    // on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty text passes with 0 bytes written and still leaves a file, which is what the rows
    // with an empty portable.ini need.
    QCOMPARE(file.write(text), text.size());
}

QString Text(const std::filesystem::path& path)
{
    // Going through UTF-16 gives the same text whatever the native encoding of paths is, so it can
    // be compared with the QString paths of QDir.
    return QString::fromStdU16String(path.u16string());
}

// A folder as a stick holds the suite: the probe program, and portable.ini
// beside it unless the text is null. The machine's and the user's settings
// and folders are others of its own, the machine's asking for everything a
// portable suite must not take from it.
class TStick {
public:
    // Null and empty differ here: QByteArray() leaves portable.ini out, while QByteArray("")
    // writes one of no bytes, and that alone makes the suite portable.
    explicit TStick(const QByteArray& ini)
    {
        // The folder has to come before the copy, as QFile::copy() creates none. The copy keeps
        // the permissions of the source, so the probe can be started from the stick.
        QVERIFY(QDir().mkpath(Bin()));
        QVERIFY(QFile::copy(QStringLiteral(PORTABLE_PROBE), Probe()));
        if (!ini.isNull()) WriteFile(Bin() + u'/' + kPortableFile, ini);
        QVERIFY(QDir().mkpath(Shared()));
        // These values differ from the defaults of 5 and 0 that the tests expect, so a setting
        // taken from the machine by mistake shows in the probe's output.
        WriteFile(Machine() + u'/' + kSettingsFile,
                  "MarkScale=10\nAskPupilName=1\nResultsFolder=" + Shared().toUtf8() + '\n');
        // The home starts without a file in it, so whatever ProfileFiles() finds after a run was
        // written by that run.
        QVERIFY(QDir().mkpath(Profile()));
    }

    QString Bin() const { return root_.filePath(QStringLiteral("stick/bin")); }
    // The name carries no .exe: the tests that make a TStick are skipped on Windows before they
    // make one.
    QString Probe() const { return Bin() + QStringLiteral("/portable_probe"); }
    QString Machine() const { return root_.filePath(QStringLiteral("etc-xdg")); }
    QString Shared() const { return root_.filePath(QStringLiteral("share")); }
    // The user's home, holding its configuration and data folders.
    QString Profile() const { return root_.filePath(QStringLiteral("home")); }

    // What the probe printed, by name; empty where it failed.
    QMap<QString, QString> Run(const QStringList& arguments = {}) const
    {
        QProcess probe;
        // The probe gets a changed copy of this process's environment, so the test's own variables
        // stay as they are. HOME and the XDG variables all have to be replaced, or the probe could
        // read or write the real user's folders.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), Profile());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Profile() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Profile() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), Profile() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), Machine());
        probe.setProcessEnvironment(env);
        probe.start(Probe(), arguments);
        QMap<QString, QString> printed;
        // A probe that does not start, runs longer than 30 seconds or returns an error gives an
        // empty map. Looking up a name in it yields an empty string, so a test should first
        // compare a value it expects to be non-empty.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return printed;
        // The line is cut at its first equals sign only: "local=/a=b" gives the name "local" and
        // the value "/a=b".
        for (const QString& line :
             QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            printed.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        return printed;
    }

    // Every file under the user's home.
    QStringList ProfileFiles() const
    {
        QStringList files;
        // Hidden is needed because the configuration and data folders begin with a dot, and files
        // below them would otherwise be missed. Folders themselves are not listed, so an empty one
        // left behind does not count.
        QDirIterator it(Profile(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        return files;
    }

private:
    // Removes the whole tree when the TStick goes, so paths taken from it are good only while it
    // lives.
    QTemporaryDir root_;
};

} // namespace

// QtTest calls a slot ending in _data first, then its partner once for each row. The names given
// to QFETCH must be those of the columns, with the same types.
class TestPortable : public QObject {
    Q_OBJECT

private slots:
    void iniValue_data();
    void iniValue();
    void folder_data();
    void folder();
    void programTakesTheStick_data();
    void programTakesTheStick();
    void recordStaysOnTheStick_data();
    void recordStaysOnTheStick();
};

// The file is written by hand, in Notepad as often as not.
void TestPortable::iniValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    // Null where the text has no value.
    QTest::addColumn<QByteArray>("value");
    // A null array stands for a missing value. The row with an empty value has QByteArray("")
    // instead, which is not null.
    const QByteArray none;
    const QByteArray scale("MarkScale"), folder("ResultsFolder");
    QTest::newRow("plain") << QByteArray("MarkScale=10\n") << scale << QByteArray("10");
    // The blanks around the key, the tab before the value and the blank and carriage return after
    // it all have to go: "  MarkScale =\t10 \r" is read as "10".
    QTest::newRow("blanks, CRLF, no last newline")
        << QByteArray("AskPupilName=1\r\n  MarkScale =\t10 \r\n") << scale << QByteArray("10");
    // The hex escape ends at the M, which is not a hex digit. A key starting with a letter from A
    // to F would be drawn into it.
    QTest::newRow("Notepad's byte-order mark")
        << QByteArray("\xEF\xBB\xBFMarkScale=10\r\n") << scale << QByteArray("10");
    // An INI reader with escapes would make "\n" of a path a line break.
    QTest::newRow("share's path") << QByteArray("ResultsFolder=\\\\teacher\\natija\r\n") << folder
                                  << QByteArray("\\\\teacher\\natija");
    // The quotes are dropped, but the comma stays part of the path and does not start a list.
    QTest::newRow("drive's path, in quotes, with a comma")
        << QByteArray("ResultsFolder=\"D:\\natija, 7a\"") << folder << QByteArray("D:\\natija, 7a");
    QTest::newRow("Cyrillic") << QByteArray("ResultsFolder=D:\\Натиҷа") << folder
                              << QByteArray("D:\\Натиҷа");
    QTest::newRow("empty value") << QByteArray("MarkScale=\n") << scale << QByteArray("");
    // Keys under [General] count like those before any section; the row with [Other] shows that
    // keys of a different section do not.
    QTest::newRow("under [General]")
        << QByteArray("[General]\nMarkScale=10") << scale << QByteArray("10");
    QTest::newRow("first line wins")
        << QByteArray("MarkScale=10\nMarkScale=5") << scale << QByteArray("10");
    QTest::newRow("another section") << QByteArray("[Other]\nMarkScale=10") << scale << none;
    QTest::newRow("commented out") << QByteArray(";MarkScale=10\n# MarkScale=10") << scale << none;
    // The key has to match whole: MarkScaleOld begins with MarkScale and still gives nothing.
    QTest::newRow("a longer key") << QByteArray("MarkScaleOld=10") << scale << none;
    QTest::newRow("no equals sign") << QByteArray("MarkScale 10") << scale << none;
    QTest::newRow("empty file") << QByteArray() << scale << none;
}

void TestPortable::iniValue()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const auto read = IniValue(text.toStdString(), key.toStdString());
    // Presence is compared first, so "MarkScale=" (there, but empty) and no such line at all
    // cannot pass for one another.
    QCOMPARE(read.has_value(), !value.isNull());
    if (read) QCOMPARE(QByteArray::fromStdString(*read), value);
}

// Where a portable suite keeps things, from the folder of the file; paths
// in the rows are relative to a fixture folder, "-" for none.
void TestPortable::folder_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("shared");
    QTest::newRow("empty file") << QByteArray("") << "bin/natija"
                                << "-";
    QTest::newRow("settings, no folder")
        << QByteArray("MarkScale=10\nAskPupilName=1\n") << "bin/natija"
        << "-";
    // A relative folder is taken from the folder of the file, not from the current one: natija-7a
    // beside bin/portable.ini is bin/natija-7a.
    QTest::newRow("relative folder") << QByteArray("ResultsFolder=natija-7a") << "bin/natija-7a"
                                     << "-";
    // The result is compared as text, so bin/../natija has to come out already reduced to natija.
    QTest::newRow("relative folder above") << QByteArray("ResultsFolder = ../natija") << "natija"
                                           << "-";
    // An absolute folder becomes the shared place, and the local one falls back to natija beside
    // the file.
    QTest::newRow("absolute folder: the share, natija while it is down")
        << QByteArray("ResultsFolder=/mnt/results") << "bin/natija"
        << "/mnt/results";
}

void TestPortable::folder()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, local);
    QFETCH(QString, shared);
    const QTemporaryDir root;
    const QDir dir(root.path());
    WriteFile(dir.filePath(QStringLiteral("bin/") + kPortableFile), ini);
    // In() takes the folder that holds the file, not the path of the file.
    const auto portable = TPortable::In(dir.filePath(QStringLiteral("bin")));
    QVERIFY(portable);
    const auto places = portable->ResultsPlaces(QStringLiteral("PC-07"));
    QCOMPARE(Text(places.Local), dir.filePath(local));
    // A shared place that is not set is turned into "-" to match the rows. Of the expected values,
    // "-" and absolute paths are compared as they stand.
    QCOMPARE(places.Shared ? Text(*places.Shared) : QStringLiteral("-"),
             shared.startsWith(u'/') || shared == u'-' ? shared : dir.filePath(shared));
    QCOMPARE(places.Machine, std::string("PC-07"));
    // The same in every row: ResultsFolder moves the results but not the unfinished work.
    QCOMPARE(portable->UnfinishedFolder(), dir.filePath(QStringLiteral("bin/unfinished")));
    // The file lies one level down, in bin, and is not looked for there.
    QVERIFY(!TPortable::In(root.path()));
}

// The program itself, run from the stick, against a machine whose settings
// ask for the 10-point scale, the pupil's name and a shared folder.
void TestPortable::programTakesTheStick_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("asks");
    QTest::addColumn<bool>("portable");
    // The null text means no portable.ini, so 10 and 1 come from the machine's settings.
    QTest::newRow("no file: the machine's, as ever") << QByteArray() << "10"
                                                     << "1" << false;
    QTest::newRow("empty file: the defaults") << QByteArray("") << "5"
                                              << "0" << true;
    QTest::newRow("the file's") << QByteArray("MarkScale=10\nAskPupilName=1\n") << "10"
                                << "1" << true;
    QTest::newRow("the file's 5 over the machine's 10")
        << QByteArray("MarkScale=5\nAskPupilName=0") << "5"
        << "0" << true;
    // A value that cannot be used falls back to the defaults, 5 and 0, and not to the machine's 10
    // and 1.
    QTest::newRow("a wrong value: the default")
        << QByteArray("MarkScale=ten\nAskPupilName=yes") << "5"
        << "0" << true;
}

void TestPortable::programTakesTheStick()
{
#ifdef Q_OS_WIN
    QSKIP("the machine's settings are the registry's here");
#endif
    QFETCH(QByteArray, ini);
    QFETCH(QString, scale);
    QFETCH(QString, asks);
    QFETCH(bool, portable);
    const TStick stick(ini);
    const auto printed = stick.Run();
    QCOMPARE(printed.value(QStringLiteral("scale")), scale);
    QCOMPARE(printed.value(QStringLiteral("asks")), asks);
    if (portable) {
        QCOMPARE(printed.value(QStringLiteral("local")), stick.Bin() + QStringLiteral("/natija"));
        // An empty map would pass this line too; the comparison of the scale above has already
        // stopped a run that failed.
        QCOMPARE(printed.value(QStringLiteral("shared")), QString());
        QCOMPARE(printed.value(QStringLiteral("unfinished")),
                 stick.Bin() + QStringLiteral("/unfinished"));
    } else {
        QCOMPARE(printed.value(QStringLiteral("shared")), stick.Shared());
        QCOMPARE(printed.value(QStringLiteral("unfinished")),
                 stick.Profile() + QStringLiteral("/.local/share/tj.maktab/unfinished"));
    }
    // Holds for the run without portable.ini as well: reading the settings and naming the folders
    // creates no file in the home.
    QCOMPARE(stick.ProfileFiles(), QStringList());
}

// A check's record lands beside the file, or, where the stick cannot be
// written, fails as a record fails anywhere (the window's error box), with
// nothing written to the user's profile instead; the settings are read all
// the same.
void TestPortable::recordStaysOnTheStick_data()
{
    QTest::addColumn<QString>("block");
    QTest::newRow("writable") << "";
    QTest::newRow("natija taken by a file") << "file";
    QTest::newRow("write-protected") << "protect";
}

void TestPortable::recordStaysOnTheStick()
{
#ifdef Q_OS_WIN
    QSKIP("the machine's settings are the registry's here");
#else
    QFETCH(QString, block);
    // Only this row is skipped for root; the other two do not depend on write bits.
    if (block == u"protect" && geteuid() == 0)
        QSKIP("root writes into a folder without write bits");
    const TStick stick("MarkScale=10\n");
    const QString natija = stick.Bin() + QStringLiteral("/natija");
    // A plain file of that name keeps a folder natija from being made.
    if (block == u"file") WriteFile(natija, "");
    // Reading and entering stay allowed, so the probe can still be started and portable.ini read;
    // only writing is taken away.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
    if (block == u"protect") QVERIFY(QFile::setPermissions(stick.Bin(), readOnly));
    const auto printed = stick.Run({QStringLiteral("--keep")});
    // Given back straight after the run, before a check can leave the test: without write
    // permission the temporary folder could not be emptied and removed.
    if (block == u"protect")
        QVERIFY(
            QFile::setPermissions(stick.Bin(), readOnly | QFile::WriteOwner | QFile::WriteUser));
    QCOMPARE(printed.value(QStringLiteral("scale")), QStringLiteral("10"));
    const QString day = natija + u'/' + MachineName() + QStringLiteral("/2026-12-15.jsonl");
    if (block.isEmpty()) {
        QCOMPARE(printed.value(QStringLiteral("kept")), QStringLiteral("yes"));
        QFile file(day);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The text is matched as compact JSON, with no blank after the colon, so a change in how
        // records are laid out fails here too.
        QVERIFY(file.readAll().contains(
            QByteArray::fromStdString("\"program\":\"" + testing::SampleRecord(1).Program + '"')));
    } else {
        // When the record cannot be kept, the probe prints a message in place of "yes", and it has
        // to name the folder concerned.
        QVERIFY2(printed.value(QStringLiteral("kept")).contains(natija),
                 qPrintable(printed.value(QStringLiteral("kept"))));
    }
    QCOMPARE(stick.ProfileFiles(), QStringList());
#endif
}

// No window is opened here, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestPortable)
#include "tst_portable.moc"
