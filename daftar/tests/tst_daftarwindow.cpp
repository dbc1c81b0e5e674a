// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's window as the teacher meets it, on the screen CTest gives
// (a small and a large one): the size it opens at, the keyboard, the
// damaged lines by file.
#include <QAbstractItemView>
#include <QScreen>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>
#include <fstream>

#include "app.h"
#include "checkrecord.h"
#include "daftarform.h"
#include "exercise.h"
#include "journalfixture.h"
#include "recordview.h"

using namespace daftar;

namespace {

// A results folder of a few checks, and a file of garbage beside them.
struct TFolder {
    QTemporaryDir Dir;
    std::filesystem::path Path() const { return Dir.path().toStdString(); }
    TFolder()
    {
        fixture::WriteSchoolDay(Path(), "2026-12-15", 12, 3, 5);
        std::ofstream garbage(Path() / "PC-01" / "2026-12-14.jsonl");
        for (int i = 0; i < 300; ++i) garbage << "not a record " << i << '\n';
        std::ofstream(Path() / "PC-02" / "2026-12-15.jsonl", std::ios::app) << "{\"torn";
    }
};

// The size of a window's frame fits the screen's free area and takes a
// good share of it: at least the design's where the screen has room.
void OpensAtShare(const QWidget& window, QSize design)
{
    const QRect area = window.screen()->availableGeometry();
    const QSize size = window.size();
    const QString what = QStringLiteral("%1x%2 on %3x%4")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(area.width())
                             .arg(area.height());
    QVERIFY2(size.width() <= area.width() && size.height() <= area.height(), qPrintable(what));
    QVERIFY2(size.width() >= area.width() / 2 && size.height() >= area.height() / 2,
             qPrintable(what));
    if (area.width() > design.width() * 1.4 && area.height() > design.height() * 1.4)
        QVERIFY2(size.width() > design.width() && size.height() > design.height(),
                 qPrintable(what));
}

// Tab from a view goes to the next control, not the next cell.
void TabLeaves(QAbstractItemView* view)
{
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY2(!view->hasFocus(), qPrintable(view->objectName()));
}

} // namespace

class TestDaftarWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::InitApplication(TDaftarForm::Faces); }
    void opensAtAShareOfTheScreen();
    void tabLeavesTheTables();
    void damagedLinesByFile();
};

void TestDaftarWindow::opensAtAShareOfTheScreen()
{
    const TFolder folder;
    TDaftarForm form({folder.Path()});
    QTRY_VERIFY(form.Read());
    OpensAtShare(form, {960, 600});
    TRecordView view(form.Model().Record(0), &form);
    OpensAtShare(view, {760, 640});
}

void TestDaftarWindow::tabLeavesTheTables()
{
    const TFolder folder;
    TDaftarForm form({folder.Path()});
    QTRY_VERIFY(form.Read());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TabLeaves(form.findChild<QAbstractItemView*>(QStringLiteral("Checks")));
    TRecordView view(form.Model().Record(0), &form);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const auto tables = view.findChildren<QTableWidget*>();
    QVERIFY(tables.size() >= 2);
    for (QTableWidget* table : tables) TabLeaves(table);
}

// One row a file, with how many of its lines are damaged and the first
// note; its lines under it.
void TestDaftarWindow::damagedLinesByFile()
{
    const TFolder folder;
    TDaftarForm form({folder.Path()});
    QTRY_VERIFY(form.Read());
    const auto* damaged = form.findChild<QTreeView*>(QStringLiteral("Damaged"));
    const QAbstractItemModel* model = damaged->model();
    QCOMPARE(model->rowCount(), 2);
    auto text = [&](int row, int column, const QModelIndex& parent = {}) {
        return model->index(row, column, parent).data().toString();
    };
    QVERIFY(text(0, 0).endsWith(QStringLiteral("2026-12-14.jsonl")));
    QCOMPARE(text(0, 1), QStringLiteral("300"));
    QCOMPARE(text(0, 2), QStringLiteral("Сатр вайрон аст"));
    const QModelIndex garbage = model->index(0, 0);
    QCOMPARE(model->rowCount(garbage), 300);
    QCOMPARE(text(299, 0, garbage), QStringLiteral("Сатри 300"));
    QVERIFY(text(1, 0).endsWith(QStringLiteral("2026-12-15.jsonl")));
    QCOMPARE(text(1, 1), QStringLiteral("1"));
    QCOMPARE(text(1, 2), QStringLiteral("Сатри охир нопурра аст"));
}

QTEST_MAIN(TestDaftarWindow)
#include "tst_daftarwindow.moc"
