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
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

} // namespace

class TestPupilName : public QObject {
    Q_OBJECT

private slots:
    void enterTakesATypedName_data();
    void enterTakesATypedName();
    void escapeCancels();
};

void TestPupilName::enterTakesATypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // empty: Enter takes nothing
    QTest::newRow("a name") << "Алиев Анвар"
                            << "Алиев Анвар";
    QTest::newRow("blanks around and between") << "  Алиев   Анвар "
                                               << "Алиев Анвар";
    QTest::newRow("blanks alone") << "   "
                                  << "";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("longer than a name")
        << QString(80, u'ҷ') << QString(common::kMaxPupilName, u'ҷ');
}

void TestPupilName::enterTakesATypedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    common::TPupilNameDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focus starts in the box, which says what it asks for.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), "Ному насаби худро нависед:");
    QCOMPARE(dialog.findChild<QLabel*>()->buddy(), box);
    Type(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(dialog.Name(), name);
    QCOMPARE(dialog.result(), name.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    QCOMPARE(dialog.isVisible(), name.isEmpty());
}

void TestPupilName::escapeCancels()
{
    common::TPupilNameDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Type(QApplication::focusWidget(), "Алиев");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), QDialog::Rejected);
}

QTEST_MAIN(TestPupilName)
#include "tst_pupilname.moc"
