// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "registryplaces.h"
#include "suitesettings.h"

using namespace common;

// Registers the scope with Qt's metatypes, so it can be a column of the test table and be fetched
// back by its type.
Q_DECLARE_METATYPE(TSettingScope)

// The registry the Windows programs read, in a stand-in: one value under
// each of the four keys a setting could be found in. A null text is no
// value; an empty one is a value.
class TestRegistryPlaces : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs policyFirst once for each row it
    // added.
    void policyFirst_data();
    void policyFirst();
};

void TestRegistryPlaces::policyFirst_data()
{
    QTest::addColumn<TSettingScope>("scope");
    QTest::addColumn<QString>("machinePolicy");
    QTest::addColumn<QString>("userPolicy");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("read");
    // A null QString marks an absent value, which is not the same as the empty text used in a row
    // below.
    const QString none;
    const auto mark = TSettingScope::UserThenSystem;
    const auto room = TSettingScope::SystemOnly;
    QTest::newRow("nothing anywhere") << mark << none << none << none << none << none;
    QTest::newRow("the policy alone") << mark << "10" << none << none << none << "10";
    QTest::newRow("the policy over the user's and the installer's") << mark << "10" << none << "5"
                                                                    << "5"
                                                                    << "10";
    QTest::newRow("no policy: the user's over the installer's") << mark << none << none << "10"
                                                                << "5"
                                                                << "10";
    QTest::newRow("no policy: the installer's") << mark << none << none << none << "10"
                                                << "10";
    // The template sets the computer alone: a user's policy is nobody's.
    QTest::newRow("a user's policy not read") << mark << none << "10" << none << "5"
                                              << "5";
    // Held, so it stands: the program then reads it as 5.
    QTest::newRow("a policy the program refuses") << mark << "7" << none << "10" << none << "7";
    // Both values are held by the machine, so this row settles the order between them: "0" from
    // the policy key must win over "1" from the settings key.
    QTest::newRow("room: the policy's 0 over the installer's 1")
        << room << "0" << none << none << "1"
        << "0";
    QTest::newRow("room: an empty policy value stands")
        << room << QStringLiteral("") << none << none << "\\\\teacher-pc\\results"
        << QStringLiteral("");
    QTest::newRow("room: the user's own never read") << room << none << "1"
                                                     << "1" << none << none;
    // The user's "0" differs from the machine's "1", so a read that strayed into the user's hive
    // would show in the result.
    QTest::newRow("room: the installer's") << room << none << none << "0"
                                           << "1"
                                           << "1";
}

void TestRegistryPlaces::policyFirst()
{
    QFETCH(TSettingScope, scope);
    QFETCH(QString, machinePolicy);
    QFETCH(QString, userPolicy);
    QFETCH(QString, user);
    QFETCH(QString, machine);
    QFETCH(QString, read);
    const QString name = QStringLiteral("Setting");
    // The row's null texts are stored as well; the reader below turns them into no value.
    const QMap<std::pair<THive, QString>, QString> registry{
        {{THive::Machine, kPolicyKey}, machinePolicy},
        {{THive::User, kPolicyKey}, userPolicy},
        {{THive::User, kSettingsKey}, user},
        {{THive::Machine, kSettingsKey}, machine},
    };
    const auto reader = [&](THive hive, const QString& key,
                            const QString& valueName) -> std::optional<QString> {
        // A hive and key that are not in the map give a null text, so a lookup in any fifth place
        // counts as finding nothing.
        const QString value = registry.value({hive, key});
        if (valueName != name || value.isNull()) return std::nullopt;
        return value;
    };
    const std::optional<QString> value = RegistrySetting(name, scope, reader);
    // Presence is compared apart from the text because QString holds a null text equal to an empty
    // one. Without this line, the row with the empty policy value could not tell a value found
    // from none.
    QCOMPARE(value.has_value(), !read.isNull());
    if (value) QCOMPARE(*value, read);
}

QTEST_GUILESS_MAIN(TestRegistryPlaces)
#include "tst_registryplaces.moc"
