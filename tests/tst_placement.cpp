// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdlib>

#include "errorbox.h"
#include "errorboxtext.h"
#include "fakeplatform.h"
#include "placement.h"
#include "platform.h"
#include "windows.h"
#include "zoom.h"

// Not <windows.h>, which is the tests' own list of windows here (above).
#ifdef Q_OS_WIN
#include <windef.h>
#include <winuser.h>
#endif

using namespace common;

namespace {

// A screen of the given pixels at a scale, as the windows see it: in pixels
// divided by the scale.
QRect Screen(int width, int height, double scale)
{
    return QRect(0, 0, int(width / scale), int(height / scale));
}

// The frame around a shown window as the window system draws it, in the
// window's pixels: on Windows its whole rectangle, which may reach past the
// frame Qt knows (wine draws the resize border Windows keeps invisible).
QRect DrawnFrameGeometry(const QWidget& window)
{
#ifdef Q_OS_WIN
    RECT drawn;
    GetWindowRect(reinterpret_cast<HWND>(window.winId()), &drawn);
    const double scale = window.windowHandle()->devicePixelRatio();
    return QRect(
        QPoint(int(std::floor(drawn.left / scale)), int(std::floor(drawn.top / scale))),
        QPoint(int(std::ceil(drawn.right / scale)) - 1, int(std::ceil(drawn.bottom / scale)) - 1));
#else
    return window.frameGeometry();
#endif
}

// Whether a frame stands at a place: exactly, or at a fractional scale, where
// its pixels round either way, within one pixel each way.
bool FrameAt(const QRect& frame, QPoint place, const QWidget& window)
{
    const double scale = window.devicePixelRatio();
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    const QPoint off = frame.topLeft() - place;
    return std::abs(off.x()) <= rounding && std::abs(off.y()) <= rounding;
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeInside_data();
    void placeInside();
    void placeOnScreen();
    void frameKeptInside_data();
    void frameKeptInside();
    void opensWhereDesigned_data();
    void opensWhereDesigned();
    void everyWindowOpensWhereDesigned_data();
    void everyWindowOpensWhereDesigned();
    void scrollsWhereEvenTheLeastZoomDoesNotFit();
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

    auto centred = [](QSize frame, QRect area) {
        return area.center() - QRect(QPoint(), frame).center();
    };
    const QPoint at(292, 222);
    const QSize frame(652, 441);

    QTest::newRow("a window of 652x441 at 292,222 on 1366x768 at scale 1: as designed")
        << at << frame << Screen(1366, 768, 1) << at;
    QTest::newRow("a window of 652x441 at 292,222 on 1366x768 at scale 1.5: up and left")
        << at << frame << Screen(1366, 768, 1.5) << QPoint(910 - 652, 512 - 441);
    QTest::newRow("a window of 652x441 at 292,222 on 1366x768 at scale 2: top-left corner kept")
        << at << frame << Screen(1366, 768, 2) << QPoint(683 - 652, 0);
    QTest::newRow("a window of 652x441 at 292,222 on 800x600: its far corner on the screen")
        << at << frame << Screen(800, 600, 1) << QPoint(800 - 652, 600 - 441);
    QTest::newRow("a window of 701x422 at 0,0 on 1366x768 at scale 2: larger, top-left kept")
        << QPoint(0, 0) << QSize(701, 422) << Screen(1366, 768, 2) << QPoint(0, 0);
    QTest::newRow("a window of 701x422 at 0,0 on 800x600: as designed")
        << QPoint(0, 0) << QSize(701, 422) << Screen(800, 600, 1) << QPoint(0, 0);
    QTest::newRow("a window of 497x434 centred on 1366x768 at scale 1.5")
        << centred(QSize(497, 434), Screen(1366, 768, 1.5)) << QSize(497, 434)
        << Screen(1366, 768, 1.5) << QPoint((910 - 497) / 2, (512 - 434) / 2);
    QTest::newRow("a window of 497x434 centred on 1366x768 at scale 2: taller, title kept")
        << centred(QSize(497, 434), Screen(1366, 768, 2)) << QSize(497, 434) << Screen(1366, 768, 2)
        << QPoint((683 - 497) / 2, 0);
    QTest::newRow("a window of 813x353 at 40,30 on 800x600: wider, left edge kept")
        << QPoint(40, 30) << QSize(813, 353) << Screen(800, 600, 1) << QPoint(0, 30);
    QTest::newRow("a panel above: below it")
        << at << frame << QRect(0, 32, 683, 352) << QPoint(31, 32);
    QTest::newRow("second screen to the right: stays on it")
        << QPoint(1366 + 900, 100) << frame << QRect(1366, 0, 1280, 1024)
        << QPoint(1366 + 1280 - 652, 100);
    QTest::newRow("left of the screen: moved right")
        << QPoint(-50, -10) << frame << Screen(1366, 768, 1) << QPoint(0, 0);
}

void TestPlacement::placeInside()
{
    QFETCH(QPoint, designed);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceInside(designed, frame, available), placed);
}

