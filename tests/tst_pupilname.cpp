// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's name, asked at start where the school wants it: typed from the
// keyboard alone, Enter takes it once there is a name, Escape cancels, and
// a screen reader hears what the box asks for.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "pupilnamedialog.h"

namespace {

// Each character typed as a key of the Tajik layout sends it.
void Type(QWidget* box, const QString& text)
{
    // The key code is that of the capital, as Qt numbers letter keys, while the text keeps the
    // case typed: "ф" is sent with the code of "Ф" and the text "ф". No Shift is sent, even for
    // capitals.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// A step of the pupil's: "Down", "Tab", "Space", "Return", "Escape" as a key,
// anything else typed.
void Do(const QStringList& steps)
{
    // A step is a key only if it matches one of these names whole; "Up" presses a key, "up" would
    // be typed as two letters.
    static const QMap<QString, Qt::Key> keys{
        {"Down", Qt::Key_Down},   {"Up", Qt::Key_Up},         {"Tab", Qt::Key_Tab},
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    for (const QString& step : steps) {
        // Asked again at each step, because Tab, Space or Return may have moved the focus. In the
        // rows below, a step that closes the dialog is the last one.
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at);
        if (keys.contains(step))
            QTest::keyClick(at, keys[step]);
        else
            Type(at, step);
    }
}

common::journal::TClassList List(const char* name, std::vector<std::string> pupils)
{
    return {.Name = name, .Pupils = std::move(pupils)};
}

// The order of the names matters to the rows that press Down. "ов" fits three pupils of the first
// class: Раҳимова, Ҳакимов and Қодирова.
const std::vector<common::journal::TClassList> kClasses{
    List("5 «А»", {"Алиев Анвар", "Раҳимова Фарида", "Ҳакимов Ҷамшед", "Қодирова Ӯғилой"}),
    List("7 «Б»", {"Саидов Шер", "Алиева Зарина"})};

} // namespace

// Lets a test column hold the choices. It has to stand outside any namespace and before addColumn
// first uses the type.
Q_DECLARE_METATYPE(common::TPupilChoices)

class TestPupilName : public QObject {
    Q_OBJECT

private slots:
    void enterTakesATypedName_data();
    void enterTakesATypedName();
    void escapeCancels();
    void findsThePupil_data();
    void findsThePupil();
};

void TestPupilName::enterTakesATypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // empty: Enter takes nothing
    QTest::newRow("a name") << "Алиев Анвар"
                            << "Алиев Анвар";
    QTest::newRow("blanks around and between") << "  Алиев   Анвар "
                                               << "Алиев Анвар";
    // Blanks are trimmed before the name is judged, so these three leave nothing and Enter does
    // not close the box.
    QTest::newRow("blanks alone") << "   "
                                  << "";
    QTest::newRow("nothing") << ""
                             << "";
    // The 80 letters have to be more than kMaxPupilName for this row to show the cut.
    QTest::newRow("longer than a name")
        << QString(80, u'ҷ') << QString(common::kMaxPupilName, u'ҷ');
}

void TestPupilName::enterTakesATypedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    common::TPupilNameDialog dialog;
    dialog.show();
    // Until the window is active no widget may have the keyboard focus, and the lines below start
    // from the focused one.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focus starts in the box, which says what it asks for.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), "Ному насаби худро нависед:");
    // Finds the first label of the dialog, so the one that asks for the name has to come first
    // among its labels.
    QCOMPARE(dialog.findChild<QLabel*>()->buddy(), box);
    Type(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(dialog.Name(), name);
    // A QDialog's result is Rejected from the start, so a dialog still open reads the same as one
    // cancelled. The visibility checked next tells them apart: after a refused Enter it is still
    // shown.
    QCOMPARE(dialog.result(), name.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    QCOMPARE(dialog.isVisible(), name.isEmpty());
}

void TestPupilName::escapeCancels()
{
    common::TPupilNameDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Part of a name is typed first, to show that Escape drops it.
    Type(QApplication::focusWidget(), "Алиев");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), QDialog::Rejected);
}

