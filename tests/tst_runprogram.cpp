// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry with a window too large for its screen (the test
// platform's 800x800): the window is built once, at the zoom that fits, and
// opens inside the screen's free area.
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <array>

#include "app.h"
#include "captionplace.h"
#include "design.h"

namespace {

// A window as the design tool leaves it: pixel heights in the point-size
// field, a designed place. It notes what it was built and shown as, then
// closes, which ends the program.
class TLargeWindow final : public QWidget {
public:
    static inline const QString ProgramName = QStringLiteral("Large");
    static constexpr std::array<const char*, 1> Faces{common::face::SansRegular};

    static inline int Built = 0;
    static inline QSize Size;
    static inline QRect Frame, Available, Caption;
    static inline int CaptionPixels = 0;

    explicit TLargeWindow(common::TPlatform&)
    {
        ++Built;
        resize(1000, 500);
        setProperty("position", QStringLiteral("poDesigned"));
        setProperty("place", QPoint(300, 200));
        auto* caption = new QLabel(QStringLiteral("Салом"), this);
        caption->setGeometry(100, 50, 200, 40);
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(20);
        caption->setFont(font);
        common::ApplyDesign(this);
        QTimer::singleShot(0, this, [this, caption] {
            Size = size();
            Frame = frameGeometry();
            Available = screen()->availableGeometry();
            Caption = common::DesignedGeometry(caption);
            CaptionPixels = QFontInfo(caption->font()).pixelSize();
            close();
        });
    }
};

} // namespace

class TestRunProgram : public QObject {
    Q_OBJECT

private slots:
    void builtOnceAtTheZoomThatFits();
};

void TestRunProgram::builtOnceAtTheZoomThatFits()
{
    char name[] = "tst_runprogram";
    char* argv[] = {name, nullptr};
    QCOMPARE(common::RunProgram<TLargeWindow>(1, argv), 0);
    QCOMPARE(TLargeWindow::Built, 1);
    // 800 - 8 pixels of a usual frame's borders, of 1000.
    const double zoom = 792.0 / 1000;
    QCOMPARE(TLargeWindow::Size, QSize(792, 396));
    QCOMPARE(TLargeWindow::Caption, QRect(79, 40, 159, 31));
    QCOMPARE(TLargeWindow::CaptionPixels, qRound(20 * zoom));
    QVERIFY(TLargeWindow::Available.contains(TLargeWindow::Frame));
}

QTEST_APPLESS_MAIN(TestRunProgram)
#include "tst_runprogram.moc"
