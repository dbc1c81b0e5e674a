// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that keep captions clear of each other when their texts draw
// wider than the design (longer numbers, another font engine). Each case
// lays the controls out once fully grown first, so it also shows that a
// control returns to its designed place when the texts shrink again.
#include <QLabel>
#include <QtTest>
#include <memory>
#include <vector>

#include "captionplace.h"

namespace {

// Plain controls at designed places on one parent; their widths stand for
// how wide their texts draw.
struct TControls {
    QWidget Parent;
    std::vector<QWidget*> Items;

    explicit TControls(const QList<QRect>& designed)
    {
        for (const QRect& r : designed) {
            auto* w = new QWidget(&Parent);
            w->setGeometry(r);
            common::DesignedGeometry(w);
            Items.push_back(w);
        }
    }
    void SetWidths(const QList<int>& widths)
    {
        for (qsizetype i = 0; i < widths.size(); ++i) Items[i]->resize(widths[i], 20);
    }
    QList<int> Xs() const
    {
        QList<int> xs;
        for (const QWidget* w : Items) xs << w->x();
        return xs;
    }
};

} // namespace

class TestCaptionPlace : public QObject {
    Q_OBJECT

private slots:
    void keepLineClear_data();
    void keepLineClear();
    void trailingBlankIsTheGap();
    void keepColumnAfter_data();
    void keepColumnAfter();
    void keepBefore_data();
    void keepBefore();
};

void TestCaptionPlace::keepLineClear_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("xs");
    // Designed at 0, 50 and 100, 40 wide; 2 px between them.
    QTest::newRow("nothing grown: as designed") << QList{40, 40, 40} << QList{0, 50, 100};
    QTest::newRow("grown to 2 px short: still as designed")
        << QList{48, 40, 40} << QList{0, 50, 100};
    QTest::newRow("grown within the gap: the next follows, the last stays")
        << QList{49, 40, 40} << QList{0, 51, 100};
    QTest::newRow("grown far: the whole line is pushed along")
        << QList{80, 40, 40} << QList{0, 82, 124};
    QTest::newRow("the middle grows: the first stays") << QList{40, 60, 40} << QList{0, 50, 112};
    QTest::newRow("the last grows: nothing moves") << QList{40, 40, 90} << QList{0, 50, 100};
}

void TestCaptionPlace::keepLineClear()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, xs);
    TControls line({{0, 0, 40, 20}, {50, 0, 40, 20}, {100, 0, 40, 20}});
    line.SetWidths({90, 90, 90});
    common::KeepLineClear(line.Items, 2);
    line.SetWidths(widths);
    common::KeepLineClear(line.Items, 2);
    QCOMPARE(line.Xs(), xs);
}

void TestCaptionPlace::trailingBlankIsTheGap()
{
    // A number put right after its caption's last pixel; the caption ends
    // with a blank or without one.
    const auto placed = [](const QString& caption) {
        QWidget parent;
        auto* words = new QLabel(caption, &parent);
        words->adjustSize();
        auto* number = new QLabel(QStringLiteral("12"), &parent);
        number->move(words->width(), 0);
        QWidget* line[] = {words, number};
        common::KeepLineClear(line, 2);
        return number->x() - words->width();
    };
    QCOMPARE(placed(QStringLiteral("words ")), 0);
    QCOMPARE(placed(QStringLiteral("words")), 2);
}

void TestCaptionPlace::keepColumnAfter_data()
{
    QTest::addColumn<QList<int>>("widths"); // the texts before the column
    QTest::addColumn<int>("x");             // where the column stands
    // The column is designed at 100 on two lines, the texts before it at 0.
    QTest::newRow("both short: as designed") << QList{90, 50} << 100;
    QTest::newRow("one grows into the gap: the whole column moves") << QList{99, 50} << 101;
    QTest::newRow("both grow: the wider sets the column") << QList{99, 104} << 106;
}

void TestCaptionPlace::keepColumnAfter()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, x);
    TControls c({{0, 0, 90, 20}, {0, 30, 50, 20}, {100, 0, 60, 20}, {100, 30, 60, 20}});
    const std::vector<common::TColumnRow> rows{{c.Items[2], c.Items[0]}, {c.Items[3], c.Items[1]}};
    c.SetWidths({140, 140});
    common::KeepColumnAfter(rows, 2);
    c.SetWidths(widths);
    common::KeepColumnAfter(rows, 2);
    QCOMPARE(c.Xs().mid(2), (QList{x, x}));
    QCOMPARE(c.Items[3]->y(), 30);
}

void TestCaptionPlace::keepBefore_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    // Designed at 40; the box after it begins at 110.
    QTest::newRow("fits: as designed") << 60 << 40;
    QTest::newRow("2 px short of the box: as designed") << 68 << 40;
    QTest::newRow("grown into the box: ends 2 px before it") << 75 << 33;
}

void TestCaptionPlace::keepBefore()
{
    QFETCH(int, width);
    QFETCH(int, x);
    TControls c({{40, 0, 60, 20}, {110, 0, 70, 20}});
    c.SetWidths({100});
    common::KeepBefore(c.Items[0], c.Items[1], 2);
    c.SetWidths({width});
    common::KeepBefore(c.Items[0], c.Items[1], 2);
    QCOMPARE(c.Items[0]->x(), x);
    QCOMPARE(c.Items[0]->geometry().right() + 1 + 2, std::min(110, 40 + width + 2));
}

QTEST_MAIN(TestCaptionPlace)
#include "tst_captionplace.moc"
