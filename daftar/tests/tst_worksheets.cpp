// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app.h"
#include "exercisewindows.h"
#include "sheetqr.h"
#include "worksheetdialog.h"
#include "worksheets.h"

using daftar::TWorksheetVariant;

namespace {

// What a poppler tool prints about the file, or the test fails.
QString Poppler(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << tool << args << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Text(const QString& pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return Poppler(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

// Catches what the dialog opens for printing, instead of a PDF viewer.
class TOpened : public QObject {
    Q_OBJECT

public slots:
    void Open(const QUrl& url) { Urls << url; }

public:
    QList<QUrl> Urls;
};

} // namespace

class TWorksheetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowShowsTheCodesVariant_data();
    void windowShowsTheCodesVariant();
    void pdf_data();
    void pdf();
    void unwritableFile();
    void qrCodes_data();
    void qrCodes();
    void dialog_data();
    void dialog();
    void commandLine_data();
    void commandLine();

private:
    QTemporaryDir dir_;
};

void TWorksheetsTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    common::InitApplication({});
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 "poppler-utils are needed to read the worksheets back");
}

void TWorksheetsTest::windowShowsTheCodesVariant_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<char>("separator");
    for (const auto& w : common::ExerciseWindows()) {
        const std::string name(w.Exercise->Name);
        for (char sep : {'.', ','})
            QTest::addRow("%s %c", name.c_str(), sep) << QString::fromStdString(name) << sep;
    }
}

// The window drawn for a code shows what the code's replay rebuilds, and
// nothing of a pupil's: empty boxes, no buttons, no date or time.
void TWorksheetsTest::windowShowsTheCodesVariant()
{
    QFETCH(QString, program);
    QFETCH(char, separator);
    for (const TWorksheetVariant& v :
         daftar::WorksheetVariants(program.toStdString(), 5, 777, separator)) {
        const daftar::TSheetWindow w = daftar::SheetWindow(v);
        for (const auto& [name, text] : v.Replayed.Shown) {
            QWidget* shown = w.Form->findChild<QWidget*>(QString::fromStdString(name));
            QVERIFY2(shown, name.c_str());
            const auto* label = qobject_cast<QLabel*>(shown);
            const auto* box = qobject_cast<QLineEdit*>(shown);
            QVERIFY(label || box);
            QCOMPARE(label ? label->text() : box->text(), QString::fromStdString(text));
        }
        for (const auto& [name, answer] : v.Replayed.Expected) {
            auto* box = w.Form->findChild<QLineEdit*>(QString::fromStdString(name));
            QVERIFY2(box && box->isVisibleTo(w.Form.get()) && box->text().isEmpty(), name.c_str());
            QVERIFY(w.Area.contains(box->geometry()));
        }
        for (QAbstractButton* b : w.Form->findChildren<QAbstractButton*>())
            QVERIFY(!b->isVisibleTo(w.Form.get()));
        const auto& c = v.Moment.Clock;
        const QString time = w.Platform->Locale.TimeText(QTime(c.Hour, c.Min, c.Sec, c.MSec));
        for (QLabel* label : w.Form->findChildren<QLabel*>())
            QVERIFY2(!label->isVisibleTo(w.Form.get()) || label->text() != time,
                     qPrintable(label->objectName()));
    }
}

void TWorksheetsTest::pdf_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("count");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("keyPages");
    // Pages of windows, the last not full, then the key on a page of its own;
    // the separators taken in turn.
    char separator = ',';
    for (const auto* e : common::Exercises()) {
        QTest::newRow(e->Name.data()) << QString::fromUtf8(e->Name.data()) << 7 << separator << 1;
        separator = separator == ',' ? '.' : ',';
    }
    // Past a page of the key: its header again on the next.
    QTest::newRow("a key of two pages")
        << QString::fromUtf8(common::Exercises().back()->Name.data()) << 40 << '.' << 2;
}

