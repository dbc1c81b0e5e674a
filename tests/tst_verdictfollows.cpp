// SPDX-License-Identifier: GPL-3.0-or-later
// A verdict belongs to the text it judged: in every window, a judged box the
// pupil changes goes white and loses its sign, its letter and the verdict a
// screen reader reads; a check that stops on an error leaves no verdict on
// a text it did not judge.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "checkrecorder.h"
#include "controls.h"
#include "cornersign.h"
#include "fakeplatform.h"
#include "verdictview.h"
#include "widgetcolors.h"
#include "windows.h"

namespace {

using common::avNone;

// What a pupil can do to a box's text, from the keyboard.
const QList<std::pair<const char*, std::function<void(QLineEdit*)>>> kEdits{
    {"a key", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_2); }},
    {"backspace", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Backspace); }},
    {"paste",
     [](QLineEdit* b) {
         QApplication::clipboard()->setText("7");
         QTest::keySequence(b, QKeySequence::Paste);
     }},
    {"cut",
     [](QLineEdit* b) {
         QTest::keySequence(b, QKeySequence::SelectAll);
         QTest::keySequence(b, QKeySequence::Cut);
     }},
    {"undo", [](QLineEdit* b) { QTest::keySequence(b, QKeySequence::Undo); }},
};

// Answers every window reads to the end; or ones that stop its check, where
// a box takes a text: where a finished check closes the boxes, the one way
// judged boxes stay open.
QStringList Answers(const testing::TWindowDescription& w, bool stop)
{
    return stop ? w.StoppingAnswers() : QStringList(w.Answers.size(), "1");
}

bool TakesAText(const testing::TWindowDescription& w)
{
    return !w.StoppingAnswers().isEmpty();
}

// The box's verdict as the pupil and a screen reader meet it: colour, said
// verdict and description, and whether a sign is drawn.
QString Shows(QLineEdit* box)
{
    const bool sign = box->findChild<QAction*>("verdictSign", Qt::FindDirectChildrenOnly)
                      || dynamic_cast<common::TCornerSign*>(box->graphicsEffect());
    return QString("%1 %2 \"%3\"%4")
        .arg(testing::ColourName(common::BackColor(box)))
        .arg(int(common::SaidVerdict(box)))
        .arg(box->accessibleDescription(), sign ? " sign" : "");
}

const QString kNoVerdict = "clWhite 0 \"\"";

// The verdict letters shown under boxes, in a window that shows them so.
int Letters(const QWidget* form)
{
    int n = 0;
    for (const QLabel* l : form->findChildren<QLabel*>())
        if (l->text() == "Д" || l->text() == "Н") ++n;
    return n;
}

} // namespace

class TestVerdictFollows : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::TFakePlatform> platform;
    std::unique_ptr<QWidget> form;

    // The window with a variant, the answers typed and checked.
    QList<QLineEdit*> Judge(const testing::TWindowDescription& w, bool stop = false)
    {
        form.reset();
        platform = std::make_unique<testing::TFakePlatform>();
        form = w.Make(*platform);
        if (!w.OpensWithVariant) testing::Get<QAbstractButton>(form.get(), w.Task)->click();
        const QStringList answers = Answers(w, stop);
        QList<QLineEdit*> boxes;
        for (qsizetype i = 0; i < w.Answers.size(); ++i) {
            boxes << testing::Get<QLineEdit>(form.get(), w.Answers[i]);
            QTest::keyClicks(boxes.last(), answers[i]);
        }
        testing::Get<QAbstractButton>(form.get(), w.Check)->click();
        QList<QLineEdit*> judged;
        for (QLineEdit* b : boxes)
            if (common::SaidVerdict(b) != avNone) judged << b;
        return judged;
    }

private slots:
    void editedBoxLosesItsVerdict_data();
    void editedBoxLosesItsVerdict();
    void moveWithoutChangeKeepsIt_data();
    void moveWithoutChangeKeepsIt();
    void checkStoppedLeavesNoStaleVerdict_data();
    void checkStoppedLeavesNoStaleVerdict();
};

