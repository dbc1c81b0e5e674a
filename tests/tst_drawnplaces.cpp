// SPDX-License-Identifier: GPL-3.0-or-later
// On a desktop that draws windows larger, a screen reader is told each
// control's place where it is drawn, in the screen's pixels, and what
// else it is told stays as it was. Runs at scale 1.5, as a desktop sets it.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "app.h"
#include "drawnplaces.h"

namespace {

constexpr double kScale = 1.5;

// A place in the window's pixels, drawn at the scale from the screen's corner.
QRect Drawn(const QWidget* w)
{
    const QPoint corner = w->screen()->geometry().topLeft();
    const QPoint at = w->mapToGlobal(QPoint());
    return {corner + (at - corner) * kScale, w->size() * kScale};
}

} // namespace

class TestDrawnPlaces : public QObject {
    Q_OBJECT

private slots:
    void drawnOnScreen_data();
    void drawnOnScreen();
    void toldWhereDrawn();
};

void TestDrawnPlaces::drawnOnScreen_data()
{
    QTest::addColumn<QRect>("own");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("drawn");

    QTest::newRow("scale 1: as it is")
        << QRect(292, 222, 636, 402) << QPoint() << 1.0 << QRect(292, 222, 636, 402);
    QTest::newRow("scale 2: twice as far from the corner, twice as large")
        << QRect(121, 0, 554, 350) << QPoint() << 2.0 << QRect(242, 0, 1108, 700);
    QTest::newRow("scale 1.5: place and size rounded each on its own")
        << QRect(203, 37, 497, 404) << QPoint() << 1.5 << QRect(305, 56, 746, 606);
    QTest::newRow("a second screen at scale 2: from its own corner")
        << QRect(1466, 50, 100, 30) << QPoint(1366, 0) << 2.0 << QRect(1566, 100, 200, 60);
}

void TestDrawnPlaces::drawnOnScreen()
{
    QFETCH(QRect, own);
    QFETCH(QPoint, corner);
    QFETCH(double, scale);
    QFETCH(QRect, drawn);
    QCOMPARE(common::DrawnOnScreen(own, corner, scale), drawn);
    // A point of what is drawn belongs to the place it was drawn from.
    QCOMPARE(common::OwnPixel(drawn.topLeft(), corner, scale), own.topLeft());
    QVERIFY(own.contains(common::OwnPixel(drawn.center(), corner, scale)));
}

// The window, a button and a box tell their places as drawn; a point of the
// screen finds the control drawn there; the box's characters lie in it; the
// rest (role, name, the press) is what the control said before.
void TestDrawnPlaces::toldWhereDrawn()
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("Санҷиш"), &window);
    button->setGeometry(20, 30, 100, 40);
    auto* box = new QLineEdit(QStringLiteral("2700"), &window);
    box->setGeometry(20, 100, 120, 30);
    window.move(40, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen()->devicePixelRatio(), kScale);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* pressed = QAccessible::queryAccessibleInterface(button);
    QAccessibleInterface* typed = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(face->rect(), Drawn(&window));
    QCOMPARE(pressed->rect(), Drawn(button));
    QCOMPARE(typed->rect(), Drawn(box));

    const QPoint middle = Drawn(button).center();
    QAccessibleInterface* found = face->childAt(middle.x(), middle.y());
    QVERIFY(found);
    QCOMPARE(found->object(), button);
    QVERIFY(typed->textInterface());
    QVERIFY(Drawn(box).contains(typed->textInterface()->characterRect(0)));
    QCOMPARE(
        typed->textInterface()->offsetAtPoint(typed->textInterface()->characterRect(3).center()),
        3);

    QCOMPARE(pressed->role(), QAccessible::Button);
    QCOMPARE(pressed->text(QAccessible::Name), QStringLiteral("Санҷиш"));
    QCOMPARE(face->indexOfChild(pressed), 0);
    QCOMPARE(pressed->parent()->object(), &window);
    bool clicked = false;
    connect(button, &QPushButton::clicked, this, [&clicked] { clicked = true; });
    pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(clicked);
    QVERIFY(typed->state().editable);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    common::InitApplication(common::face::All);
    TestDrawnPlaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawnplaces.moc"