void TestPlacement::frameKeptInside_data()
{
    QTest::addColumn<QRect>("frame"); // as the window manager drew it
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<QRect>("kept");

    const QRect tallerFrame(156, 164, 638, 459); // placed for a 30 px title bar, given 52
    QTest::newRow("inside: left where it is") << QRect(156, 141, 638, 459) << Screen(800, 600, 1)
                                              << 1.0 << false << QRect(156, 141, 638, 459);
    QTest::newRow("a taller frame than placed for, below the screen: moved up")
        << tallerFrame << Screen(800, 600, 1) << 1.0 << false << QRect(156, 141, 638, 459);
    QTest::newRow("at scale 1.5, touching the last pixel: one more for the rounding")
        << QRect(267, 73, 637, 439) << Screen(1366, 768, 1.5) << 1.5 << false
        << QRect(267, 72, 637, 439);
    QTest::newRow("at scale 1.5, a pixel before the left edge: where the rounding put it")
        << QRect(-1, 33, 817, 345) << Screen(1366, 768, 1.5) << 1.5 << false
        << QRect(-1, 33, 817, 345);
    QTest::newRow("at scale 2 nothing is rounded")
        << QRect(121, 0, 555, 384) << Screen(1366, 768, 2) << 2.0 << false
        << QRect(121, 0, 555, 384);
    QTest::newRow("taller than the screen: the title bar kept on it")
        << QRect(57, 0, 677, 602) << Screen(800, 600, 1) << 1.0 << false << QRect(57, 0, 677, 602);
    QTest::newRow("a scrolling frame taller than the screen: made as high")
        << QRect(0, 0, 800, 622) << Screen(800, 600, 1) << 1.0 << true << QRect(0, 0, 800, 600);
    QTest::newRow("past the left edge of a second screen: moved right")
        << QRect(1360, 100, 400, 300) << QRect(1366, 0, 1280, 1024) << 1.0 << false
        << QRect(1366, 100, 400, 300);
}

// Once the window manager has drawn the frame, the frame is kept inside.
void TestPlacement::frameKeptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QFETCH(bool, scrolls);
    QFETCH(QRect, kept);
    QCOMPARE(FrameKeptInside(frame, available, scale, scrolls), kept);
}

// The window takes the place on its screen, wherever that screen is.
void TestPlacement::placeOnScreen()
{
    QWidget window;
    window.setFixedSize(652, 441);
    const QRect area = window.screen()->availableGeometry();
    const QPoint farOut = area.bottomRight() - QPoint(10, 10);
    PlaceOnScreen(&window, farOut);
    // Where Windows draws it is known once it is shown.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(area.contains(DrawnFrameGeometry(window)));
    const QPoint inside = area.topLeft() + QPoint(5, 7);
    PlaceOnScreen(&window, inside);
    QVERIFY(FrameAt(DrawnFrameGeometry(window), inside, window));
}

