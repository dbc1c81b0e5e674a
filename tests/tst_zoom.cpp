// SPDX-License-Identifier: GPL-3.0-or-later
// Every window built at a zoom: its places, sizes and fonts drawn smaller
// together, once; at zoom 1, and wherever it fits its screen, exactly as
// designed. (tst_layout sweeps the texts of zoomed windows.)
#include <QAbstractButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "app.h"
#include "captionplace.h"
#include "fakeplatform.h"
#include "layoutcheck.h"
#include "placement.h"
#include "windows.h"
#include "zoom.h"

namespace {

// What the design makes of a window: each control's place before any
// caption sized it, and its font's pixel height.
struct TBuilt {
    QSize Size;
    QMap<QString, QRect> Places;
    QMap<QString, double> Heights;
};

TBuilt Build(const testing::TWindowDescription& window, double zoom)
{
    common::SetDesignZoom(zoom);
    testing::TFakePlatform platform;
    const std::unique_ptr<QWidget> form = window.Make(platform);
    common::SetDesignZoom(1);
    TBuilt built{form->size(), {}, {}};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->property("designedGeometry").isValid()) continue;
        built.Places[w->objectName()] = common::DesignedGeometry(w);
        built.Heights[w->objectName()] = QFontInfo(w->font()).pixelSize();
    }
    return built;
}

int Scaled(int pixels, double zoom)
{
    return int(std::lround(pixels * zoom));
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::InitApplication(common::face::All); }
    void cleanup() { common::SetDesignZoom(1); }
    void builtAtAZoom_data();
    void builtAtAZoom();
    void fitsItsScreen_data();
    void fitsItsScreen();
    void captionsWholeOnEveryScreen_data();
    void captionsWholeOnEveryScreen();
};

void TestZoom::builtAtAZoom_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<double>("zoom");
    for (int p = 0; p < testing::Windows().size(); ++p)
        for (const double zoom : {1.0, 0.9, common::kReadableZoom, 0.5})
            QTest::addRow("%s at %g", qPrintable(testing::Windows()[p].Name), zoom) << p << zoom;
}

// Every place, size and font of the design at the zoom, both edges of a
// place rounded alike, so controls that meet in the design still meet.
void TestZoom::builtAtAZoom()
{
    QFETCH(int, program);
    QFETCH(double, zoom);
    const testing::TWindowDescription& window = testing::Windows()[program];
    const TBuilt design = Build(window, 1);
    const TBuilt zoomed = Build(window, zoom);
    QCOMPARE(zoomed.Size,
             QSize(Scaled(design.Size.width(), zoom), Scaled(design.Size.height(), zoom)));
    QCOMPARE(zoomed.Places.keys(), design.Places.keys());
    QVERIFY(design.Places.size() > 10);
    for (auto it = design.Places.cbegin(); it != design.Places.cend(); ++it) {
        const QRect d = it.value();
        const QRect expected(
            QPoint(Scaled(d.x(), zoom), Scaled(d.y(), zoom)),
            QPoint(Scaled(d.x() + d.width(), zoom) - 1, Scaled(d.y() + d.height(), zoom) - 1));
        QVERIFY2(zoomed.Places[it.key()] == expected, qPrintable(it.key()));
        const double height = design.Heights[it.key()] * zoom;
        QVERIFY2(qAbs(zoomed.Heights[it.key()] - height) <= 0.5 + 1e-9,
                 qPrintable(QString("%1: %2 px, not %3")
                                .arg(it.key())
                                .arg(zoomed.Heights[it.key()])
                                .arg(height)));
    }
}

void TestZoom::fitsItsScreen_data()
{
    QTest::addColumn<int>("program");
    for (int p = 0; p < testing::Windows().size(); ++p)
        QTest::newRow(qPrintable(testing::Windows()[p].Name)) << p;
}

// As the programs build them: on the test platform's screen (800x800) a
// window that fits, its frame included, is built exactly as designed; one
// that does not is built, once, at the largest zoom at which it fits.
void TestZoom::fitsItsScreen()
{
    QFETCH(int, program);
    const testing::TWindowDescription& window = testing::Windows()[program];
    const TBuilt design = Build(window, 1);
    // Before it is shown, a window is given the frame of a usual desktop.
    const QSize room =
        QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy({4, 30, 4, 4});
    const TBuilt fitted = Build(window, common::kFitScreen);
    if (room.expandedTo(design.Size) == room) {
        QCOMPARE(fitted.Size, design.Size);
        QCOMPARE(fitted.Places, design.Places);
        QCOMPARE(fitted.Heights, design.Heights);
        return;
    }
    QVERIFY(room.expandedTo(fitted.Size) == room);
    // No smaller than it must be: one pixel more of zoom would not fit.
    const double zoom = std::min(double(room.width()) / design.Size.width(),
                                 double(room.height()) / design.Size.height());
    QCOMPARE(fitted.Size,
             QSize(Scaled(design.Size.width(), zoom), Scaled(design.Size.height(), zoom)));
}

void TestZoom::captionsWholeOnEveryScreen_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QSize>("screen"); // its pixels
    QTest::addColumn<double>("scale");
    for (int p = 0; p < testing::Windows().size(); ++p)
        for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 720),
                                   QSize(1366, 768), QSize(1920, 1080)})
            for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0})
                QTest::addRow("%s on %dx%d at scale %g", qPrintable(testing::Windows()[p].Name),
                              screen.width(), screen.height(), scale)
                    << p << screen << scale;
}

// Built at the zoom the program chooses for the screen (FitZoom), every
// caption a window shows, a task on show and after a check, stays whole:
// inside its label and inside the window.
void TestZoom::captionsWholeOnEveryScreen()
{
    QFETCH(int, program);
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    const testing::TWindowDescription& window = testing::Windows()[program];
    // What a usual desktop's frame leaves of the screen, in the window's pixels.
    const QSize room =
        QSize(int(screen.width() / scale), int(screen.height() / scale)).shrunkBy({4, 30, 4, 4});
    const double zoom = common::FitZoom(Build(window, 1).Size, room, scale);
    common::SetDesignZoom(zoom);
    testing::TFakePlatform platform;
    const std::unique_ptr<QWidget> form = window.Make(platform);
    form->show();
    QStringList faults;
    const auto look = [&](const QString& state) {
        for (const QString& fault : testing::CutCaptions(form.get()))
            faults << QString("%1 at zoom %2: %3").arg(state).arg(zoom).arg(fault);
    };
    const auto press = [&](const QString& name) {
        if (auto* b = form->findChild<QAbstractButton*>(name); b && b->isVisible()) b->click();
    };
    press(window.Task);
    look("task");
    press(window.Check);
    look("checked");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
