// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil sees of each window whatever the desktop: its icon, the
// design's colours under a dark scheme, and its size, which a drag on its
// border does not change; every test runs once per program.
#include <QAbstractButton>
#include <QColorSpace>
#include <QImageReader>
#include <QLineEdit>
#include <QResource>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "app.h"
#include "colors.h"
#include "controls.h"
#include "darkscheme.h"
#include "design.h"
#include "designcolors.h"
#include "fakeplatform.h"
#include "widgetcolors.h"
#include "windows.h"

class TestLook : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::TFakePlatform> platform;
    std::unique_ptr<QWidget> form;
    const testing::TWindowDescription* window = nullptr;

    template <typename W> W* Get(const QString& name) const
    {
        return testing::Get<W>(form.get(), name);
    }
    void Press(const QString& name) const
    {
        if (name.isEmpty()) return;
        if (auto* b = Get<QAbstractButton>(name); b->isVisible()) b->click();
    }

private slots:
    void initTestCase()
    {
        // The program's own start, on a desktop with a dark scheme.
        testing::UseDarkScheme();
        common::InitApplication(common::face::All);
    }
    void init()
    {
        QFETCH_GLOBAL(QString, program);
        window = &testing::Window(program);
        platform = std::make_unique<testing::TFakePlatform>();
        form = window->Make(*platform);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void initTestCase_data()
    {
        QTest::addColumn<QString>("program");
        for (const auto& w : testing::Windows()) QTest::newRow(qPrintable(w.Name)) << w.Name;
    }
    void cleanup()
    {
        form.reset();
        platform.reset();
    }

    void iconAtTaskbarSizes_data();
    void iconAtTaskbarSizes();
    void iconIsItsPicture();
    void answerBoxWhiteWithDarkDigits();
    void buttonLight();
    void answerBoxesTakeAtMost255();
    void emptiedBoxWhiteAtTheNextCheck();
    void facesCameWithTheProgram();
    void keepsItsDesignedSize_data();
    void keepsItsDesignedSize();
};

void TestLook::iconAtTaskbarSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 px") << 16;
    QTest::newRow("48 px") << 48;
}

void TestLook::iconAtTaskbarSizes()
{
    QFETCH(int, size);
    // A missing file still makes an icon; only its pixmap shows it is there.
    const QPixmap pixmap = form->windowIcon().pixmap(size);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.width(), size);
}

void TestLook::iconIsItsPicture()
{
    // The pixels the build made of the picture are the picture, as a pixmap
    // of the PNG holds it, pixel for pixel.
    QFETCH_GLOBAL(QString, program);
    QImageReader reader(QStringLiteral(SOURCE_DIR "/%1/%1.png").arg(program), "png");
    const QImage picture = QPixmap::fromImage(reader.read()).toImage();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    const QImage icon = form->windowIcon().pixmap(picture.size()).toImage();
    QCOMPARE(icon.size(), picture.size());
    QImage drawn = icon.convertToFormat(picture.format());
    // The PNG's colour space is a label that nothing showing an icon reads.
    drawn.setColorSpace(picture.colorSpace());
    QCOMPARE(drawn, picture);
}

void TestLook::answerBoxWhiteWithDarkDigits()
{
    auto* box = Get<QLineEdit>(window->Answers.first());
    box->clear();
    QTest::keyClicks(box, "88");
    const QImage image = box->grab().toImage();
    // Right of the digits the box is bare.
    QCOMPARE(image.pixelColor(image.width() - 6, image.height() / 2),
             common::ToQColor(common::clWindow));
    // The digits are drawn in the box's dark text colour, which the design names.
    const QColor text = box->palette().color(QPalette::Text);
    QVERIFY2(qGray(text.rgb()) < 128, qPrintable(text.name()));
    bool found = false;
    for (int x = 0; x < image.width() / 2 && !found; ++x)
        for (int y = 0; y < image.height() && !found; ++y) {
            const QColor c = image.pixelColor(x, y);
            found = std::abs(c.red() - text.red()) + std::abs(c.green() - text.green())
                        + std::abs(c.blue() - text.blue())
                    < 24;
        }
    QVERIFY2(found, qPrintable("no pixel of the text colour " + text.name()));
}

void TestLook::buttonLight()
{
    auto* button = Get<QAbstractButton>(window->ColouredButton);
    const QImage image = button->grab().toImage();
    // Beside the caption, the face: clBtnFace with the style's light shading.
    const int x = 6, y = image.height() / 2;
    QVERIFY2(image.pixelColor(x, y).lightness() > 200, qPrintable(image.pixelColor(x, y).name()));
}

void TestLook::answerBoxesTakeAtMost255()
{
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        QVERIFY2(box->maxLength() <= common::kMaxAnswerLength, qPrintable(box->objectName()));
    auto* box = Get<QLineEdit>(window->Answers.first());
    box->clear();
    box->insert(QString(1000, u'7'));
    QCOMPARE(box->text().size(), box->maxLength());
}

void TestLook::emptiedBoxWhiteAtTheNextCheck()
{
    if (!window->ColoursBoxes) QSKIP("this window shows its verdicts as letters");
    Press(window->Task);
    auto* box = Get<QLineEdit>(window->Answers.first());
    QTest::keyClicks(box, "1");
    Press(window->Check);
    QCOMPARE(common::BackColor(box), common::clRed);
    Press(window->Continue);
    box->clear();
    Press(window->Check);
    QCOMPARE(common::BackColor(box), common::clWhite);
}

// The faces the windows draw with come with the program whatever fonts the
// machine has (on Windows from the file the programs share beside them).
void TestLook::facesCameWithTheProgram()
{
    for (const char* name : common::face::All) {
        const QResource face(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1StringView(name)));
        QVERIFY2(face.isValid() && face.size() > 0, name);
    }
}

void TestLook::keepsItsDesignedSize_data()
{
    QTest::addColumn<QSize>("by"); // what a drag on the window's border asks
    QTest::newRow("wider") << QSize(120, 0);
    QTest::newRow("narrower") << QSize(-120, 0);
    QTest::newRow("taller and wider") << QSize(80, 80);
    QTest::newRow("smaller") << QSize(-80, -80);
}

// The controls are placed in pixels: a window made larger or smaller would
// part the boxes from their powers, letters and labels. So it keeps its size,
// and every control its place.
void TestLook::keepsItsDesignedSize()
{
    QFETCH(QSize, by);
    Press(window->Task);
    const QSize designed = form->size();
    QCOMPARE(form->minimumSize(), designed);
    QCOMPARE(form->maximumSize(), designed);
    QHash<const QWidget*, QRect> places;
    for (const QWidget* w : form->findChildren<QWidget*>()) places.insert(w, w->geometry());
    form->resize(designed + by);
    QCOMPARE(form->size(), designed);
    for (const QWidget* w : form->findChildren<QWidget*>())
        QVERIFY2(w->geometry() == places.value(w), qPrintable(w->objectName()));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