void TestVerdictFollows::editedBoxLosesItsVerdict_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("stop"); // the check stopped at the last box that takes a text
    for (const testing::TWindowDescription& w : testing::Windows())
        for (qsizetype e = 0; e < kEdits.size(); ++e) {
            QTest::newRow(qPrintable(w.Name + ", " + kEdits[e].first)) << w.Name << int(e) << false;
            if (TakesAText(w))
                QTest::newRow(qPrintable(w.Name + ", " + kEdits[e].first + ", the check stopped"))
                    << w.Name << int(e) << true;
        }
}

void TestVerdictFollows::editedBoxLosesItsVerdict()
{
    QFETCH(QString, program);
    QFETCH(int, edit);
    QFETCH(bool, stop);
    const testing::TWindowDescription& w = testing::Window(program);
    const QList<QLineEdit*> judged = Judge(w, stop);
    QVERIFY(!judged.isEmpty());
    if (stop && platform->Errors.isEmpty()) QSKIP("its check reads the text to the end");
    for (qsizetype i = 0; i < judged.size(); ++i) {
        QLineEdit* box = judged[i];
        const QString before = Shows(box), text = box->text();
        QVERIFY2(before != kNoVerdict, qPrintable(box->objectName()));
        kEdits[edit].second(box);
        if (box->isReadOnly()) {
            // Closed by a check until continuing clears them.
            QCOMPARE(box->text(), text);
            QCOMPARE(Shows(box), before);
            continue;
        }
        QVERIFY2(box->text() != text, qPrintable(box->objectName()));
        QCOMPARE(Shows(box), kNoVerdict);
        // The boxes not changed yet keep theirs.
        for (qsizetype k = i + 1; k < judged.size(); ++k)
            QVERIFY2(common::SaidVerdict(judged[k]) != avNone, qPrintable(judged[k]->objectName()));
        if (!w.ColoursBoxes) QCOMPARE(Letters(form.get()), judged.size() - i - 1);
    }
    QVERIFY(platform->Errors.size() <= 1);
}

void TestVerdictFollows::moveWithoutChangeKeepsIt_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestVerdictFollows::moveWithoutChangeKeepsIt()
{
    QFETCH(QString, program);
    const QList<QLineEdit*> judged = Judge(testing::Window(program));
    QVERIFY(!judged.isEmpty());
    QLineEdit* box = judged.front();
    const QString before = Shows(box);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QApplication::clipboard()->setText("");
    box->copy();
    QCOMPARE(Shows(box), before);
}

void TestVerdictFollows::checkStoppedLeavesNoStaleVerdict_data()
{
    moveWithoutChangeKeepsIt_data();
}

void TestVerdictFollows::checkStoppedLeavesNoStaleVerdict()
{
    QFETCH(QString, program);
    const testing::TWindowDescription& w = testing::Window(program);
    const QList<QLineEdit*> judged = Judge(w, TakesAText(w));
    QLineEdit* box = judged.front();
    if (box->isReadOnly()) QSKIP("the judged boxes stay closed until continuing clears them");
    // A text the check cannot read, pasted over a judged answer.
    QTest::keySequence(box, QKeySequence::SelectAll);
    QApplication::clipboard()->setText("12x");
    QTest::keySequence(box, QKeySequence::Paste);
    platform->Errors.clear();
    testing::Get<QAbstractButton>(form.get(), w.Check)->click();
    QCOMPARE(platform->Errors.size(), 1);
    QCOMPARE(box->text(), "12x");
    QCOMPARE(Shows(box), kNoVerdict);
    if (!w.ColoursBoxes) QCOMPARE(Letters(form.get()), 0);
}

QTEST_MAIN(TestVerdictFollows)
#include "tst_verdictfollows.moc"
