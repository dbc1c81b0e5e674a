// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

#include "settingsfile.h"
#include "suitesettings.h"

using namespace common;

namespace {

// One registry value the Group Policy template writes: for which policy,
// at which choice ("enabled", "disabled", an enum item's text reference,
// "typed" for a text box), of which type and with which text as the
// program reads it (a REG_DWORD as its decimal digits; none where the
// administrator types it).
struct TWrite {
    QString Policy, Class, Key, ValueName, Choice, Type, Value;
};

// A value element, <value> or <enabledValue>, <disabledValue>: its child.
void ReadValue(QXmlStreamReader& xml, TWrite write, QList<TWrite>& writes)
{
    while (xml.readNextStartElement()) {
        write.Type = xml.name().toString();
        if (xml.name() == u"string") {
            write.Type = QStringLiteral("REG_SZ");
            write.Value = xml.readElementText();
        } else {
            if (xml.name() == u"decimal") write.Type = QStringLiteral("REG_DWORD");
            write.Value = xml.attributes().value(QLatin1String("value")).toString();
            xml.skipCurrentElement();
        }
        writes.append(write);
    }
}

// The elements of a policy: what each writes.
void ReadElements(QXmlStreamReader& xml, const TWrite& policy, QList<TWrite>& writes)
{
    while (xml.readNextStartElement()) {
        TWrite write = policy;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("key")))
            write.Key = attributes.value(QLatin1String("key")).toString();
        write.ValueName = attributes.value(QLatin1String("valueName")).toString();
        if (xml.name() == u"enum") {
            while (xml.readNextStartElement()) {
                write.Choice = xml.attributes().value(QLatin1String("displayName")).toString();
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"value") {
                        ReadValue(xml, write, writes);
                    } else {
                        // Values written beside the choice's own: none the programs read.
                        write.Type = xml.name().toString();
                        writes.append(write);
                        xml.skipCurrentElement();
                    }
                }
            }
            continue;
        }
        write.Choice = QStringLiteral("typed");
        write.Type = xml.name().toString();
        if (xml.name() == u"text")
            write.Type = attributes.value(QLatin1String("expandable")) == u"true"
                             ? QStringLiteral("REG_EXPAND_SZ")
                             : QStringLiteral("REG_SZ");
        writes.append(write);
        xml.skipCurrentElement();
    }
}

QList<TWrite> TemplateWrites()
{
    QFile file(QStringLiteral(POLICY_DIR "/tj-maktab.admx"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QList<TWrite> writes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"policy") continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        TWrite policy{attributes.value(QLatin1String("name")).toString(),
                      attributes.value(QLatin1String("class")).toString(),
                      attributes.value(QLatin1String("key")).toString(),
                      attributes.value(QLatin1String("valueName")).toString(),
                      {},
                      {},
                      {}};
        while (xml.readNextStartElement()) {
            TWrite write = policy;
            if (xml.name() == u"enabledValue" || xml.name() == u"disabledValue") {
                write.Choice = xml.name() == u"enabledValue" ? QStringLiteral("enabled")
                                                             : QStringLiteral("disabled");
                ReadValue(xml, write, writes);
            } else if (xml.name() == u"elements") {
                ReadElements(xml, policy, writes);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) qFatal("tj-maktab.admx: %s", qPrintable(xml.errorString()));
    return writes;
}

// What the template offers, each choice with what a program makes of it:
// the mark scale, or whether it asks the pupil's name.
struct TChoice {
    const char* Row;
    const char* Policy;
    const char* Choice;
    int Scale;
    bool Asks;
};
constexpr TChoice kChoices[] = {
    {"mark scale 2 to 5", "MarkScale", "$(string.MarkScale_Five)", 5, false},
    {"mark scale 1 to 10", "MarkScale", "$(string.MarkScale_Ten)", 10, false},
    {"the name asked", "AskPupilName", "enabled", 5, true},
    {"the name not asked", "AskPupilName", "disabled", 5, false},
};

} // namespace

// windows/policy/tj-maktab.admx against the programs: the key and the
// values they read, of types they read, and each choice read as it says.
// (The texts of windows/policy/*/ and what they define: windows/check-policy.py.)
class TestPolicyTemplate : public QObject {
    Q_OBJECT

private slots:
    void writesWhereTheProgramsRead();
    void choicesReadAsMeant_data();
    void choicesReadAsMeant();
    void everyChoiceHasARow();
};

void TestPolicyTemplate::writesWhereTheProgramsRead()
{
    const QList<TWrite> writes = TemplateWrites();
    QSet<QString> names;
    for (const TWrite& write : writes) {
        const QString where = write.Policy + u' ' + write.Choice;
        // The programs read the computer's policy key alone (registryplaces.h).
        QCOMPARE(write.Class, QStringLiteral("Machine"));
        QVERIFY2(write.Key == kPolicyKey, qPrintable(where + u' ' + write.Key));
        // Any other type (REG_EXPAND_SZ, REG_QWORD, a deletion) reads as no value.
        QVERIFY2(write.Type == u"REG_SZ" || write.Type == u"REG_DWORD",
                 qPrintable(where + u' ' + write.Type));
        names.insert(write.ValueName);
    }
    QCOMPARE(names, (QSet<QString>{kMarkScaleKey, kResultsFolderKey, kAskPupilNameKey}));
}

void TestPolicyTemplate::choicesReadAsMeant_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("asks");
    for (const TChoice& choice : kChoices)
        QTest::newRow(choice.Row) << choice.Policy << choice.Choice << choice.Scale << choice.Asks;
}

// The value the policy writes, as the machine's setting: what it reads.
void TestPolicyTemplate::choicesReadAsMeant()
{
    QFETCH(QString, policy);
    QFETCH(QString, choice);
    QFETCH(int, scale);
    QFETCH(bool, asks);
    QList<TWrite> found;
    for (const TWrite& write : TemplateWrites())
        if (write.Policy == policy && write.Choice == choice) found.append(write);
    QCOMPARE(found.size(), 1);
    const QTemporaryDir home, machine;
    testing::WriteSettings(machine.path(), (found[0].ValueName + u'=' + found[0].Value).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", machine.path().toLocal8Bit());
    QCOMPARE(static_cast<int>(SystemMarkScale()), scale);
    QCOMPARE(SystemAsksPupilName(), asks);
}

// A choice added to the template is one the table above says the meaning of.
void TestPolicyTemplate::everyChoiceHasARow()
{
    for (const TWrite& write : TemplateWrites()) {
        if (write.Choice == u"typed") continue;
        const bool known =
            std::any_of(std::begin(kChoices), std::end(kChoices), [&](const TChoice& c) {
                return write.Policy == QLatin1String(c.Policy)
                       && write.Choice == QLatin1String(c.Choice);
            });
        QVERIFY2(known, qPrintable(write.Policy + u' ' + write.Choice));
    }
}

QTEST_GUILESS_MAIN(TestPolicyTemplate)
#include "tst_policytemplate.moc"
