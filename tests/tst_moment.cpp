// SPDX-License-Identifier: GPL-3.0-or-later
// A variant is read once from the machine, at the task press: the same
// moment shown again later, on another clock and with the draws moved on,
// shows every window's variant as it was (a session taken up again).
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "controls.h"
#include "exerciseform.h"
#include "fakeplatform.h"
#include "windows.h"

namespace {

// Everything the variant shows: the title and each label's and box's text.
QStringList Showing(const QWidget* form)
{
    QStringList texts{form->windowTitle()};
    for (const QLabel* l : form->findChildren<QLabel*>())
        texts << l->objectName() + "=" + l->text();
    for (const QLineEdit* b : form->findChildren<QLineEdit*>())
        texts << b->objectName() + "=" + b->text() + " " + b->accessibleName();
    return texts;
}

} // namespace

class TestMoment : public QObject {
    Q_OBJECT

private slots:
    void momentShowsItsVariantAgain_data();
    void momentShowsItsVariantAgain();
};

void TestMoment::momentShowsItsVariantAgain_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestMoment::momentShowsItsVariantAgain()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& w = testing::Window(program);
    testing::TFakePlatform platform;
    const std::unique_ptr<QWidget> window = w.Make(platform);
    auto* form = qobject_cast<common::TExerciseForm*>(window.get());
    QVERIFY(form);
    QAbstractButton* task = testing::Get<QAbstractButton>(form, w.Task);
    if (!w.OpensWithVariant) task->click();
    QVERIFY(form->Moment());
    const common::TVariantMoment moment = *form->Moment();
    const QStringList first = Showing(form);

    // Another reading of the clock, and the platform's draws moved on.
    platform.Clock = {777777, 2025, 11, 2, 14, 5, 9, 120};
    task->click();
    QVERIFY(Showing(form) != first);

    form->ShowMoment(moment);
    QCOMPARE(Showing(form), first);
    QCOMPARE(form->Moment()->Draws, moment.Draws);
    QVERIFY(platform.Errors.isEmpty());
}

QTEST_MAIN(TestMoment)
#include "tst_moment.moc"
