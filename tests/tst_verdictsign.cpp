// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "cornersign.h"
#include "verdictview.h"

using namespace common;

Q_DECLARE_METATYPE(common::TAnswerVerdict)

namespace {

// Where the ink of the sign lies, on its 16-unit grid: the cross passes
// through the upper-left, the tick does not; both pass below the middle.
bool InkAt(const QImage& image, double gridX, double gridY)
{
    const QColor c =
        image.pixelColor(int(gridX * image.width() / 16), int(gridY * image.height() / 16));
    return c.alpha() > 200 && c.lightness() < 120;
}

} // namespace

class TestVerdictSign : public QObject {
    Q_OBJECT

private slots:
    void verdictSaid_data();
    void verdictSaid();
    void signWhereTheAnswerStaysWhole_data();
    void signWhereTheAnswerStaysWhole();
    void signReadable_data();
    void signReadable();
};

void TestVerdictSign::verdictSaid_data()
{
    QTest::addColumn<QList<TAnswerVerdict>>("verdicts"); // shown one after another
    QTest::addColumn<QString>("mark");                   // empty: the drawn sign
    QTest::addColumn<QString>("description");

    QTest::newRow("right") << QList{avRight} << ""
                           << "Дуруст";
    QTest::newRow("wrong") << QList{avWrong} << ""
                           << "Нодуруст";
    QTest::newRow("wrong, then cleared") << QList{avWrong, avNone} << ""
                                         << "";
    QTest::newRow("right, then wrong") << QList{avRight, avWrong} << ""
                                       << "Нодуруст";
    QTest::newRow("wrong twice: one sign") << QList{avWrong, avWrong} << ""
                                           << "Нодуруст";
    QTest::newRow("never judged, cleared") << QList{avNone} << ""
                                           << "";
    QTest::newRow("a letter with the word") << QList{avWrong} << "Н"
                                            << "Н: нодуруст";
    QTest::newRow("a letter, then cleared") << QList{avRight, avNone} << "Д"
                                            << "";
}

void TestVerdictSign::verdictSaid()
{
    QFETCH(QList<TAnswerVerdict>, verdicts);
    QFETCH(QString, mark);
    QFETCH(QString, description);

    QLineEdit box;
    box.setAccessibleName("Ҷавоб");
    for (TAnswerVerdict v : verdicts) {
        if (mark.isEmpty())
            ShowVerdictSign(&box, v);
        else
            DescribeVerdict(&box, v, mark);
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(face->text(QAccessible::Name), QString("Ҷавоб"));
    QCOMPARE(SaidVerdict(&box), verdicts.last());

    // The drawn sign is there while a verdict is, named by its word.
    const QList<QAction*> signs = box.actions();
    const bool signed_ = mark.isEmpty() && verdicts.last() != avNone;
    QCOMPARE(signs.size(), signed_ ? 1 : 0);
    if (signed_) {
        QCOMPARE(signs.first()->text(), description);
        QVERIFY(!signs.first()->icon().isNull());
    }
}

void TestVerdictSign::signWhereTheAnswerStaysWhole_data()
{
    QTest::addColumn<int>("width"); // of the box
    QTest::addColumn<bool>("inside");
    QTest::newRow("wide: inside") << 150 << true;
    QTest::newRow("narrow: on the corner") << 38 << false;
}

// A box too narrow to give up room keeps its answer whole and carries its
// sign on its corner, which goes with the verdict as well.
void TestVerdictSign::signWhereTheAnswerStaysWhole()
{
    QFETCH(int, width);
    QFETCH(bool, inside);
    QWidget window;
    auto* box = new QLineEdit("445", &window);
    auto* other = new QLineEdit("1", &window);
    box->setGeometry(20, 20, width, 31);
    other->setGeometry(20, 80, 38, 31);
    ShowVerdictSign(other, avRight);
    for (TAnswerVerdict v : {avWrong, avRight}) {
        ShowVerdictSign(box, v);
        QCOMPARE(box->actions().size(), inside ? 1 : 0);
        const auto corner = dynamic_cast<TCornerSign*>(box->graphicsEffect());
        QCOMPARE(corner != nullptr, !inside);
        QVERIFY(dynamic_cast<TCornerSign*>(other->graphicsEffect())); // the other box's stays
        if (!inside) {
            QCOMPARE(corner->Verdict(), v);
        }
    }
    // Nothing of the sign reaches a screen reader: no control besides the boxes.
    QCOMPARE(window.findChildren<QWidget*>().size(), inside ? 3 : 2);
    ShowVerdictSign(box, avNone);
    QCOMPARE(box->actions().size(), 0);
    QCOMPARE(box->graphicsEffect(), nullptr);
    QCOMPARE(window.findChildren<QObject*>("verdictSign").size(), 1);
}

void TestVerdictSign::signReadable_data()
{
    QTest::addColumn<int>("side");    // the icon's side, as the box asks for it
    QTest::addColumn<qreal>("scale"); // the screen's scale
    for (int side : {16, 32})
        for (qreal scale : {1.0, 1.5, 2.0})
            QTest::newRow(qPrintable(QString("%1 px at %2").arg(side).arg(scale))) << side << scale;
}

// Tick and cross tell apart by their shape alone, at every size a box asks
// for and every scale.
void TestVerdictSign::signReadable()
{
    QFETCH(int, side);
    QFETCH(qreal, scale);
    const QImage tick = VerdictIcon(avRight).pixmap(QSize(side, side), scale).toImage();
    const QImage cross = VerdictIcon(avWrong).pixmap(QSize(side, side), scale).toImage();
    QCOMPARE(tick.width(), qRound(side * scale));
    QVERIFY(InkAt(tick, 6.8, 11.2)); // the tick's foot
    QVERIFY(InkAt(tick, 11.6, 5.4)); // its long stroke
    QVERIFY(!InkAt(tick, 5, 5));     // the disc, empty where the cross runs
    QVERIFY(InkAt(cross, 5, 5));
    QVERIFY(InkAt(cross, 8, 8));
    QVERIFY(InkAt(cross, 11, 11));
    QVERIFY(!InkAt(cross, 8, 3.5)); // between the arms
    QVERIFY(VerdictIcon(avNone).isNull());
}

QTEST_MAIN(TestVerdictSign)
#include "tst_verdictsign.moc"