void TestPlacement::opensWhereDesigned_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QPoint>("place");
    // Where the frame's corner goes, on the screen's free area: the place
    // itself, moved in at the lower right, centred, or left alone.
    QTest::addColumn<QString>("opens");

    // A window of 400x300, framed before it is shown as the window system
    // tells, else as on a usual desktop.
    QTest::newRow("at its designed place, where it fits")
        << "poDesigned" << QPoint(20, 30) << "at the place";
    // Where a window stands before it is placed: the place must still be
    // asked of the window system, or the desktop chooses one.
    QTest::newRow("at the screen's corner, where it stands already")
        << "poDesigned" << QPoint(0, 0) << "at the place";
    QTest::newRow("at a place it does not fit: moved in, frame included")
        << "poDesigned" << QPoint(5000, 5000) << "lower right";
    QTest::newRow("centred in the free area") << "poDesktopCenter" << QPoint() << "centred";
    QTest::newRow("where the desktop puts it") << "poDefault" << QPoint(20, 30) << "left alone";
}

// Where the window opens is read from its design, and kept on the screen
// with the frame the desktop draws, from the start: it does not move once
// shown.
void TestPlacement::opensWhereDesigned()
{
    QFETCH(QString, position);
    QFETCH(QPoint, place);
    QFETCH(QString, opens);
    QWidget window;
    window.resize(400, 300);
    window.setProperty("position", position);
    window.setProperty("place", place);
    const QPoint before = window.pos();
    const QRect area = window.screen()->availableGeometry();
    window.winId();
    const QSize framed = window.size().grownBy(FrameMargins(&window));
    const auto reach = ShowOnScreen(&window);
    QVERIFY(!reach);
    QVERIFY(window.isVisible());
    const QRect drawn = DrawnFrameGeometry(window);
    const QPoint expected =
        opens == "at the place" ? place
        : opens == "lower right"
            ? area.bottomRight() - QPoint(framed.width(), framed.height()) + QPoint(1, 1)
        : opens == "centred" ? area.center() - QRect(QPoint(), framed).center()
                             : before;
    // A window left alone is placed by the window system where there is one.
    if (opens != "left alone" || QGuiApplication::platformName() == u"offscreen")
        QVERIFY2(FrameAt(drawn, expected, window),
                 qPrintable(QStringLiteral("%1,%2").arg(drawn.x()).arg(drawn.y())));
    QVERIFY2(area.contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(drawn.x())
                                                  .arg(drawn.y())
                                                  .arg(drawn.width())
                                                  .arg(drawn.height())));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QCOMPARE(DrawnFrameGeometry(window), drawn);
}

void TestPlacement::everyWindowOpensWhereDesigned_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

// Each program's window, built as the program builds it, opens where its
// design says: its frame's corner at the designed place (moved in only as
// far as the screen needs), centred in the free area, or where the desktop
// puts it; and stays there once drawn.
void TestPlacement::everyWindowOpensWhereDesigned()
{
    QFETCH(QString, program);
    SetDesignZoom(kFitScreen);
    testing::TFakePlatform platform;
    const auto form = testing::Window(program).Make(platform);
    SetDesignZoom(1);
    const QString position = form->property("position").toString();
    QVERIFY2(QStringList({"poDesigned", "poDesktopCenter", "poDefault"}).contains(position),
             qPrintable(position));
    const QRect area = OpeningScreen(form.get())->availableGeometry();
    form->winId();
    const QSize framed = form->size().grownBy(FrameMargins(form.get()));
    const auto reach = ShowOnScreen(form.get());
    QVERIFY(!reach);
    const QPoint expected = position == u"poDesigned"
                                ? PlaceInside(form->property("place").toPoint(), framed, area)
                                : area.center() - QRect(QPoint(), framed).center();
    const auto placed = [&](const QRect& drawn) {
        return FrameAt(drawn, expected, *form) ? QString()
                                               : QStringLiteral("at %1,%2, not %3,%4")
                                                     .arg(drawn.x())
                                                     .arg(drawn.y())
                                                     .arg(expected.x())
                                                     .arg(expected.y());
    };
    QVERIFY(area.contains(DrawnFrameGeometry(*form)));
    // Where the desktop puts a window left to it is the desktop's affair.
    if (position == u"poDefault") return;
    QCOMPARE(placed(DrawnFrameGeometry(*form)), QString());
    // Still there once the desktop has drawn it: a window manager puts a
    // window that asked for no place where it likes (openbox: centred).
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(50);
    QCOMPARE(placed(DrawnFrameGeometry(*form)), QString());
}