void TestPupilName::findsThePupil_data()
{
    using common::TPupil;
    QTest::addColumn<common::TPupilChoices>("choices");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("name"); // empty: still asking, or cancelled
    QTest::addColumn<QString>("pupilClass");
    // Three situations: a class set for the room, lists with the class still to be chosen, and no
    // lists but two pupils with work waiting, the first of them without a class.
    const common::TPupilChoices room{.Classes = kClasses, .RoomClass = "5 «А»", .Waiting = {}};
    const common::TPupilChoices pick{.Classes = kClasses, .RoomClass = "", .Waiting = {}};
    const common::TPupilChoices waits{
        .Classes = {}, .RoomClass = "", .Waiting = {{"Алиев Анвар", ""}, {"Саидов Шер", "7 «Б»"}}};
    // Letters are looked for in the surname and in the first name, whatever their case: "фар"
    // finds Фарида, the second word of her entry.
    QTest::newRow("the room's class: a few letters")
        << room << QStringList{"фар", "Return"} << "Раҳимова Фарида"
        << "5 «А»";
    QTest::newRow("Tajik letters, in capitals")
        << room << QStringList{"ҶАМ", "Return"} << "Ҳакимов Ҷамшед"
        << "5 «А»";
    QTest::newRow("ӯ and ғ") << room << QStringList{"ӯғ", "Return"} << "Қодирова Ӯғилой"
                             << "5 «А»";
    // Typing already chooses the first of the three found, so the choice goes 1, 2, 3, 2, 3 and
    // ends on Қодирова.
    QTest::newRow("down to the second found, up again, down")
        << room << QStringList{"ов", "Down", "Down", "Up", "Down", "Return"} << "Қодирова Ӯғилой"
        << "5 «А»";
    // The choice goes 1, 2, 3 and stays at 3; it does not wrap round to Раҳимова.
    QTest::newRow("down past the last found stays there")
        << room << QStringList{"ов", "Down", "Down", "Down", "Return"} << "Қодирова Ӯғилой"
        << "5 «А»";
    // Саидов Шер is in the other class, and the search keeps to the room's.
    QTest::newRow("nothing found: Enter takes nothing")
        << room << QStringList{"Шер", "Return"} << ""
        << "";
    // Tab leaves the search box and Space works the control it comes to, after which the focus
    // must be where a name can be typed. The two blanks in the name become one.
    QTest::newRow("not on the list: the name typed, with the room's class")
        << room << QStringList{"Tab", "Space", "Саидова  Нилуфар", "Return"} << "Саидова Нилуфар"
        << "5 «А»";
    // No class is chosen at first, so the first Down comes to 5 «А» and the second to 7 «Б».
    QTest::newRow("no class chosen: the class first")
        << pick << QStringList{"Down", "Down", "Tab", "зар", "Return"} << "Алиева Зарина"
        << "7 «Б»";
    QTest::newRow("Enter on the class picked goes on to the name")
        << pick << QStringList{"Down", "Return", "фар", "Return"} << "Раҳимова Фарида"
        << "5 «А»";
    QTest::newRow("Enter before a letter is typed takes no one")
        << room << QStringList{"Return"} << ""
        << "";
    // Before a letter is typed nobody is chosen, so one Down comes to the first name and not the
    // second.
    QTest::newRow("Down before a letter: the first of the class")
        << room << QStringList{"Down", "Return"} << "Алиев Анвар"
        << "5 «А»";
    // "ал" would fit a pupil in both classes, yet without a class it finds none.
    QTest::newRow("no class chosen: no names to find")
        << pick << QStringList{"Tab", "ал", "Return"} << ""
        << "";
    QTest::newRow("Escape") << room << QStringList{"фар", "Escape"} << ""
                            << "";
    QTest::newRow("no lists, work waits: picked as it was given")
        << waits << QStringList{"Down", "Down", "Return"} << "Саидов Шер"
        << "7 «Б»";
    // Here typing alone chooses nobody, unlike with a class list: Down is needed to take the
    // waiting pupil. The next row leaves it out, and Enter takes "Алиев" just as typed.
    QTest::newRow("no lists, work waits: found by letters")
        << waits << QStringList{"али", "Down", "Return"} << "Алиев Анвар"
        << "";
    QTest::newRow("no lists, work waits: another pupil types a name")
        << waits << QStringList{"Алиев", "Return"} << "Алиев"
        << "";
}

// Keyboard alone: the name found by typing a few of its letters, Up and
// Down among the names found, Enter taking the one chosen, the class with
// it; a screen reader told, with the box, the name Up and Down come to.
void TestPupilName::findsThePupil()
{
    QFETCH(common::TPupilChoices, choices);
    QFETCH(QStringList, steps);
    QFETCH(QString, name);
    QFETCH(QString, pupilClass);
    common::TPupilNameDialog dialog(choices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Do(steps);
    if (name.isEmpty()) {
        // Covers both a dialog still asking and one cancelled. There is no pupil to compare, so
        // the test ends here.
        QVERIFY(dialog.result() != QDialog::Accepted);
        return;
    }
    QCOMPARE(dialog.result(), QDialog::Accepted);
    QCOMPARE(dialog.Pupil().Name, name);
    QCOMPARE(dialog.Pupil().Class, pupilClass);
    // The dialog has closed by now, but its widgets live as long as it does, so the description
    // can still be read. The check also covers the row where Down picks the class and letters find
    // the name.
    if (steps.contains("Down")) {
        auto* box = dialog.findChild<QLineEdit*>();
        const QString said = box->accessibleDescription();
        QVERIFY2(said.startsWith(name), qPrintable(said));
        QVERIFY2(pupilClass.isEmpty() || said.contains(pupilClass), qPrintable(said));
    }
}

// The dialog is made of widgets, which need a QApplication, and the checks on focus need a
// platform that can activate a window.
QTEST_MAIN(TestPupilName)
#include "tst_pupilname.moc"
