// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "errorbox.h"
#include "errorboxtext.h"
#include "placement.h"
#include "platform.h"
#include "zoom.h"

using namespace common;

namespace {

// A screen of the given pixels at a scale, as the windows see it: in pixels
// divided by the scale.
QRect Screen(int width, int height, double scale)
{
    return QRect(0, 0, int(width / scale), int(height / scale));
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeInside_data();
    void placeInside();
    void placeOnScreen();
    void zoomToFit_data();
    void zoomToFit();
    void longTextInTheErrorBox();
};

void TestPlacement::placeInside_data()
{
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");

    // The windows' designed places and outer sizes.
    const QPoint sendrowAt(292, 222);
    const QSize sendrow(652, 441), mirvane(701, 392 + 30), tolbrik(497, 404 + 30),
        korvent(813, 323 + 30);
    auto centred = [](QSize frame, QRect area) {
        return area.center() - QRect(QPoint(), frame).center();
    };

    QTest::newRow("sendrow 1366x768 scale 1: as designed")
        << sendrowAt << sendrow << Screen(1366, 768, 1) << sendrowAt;
    QTest::newRow("sendrow 1366x768 scale 1.5: up and left, mark on the screen")
        << sendrowAt << sendrow << Screen(1366, 768, 1.5) << QPoint(910 - 652, 512 - 441);
    QTest::newRow("sendrow 1366x768 scale 2: top-left, example button on the screen")
        << sendrowAt << sendrow << Screen(1366, 768, 2) << QPoint(683 - 652, 0);
    QTest::newRow("sendrow 800x600: last box and example button on the screen")
        << sendrowAt << sendrow << Screen(800, 600, 1) << QPoint(800 - 652, 600 - 441);
    QTest::newRow("mirvane 1366x768 scale 2: larger than the screen, top-left kept")
        << QPoint(0, 0) << mirvane << Screen(1366, 768, 2) << QPoint(0, 0);
    QTest::newRow("mirvane 800x600")
        << QPoint(0, 0) << mirvane << Screen(800, 600, 1) << QPoint(0, 0);
    QTest::newRow("tolbrik 1366x768 scale 1.5: centred")
        << centred(tolbrik, Screen(1366, 768, 1.5)) << tolbrik << Screen(1366, 768, 1.5)
        << QPoint((910 - 497) / 2, (512 - 434) / 2);
    QTest::newRow("tolbrik 1366x768 scale 2: taller than the screen, title kept")
        << centred(tolbrik, Screen(1366, 768, 2)) << tolbrik << Screen(1366, 768, 2)
        << QPoint((683 - 497) / 2, 0);
    QTest::newRow("korvent 800x600: wider than the screen, left edge kept")
        << QPoint(40, 30) << korvent << Screen(800, 600, 1) << QPoint(0, 30);
    QTest::newRow("a panel above: below it")
        << sendrowAt << sendrow << QRect(0, 32, 683, 352) << QPoint(31, 32);
    QTest::newRow("second screen to the right: stays on it")
        << QPoint(1366 + 900, 100) << sendrow << QRect(1366, 0, 1280, 1024)
        << QPoint(1366 + 1280 - 652, 100);
    QTest::newRow("left of the screen: moved right")
        << QPoint(-50, -10) << sendrow << Screen(1366, 768, 1) << QPoint(0, 0);
}

void TestPlacement::placeInside()
{
    QFETCH(QPoint, designed);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceInside(designed, frame, available), placed);
}

// The window takes the place on its screen, wherever that screen is.
void TestPlacement::placeOnScreen()
{
    QWidget window;
    window.setFixedSize(652, 441);
    const QRect area = window.screen()->availableGeometry();
    const QPoint farOut = area.bottomRight() - QPoint(10, 10);
    PlaceOnScreen(&window, farOut);
    QVERIFY(area.contains(window.frameGeometry()));
    const QPoint inside = area.topLeft() + QPoint(5, 7);
    PlaceOnScreen(&window, inside);
    QCOMPARE(window.pos(), inside);
}

void TestPlacement::zoomToFit_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("available"); // what the frame leaves of the screen
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("zoom");

    // The windows' own sizes; a frame of 4 px and a 30 px title bar.
    const QSize mirvane(701, 392), tolbrik(497, 404), sendrow(636, 402), korvent(813, 323);
    const auto left = [](int width, int height, double scale) {
        return Screen(width, height, scale).size().shrunkBy(QMargins(4, 30, 4, 4));
    };
    QTest::newRow("mirvane 1366x768 scale 2: as high as the screen")
        << mirvane << left(1366, 768, 2) << 2.0 << 350.0 / 392;
    QTest::newRow("tolbrik 1366x768 scale 2")
        << tolbrik << left(1366, 768, 2) << 2.0 << 350.0 / 404;
    QTest::newRow("sendrow 1366x768 scale 2")
        << sendrow << left(1366, 768, 2) << 2.0 << 350.0 / 402;
    QTest::newRow("korvent 1366x768 scale 2: as wide as the screen")
        << korvent << left(1366, 768, 2) << 2.0 << 675.0 / 813;
    QTest::newRow("korvent 800x600: as wide as the screen")
        << korvent << left(800, 600, 1) << 1.0 << 792.0 / 813;
    QTest::newRow("mirvane 800x600: fits, as designed")
        << mirvane << left(800, 600, 1) << 1.0 << 1.0;
    QTest::newRow("korvent 1366x768 scale 1.5: fits, never larger")
        << korvent << left(1366, 768, 1.5) << 1.5 << 1.0;
    QTest::newRow("too small to read at scale 1: three quarters, and it scrolls")
        << korvent << QSize(400, 300) << 1.0 << kReadableZoom;
    QTest::newRow("at scale 2 the same window still reads at half the zoom")
        << korvent << QSize(400, 300) << 2.0 << 400.0 / 813;
    QTest::newRow("no screen: as designed") << korvent << QSize() << 1.0 << 1.0;
}

void TestPlacement::zoomToFit()
{
    QFETCH(QSize, window);
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QFETCH(double, zoom);
    QCOMPARE(FitZoom(window, available, scale), zoom);
}

// A 255-digit number quoted in the error box wraps: the box stays on the
// screen with its button, and shows the text whole, start and end.
void TestPlacement::longTextInTheErrorBox()
{
    const QString number = QString("1234567890").repeated(25) + "98765";
    const QString message = "'" + number + "' is not a valid integer value";
    const auto box = ErrorBox(nullptr, "Korvent", message);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->width() <= screen.width(), qPrintable(QString::number(box->width())));
    QVERIFY(box->rect().contains(box->button(QMessageBox::Ok)->geometry()));
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label);
    QVERIFY(box->rect().contains(QRect(label->mapTo(box.get(), QPoint()), label->size())));
    QVERIFY(label->height() > 3 * label->fontMetrics().height());
    QCOMPARE(label->text().remove(QChar(0x200B)), ErrorBoxText(message));
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