// A window larger than the screen even at the least readable zoom scrolls in
// a frame at the screen's corner, framed inside the free area.
void TestPlacement::scrollsWhereEvenTheLeastZoomDoesNotFit()
{
    QWidget window;
    window.resize(1500, 1000);
    window.setProperty("position", "poDesigned");
    window.setProperty("place", QPoint(100, 100));
    const auto reach = ShowOnScreen(&window);
    QVERIFY(reach);
    QVERIFY(reach->isVisible());
    QCOMPARE(reach->widget(), &window);
    const QRect area = reach->screen()->availableGeometry();
    QCOMPARE(DrawnFrameGeometry(*reach).topLeft(), area.topLeft());
    QVERIFY(area.size().shrunkBy(FrameMargins(reach.get())).expandedTo(reach->size())
            == area.size().shrunkBy(FrameMargins(reach.get())));
}

void TestPlacement::zoomToFit_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("available"); // what the frame leaves of the screen
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("zoom");

    // A frame of 4 px and a 30 px title bar.
    const auto left = [](int width, int height, double scale) {
        return Screen(width, height, scale).size().shrunkBy(QMargins(4, 30, 4, 4));
    };
    QTest::newRow("a window of 701x392 on 1366x768 at scale 2: as high as the screen")
        << QSize(701, 392) << left(1366, 768, 2) << 2.0 << 350.0 / 392;
    QTest::newRow("a window of 497x404 on 1366x768 at scale 2")
        << QSize(497, 404) << left(1366, 768, 2) << 2.0 << 350.0 / 404;
    QTest::newRow("a window of 636x402 on 1366x768 at scale 2")
        << QSize(636, 402) << left(1366, 768, 2) << 2.0 << 350.0 / 402;
    QTest::newRow("a window of 813x323 on 1366x768 at scale 2: as wide as the screen")
        << QSize(813, 323) << left(1366, 768, 2) << 2.0 << 675.0 / 813;
    QTest::newRow("a window of 813x323 on 800x600: as wide as the screen")
        << QSize(813, 323) << left(800, 600, 1) << 1.0 << 792.0 / 813;
    QTest::newRow("a window of 701x392 on 800x600: fits, as designed")
        << QSize(701, 392) << left(800, 600, 1) << 1.0 << 1.0;
    QTest::newRow("a window of 813x323 on 1366x768 at scale 1.5: fits, never larger")
        << QSize(813, 323) << left(1366, 768, 1.5) << 1.5 << 1.0;
    QTest::newRow("too small to read at scale 1: three quarters, and it scrolls")
        << QSize(813, 323) << QSize(400, 300) << 1.0 << kReadableZoom;
    QTest::newRow("at scale 2 the same window still reads at half the zoom")
        << QSize(813, 323) << QSize(400, 300) << 2.0 << 400.0 / 813;
    QTest::newRow("no screen: as designed") << QSize(813, 323) << QSize() << 1.0 << 1.0;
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
    const auto box = ErrorBox(nullptr, "Exercise", message);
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
