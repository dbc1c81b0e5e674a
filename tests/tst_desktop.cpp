// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs take from the desktop and what they set over it: Qt's
// own texts in Tajik, the message boxes, and the design's colours under a
// dark scheme.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "app.h"
#include "colors.h"
#include "darkscheme.h"
#include "design.h"
#include "designcolors.h"
#include "palette.h"
#include "platform.h"
#include "widgetcolors.h"

using namespace common;

namespace {

// The message box a call opens, as it shows: its icon and text. The box is
// closed as soon as it is up, so the test never waits on it.
std::pair<QMessageBox::Icon, QString> BoxShownBy(const std::function<void()>& open)
{
    // Stays as set when no message box comes up, so a failed comparison names the cause.
    std::pair<QMessageBox::Icon, QString> shown{QMessageBox::NoIcon, "(no box)"};
    // Must be queued before open() runs: the modal box holds open() in its own event loop, and
    // that loop is what fires the timer.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = {box->icon(), box->text()};
            // The icon and text are copied first, because this click ends the box and lets open()
            // return.
            box->button(QMessageBox::Ok)->click();
        }
    });
    open();
    return shown;
}

} // namespace

// QtTest runs initTestCase once, before the tests. Each slot ending in _data fills the table for
// the slot it is named after, which then runs once per row.
class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The dark scheme goes on before InitApplication, so the colour tests see which of the two
        // wins.
        testing::UseDarkScheme();
        InitApplication(face::All);
    }

    void contextMenuInTajik_data();
    void contextMenuInTajik();
    void messageBoxes_data();
    void messageBoxes();
    void designColoursOverDarkScheme_data();
    void designColoursOverDarkScheme();
    void tooltipOverDarkScheme();
};

void TestDesktop::contextMenuInTajik_data()
{
    QTest::addColumn<int>("index");
    // The & before the access key is part of the compared text, so moving it to another letter
    // fails the row.
    QTest::addColumn<QString>("text");
    // Separators count: undo, redo, -, cut, copy, paste, delete, -, select all.
    QTest::newRow("undo") << 0 << "&Бекор кардан";
    QTest::newRow("redo") << 1 << "&Такрор кардан";
    QTest::newRow("cut") << 3 << "Б&уридан";
    QTest::newRow("copy") << 4 << "&Нусха бардоштан";
    QTest::newRow("paste") << 5 << "&Гузоштан";
    QTest::newRow("delete") << 6 << "Нест кардан";
    QTest::newRow("select all") << 8 << "Ҳамаро интихоб кардан";
}

void TestDesktop::contextMenuInTajik()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QLineEdit box;
    // The caller owns this menu. Declared after the box, it is destroyed before it.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    // Leaves the test here if the menu is too short, before the index is used.
    QVERIFY(index < actions.size());
    // The shortcut follows a tab.
    QCOMPARE(actions[index]->text().section(u'\t', 0, 0), text);
}

void TestDesktop::messageBoxes_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::newRow("notice is plain")
        << false << "Аввал мисол гиред" << int(QMessageBox::NoIcon) << "Аввал мисол гиред";
    // An error gains a full stop on its way to the box; the notice above stays unchanged.
    QTest::newRow("error keeps its icon")
        << true << "Range check error" << int(QMessageBox::Critical) << "Range check error.";
    // The length of 35 bytes carries the text past its NUL; without it the string would end after
    // '1. The box is expected to show the visible sign U+2400 in its place.
    QTest::newRow("error shows a NUL")
        << true << QString::fromUtf8("'1\0 2' is not a valid integer value", 35)
        << int(QMessageBox::Critical) << "'1\u2400 2' is not a valid integer value.";
}

void TestDesktop::messageBoxes()
{
    QFETCH(bool, error);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, text);
    TSystemPlatform platform;
    const auto [shownIcon, shownText] = BoxShownBy([&] {
        if (error)
            platform.ShowError("Prog", message);
        else
            platform.ShowMessage("Prog", message);
    });
    QCOMPARE(int(shownIcon), icon);
    QCOMPARE(shownText, text);
    // Never shown: adding the button is enough to give it Qt's own label, which must be Tajik too.
    QMessageBox box;
    QCOMPARE(box.addButton(QMessageBox::Ok)->text(), QString("Хуб"));
}

void TestDesktop::designColoursOverDarkScheme_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    const auto row = [](const char* name, QPalette::ColorGroup g, QPalette::ColorRole r, TColor c) {
        QTest::newRow(name) << int(g) << int(r) << ToQColor(c);
    };
    row("form", QPalette::Active, QPalette::Window, clBtnFace);
    row("box", QPalette::Active, QPalette::Base, clWindow);
    row("box text", QPalette::Active, QPalette::Text, clWindowText);
    row("button", QPalette::Active, QPalette::Button, clBtnFace);
    row("button text", QPalette::Active, QPalette::ButtonText, clWindowText);
    // Same colours as the active rows, so a box looks no different when its window loses focus.
    row("inactive box", QPalette::Inactive, QPalette::Base, clWindow);
    row("inactive text", QPalette::Inactive, QPalette::Text, clWindowText);
    row("disabled text", QPalette::Disabled, QPalette::Text, clGrayText);
}

void TestDesktop::designColoursOverDarkScheme()
{
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QLineEdit box;
    QPushButton button;
    // Both widgets are checked for each row, since Qt can hold a separate palette per widget
    // class. The casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&button)})
        QCOMPARE(w->palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                 colour);
}

void TestDesktop::tooltipOverDarkScheme()
{
    QWidget w;
    w.resize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QToolTip::showText(w.mapToGlobal(QPoint(10, 10)), "Супориш", &w);
    QWidget* tip = nullptr;
    // Evaluated again until a tip is visible or the time runs out; the assignment keeps the widget
    // found. QTipLabel is private to Qt, so it is matched by class name.
    QTRY_VERIFY((tip = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) return top;
        return static_cast<QWidget*>(nullptr);
    }()));
    const QImage image = tip->grab().toImage();
    // Reads a painted pixel, not the palette, near the right edge at half height, away from the
    // letters: a 60 by 20 image is read at (57, 10).
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 2), ToQColor(clInfoBk));
    QToolTip::hideText();
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