// A4 portrait, every font embedded, each code on the sheets once and in the
// key once, the key's row the right answers of the code's replay; the same
// number of windows on every page of them but the last, at least two.
void TWorksheetsTest::pdf()
{
    QFETCH(QString, program);
    QFETCH(int, count);
    QFETCH(char, separator);
    QFETCH(int, keyPages);
    const auto variants = daftar::WorksheetVariants(program.toStdString(), count, 4242, separator);
    const QString pdf = dir_.filePath(program + QString::number(count) + ".pdf");
    daftar::WriteWorksheets(variants, pdf);

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    const QRegularExpressionMatch pagesLine =
        QRegularExpression(QStringLiteral("Pages: +(\\d+)\n")).match(info);
    QVERIFY2(pagesLine.hasMatch(), qPrintable(info));
    const int pages = pagesLine.captured(1).toInt();
    const int sheetPages = pages - keyPages;
    QVERIFY(sheetPages >= 1);
    QVERIFY(!info.contains(QStringLiteral("Page rot:       90")));

    // name type encoding emb sub uni object ID: a line a font after the two of the header.
    const QStringList fonts =
        Poppler(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts)
        QVERIFY2(font.contains(
                     QRegularExpression(QStringLiteral(" yes +(yes|no) +(yes|no) +\\d+ +\\d+$"))),
                 qPrintable(font));

    // The exercises first, then the key on pages of its own, each numbered.
    const QString name = QStringLiteral("Ном ва насаб"), key = QStringLiteral("Калиди ҷавобҳо");
    QList<int> windows; // on each page of them
    for (int page = 1; page <= pages; ++page) {
        const QString text = Text(pdf, page);
        QCOMPARE(text.contains(name), page <= sheetPages);
        QCOMPARE(text.contains(key), page > sheetPages);
        QVERIFY(text.contains(QStringLiteral("%1/%2").arg(page).arg(pages)));
        if (page <= sheetPages) windows << int(text.count(name));
    }
    const int perPage = windows.first();
    QVERIFY2(perPage >= 2, qPrintable(QString::number(perPage)));
    QCOMPARE(sheetPages, (count + perPage - 1) / perPage);
    QCOMPARE(windows.last(), count - (sheetPages - 1) * perPage);
    const QString all = Text(pdf);
    for (const TWorksheetVariant& v : variants) {
        const QString code = QString::fromStdString(daftar::CodeText(v.Code));
        QCOMPARE(all.count(code), 2);
        // The key's row: the code, then each box's right answer as the sheet's
        // boxes read: a box on a line above another first, on one line the
        // left one first.
        const daftar::TSheetWindow sheet = daftar::SheetWindow(v);
        auto boxes = v.Replayed.Expected;
        const auto place = [&](const std::string& name) {
            const auto* box = sheet.Form->findChild<QWidget*>(QString::fromStdString(name));
            return QRect(box->mapTo(sheet.Form.get(), QPoint()), box->size());
        };
        std::stable_sort(boxes.begin(), boxes.end(), [&](const auto& a, const auto& b) {
            const QRect p = place(a.first), q = place(b.first);
            const bool oneLine = p.top() < q.bottom() && q.top() < p.bottom();
            return oneLine ? p.left() < q.left() : p.top() < q.top();
        });
        QStringList row{code};
        for (const auto& [box, answer] : boxes)
            row << QRegularExpression::escape(QString::fromStdString(answer));
        const QRegularExpression line(QStringLiteral("^ *") + row.join(QStringLiteral(" +"))
                                          + QStringLiteral(" *$"),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(all.contains(line), qPrintable(row.join(' ')));
    }
}

void TWorksheetsTest::unwritableFile()
{
    const auto variants =
        daftar::WorksheetVariants(std::string(common::Exercises().front()->Name), 1, 1, '.');
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        daftar::WriteWorksheets(variants, dir_.filePath("no/such/folder/x.pdf")));
}

void TWorksheetsTest::qrCodes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("turned"); // degrees
    for (const auto* e : common::Exercises())
        QTest::addRow("%s, a scan", e->Name.data())
            << QString::fromUtf8(e->Name.data()) << 300 << 0.;
    // A phone's photo: less sharp, and not quite straight.
    QTest::newRow("a photo") << QString::fromUtf8(common::Exercises().front()->Name.data()) << 200
                             << 4.;
}

// Each sheet's QR code gives its code back, read from a picture of the page.
void TWorksheetsTest::qrCodes()
{
    QFETCH(QString, program);
    QFETCH(int, dpi);
    QFETCH(double, turned);
    if (!daftar::HasQrCodes()) QSKIP("a build without QR codes");
    const auto variants = daftar::WorksheetVariants(program.toStdString(), 4, 99, '.');
    const QString pdf = dir_.filePath(program + QStringLiteral("-qr.pdf"));
    daftar::WriteWorksheets(variants, pdf);
    const QString png = dir_.filePath(program + QStringLiteral("-qr"));
    Poppler(QStringLiteral("pdftoppm"),
            {"-png", "-singlefile", "-r", QString::number(dpi), "-f", "1", "-l", "1", pdf, png});
    QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    if (turned != 0) {
        page = page.transformed(QTransform().rotate(turned), Qt::SmoothTransformation);
        QImage white(page.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QPainter(&white).drawImage(0, 0, page);
        page = white;
    }
    QStringList codes;
    for (const TWorksheetVariant& v : variants)
        codes << QString::fromStdString(daftar::CodeText(v.Code));
    QStringList read;
    for (const QString& text : daftar::ReadQrCodes(page)) read << text;
    // The page's sheets, from the top; of a photo, at least two of them.
    QVERIFY2(read.size() >= 2, qPrintable(read.join(' ')));
    if (turned == 0) QCOMPARE(read, codes.mid(0, read.size()));
    for (const QString& code : read) QVERIFY2(codes.count(code) == 1, qPrintable(code));
}

void TWorksheetsTest::dialog_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// The dialog opens on the journal's program, writes what it was told to
// and opens it for printing; cancelled, it writes nothing.
void TWorksheetsTest::dialog()
{
    QFETCH(bool, accepted);
    TOpened opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    const QString pdf = dir_.filePath(QStringLiteral("dialog-%1.pdf").arg(accepted));
    QString program;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        program = dialog->findChild<QComboBox*>("Program")->currentData().toString();
        dialog->findChild<QSpinBox*>("Count")->setValue(2);
        dialog->findChild<QLineEdit*>("Path")->setText(pdf);
        accepted ? dialog->accept() : dialog->reject();
    });
    // Not the first of the list, which the dialog would open on anyway.
    const common::TExercise* exercise = common::Exercises().back();
    const QString journals = QString::fromUtf8(exercise->Name.data());
    daftar::OfferWorksheets(nullptr, journals);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(program, journals);
    QCOMPARE(QFile::exists(pdf), accepted);
    QCOMPARE(opened.Urls, accepted ? QList<QUrl>{QUrl::fromLocalFile(pdf)} : QList<QUrl>{});
    if (accepted)
        QCOMPARE(Text(pdf).count(QRegularExpression(
                     QStringLiteral("%1-\\w{4}-\\w{4}").arg(QChar(exercise->WorksheetLetter)))),
                 4);
}

void TWorksheetsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    const QString program = QString::fromUtf8(common::Exercises().front()->Name.data());
    QTest::newRow("three") << QStringList{program, "3"} << 0;
    QTest::newRow("no such program") << QStringList{"daftar", "3"} << 2;
    QTest::newRow("none") << QStringList{program, "0"} << 2;
    QTest::newRow("not a number") << QStringList{program, "3x"} << 2;
    QTest::newRow("more than a school needs") << QStringList{program, "201"} << 2;
}

// daftar --worksheets: the codes and the file on its output, or the usage.
void TWorksheetsTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    const QString pdf =
        dir_.filePath(QStringLiteral("command-%1.pdf").arg(QTest::currentDataTag()));
    QProcess daftar;
    daftar.start(QStringLiteral(DAFTAR_EXE), QStringList{"--worksheets"} << args << pdf);
    QVERIFY(daftar.waitForFinished(120000));
    QCOMPARE(daftar.exitCode(), exitCode);
    QCOMPARE(QFile::exists(pdf), exitCode == 0);
    if (exitCode != 0) {
        QVERIFY(daftar.readAllStandardError().startsWith("usage: daftar --worksheets"));
        return;
    }
    const QStringList out =
        QString::fromLocal8Bit(daftar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.last(), pdf);
    const QString text = Text(pdf);
    for (const QString& code : out.mid(0, 3)) {
        QVERIFY(daftar::ReadCode(code.toStdString()));
        QCOMPARE(text.count(code), 2);
    }
}

QTEST_MAIN(TWorksheetsTest)
#include "tst_worksheets.moc"
