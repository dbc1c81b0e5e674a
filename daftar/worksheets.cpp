// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <stdexcept>

#include "exercisewindows.h"
#include "faces.h"
#include "journalrow.h"
#include "printstyle.h"
#include "sheetqr.h"
#include "zoom.h"

namespace daftar {

namespace {

using common::journal::TCheckRecord;

// The machine a window meets at a code's moment: its clock reading, its
// time, its draws and its separator, whenever it asks.
class TMomentPlatform final : public common::TPlatform {
public:
    explicit TMomentPlatform(const TCheckRecord& moment)
        : moment_(moment), draws_(moment.Draws.empty() ? std::vector<int>{0} : moment.Draws)
    {
        Locale.DecimalSeparator = moment.Separator;
    }
    common::TClockReading ReadClock() override { return moment_.Clock; }
    QDateTime Now() override
    {
        const common::TClockReading& c = moment_.Clock;
        return QDateTime(QDate(c.Year, c.Month, c.Day), QTime(c.Hour, c.Min, c.Sec, c.MSec));
    }
    common::TRandSource& Rand() override { return draws_; }
    void ShowError(const QString&, const QString& message) override { Error = message; }
    void ShowMessage(const QString&, const QString&) override {}
    // A worksheet is drawn, never checked.
    void KeepRecord(const TCheckRecord&, TRecordKept) override {}

    QString Error;

private:
    const TCheckRecord moment_;
    common::TGivenDraws draws_;
};

} // namespace

TSheetWindow SheetWindow(const TWorksheetVariant& v)
{
    const common::TExerciseWindow* window = common::FindExerciseWindow(v.Moment.Program);
    if (!window) throw std::invalid_argument("no window of " + v.Moment.Program);
    auto platform = std::make_unique<TMomentPlatform>(v.Moment);
    TMomentPlatform& machine = *platform;
    TSheetWindow w{std::move(platform), window->Make(machine), {}};
    w.Form->TaskPressed();
    if (!machine.Error.isEmpty()) throw std::runtime_error(machine.Error.toStdString());
    for (QAbstractButton* button : w.Form->findChildren<QAbstractButton*>()) button->hide();
    const QDateTime now = machine.Now();
    const QString date = machine.Locale.DateText(now.date());
    const QString time = machine.Locale.TimeText(now.time());
    for (QLabel* label : w.Form->findChildren<QLabel*>())
        if (label->text() == date || label->text() == time) label->hide();
    for (QWidget* child : w.Form->findChildren<QWidget*>())
        if (child->parentWidget() == w.Form.get() && child->isVisibleTo(w.Form.get()))
            w.Area |= child->geometry();
    w.Area = w.Area.adjusted(-4, -4, 4, 4) & w.Form->rect();
    ApplyPrintStyle(w.Form.get());
    return w;
}

std::vector<std::size_t> SheetOrder(const TSheetWindow& window, const TReplayed& replayed)
{
    struct TPlace {
        std::size_t At;
        QRect Box;
    };
    std::vector<TPlace> places;
    for (std::size_t i = 0; i < replayed.Expected.size(); ++i) {
        const auto* box =
            window.Form->findChild<QWidget*>(QString::fromStdString(replayed.Expected[i].first));
        if (!box) throw std::logic_error("no box " + replayed.Expected[i].first);
        places.push_back({i, QRect(box->mapTo(window.Form.get(), QPoint()), box->size())});
    }
    // One line: boxes whose heights overlap the line's first box's middle.
    std::stable_sort(places.begin(), places.end(),
                     [](const TPlace& a, const TPlace& b) { return a.Box.top() < b.Box.top(); });
    std::vector<std::size_t> order;
    for (auto line = places.begin(); line != places.end();) {
        const int middle = line->Box.center().y();
        auto end =
            std::find_if(line, places.end(), [&](const TPlace& p) { return p.Box.top() > middle; });
        std::stable_sort(line, end, [](const TPlace& a, const TPlace& b) {
            return a.Box.left() < b.Box.left();
        });
        for (auto p = line; p != end; ++p) order.push_back(p->At);
        line = end;
    }
    return order;
}

namespace {

// Lengths on the page in millimetres; the painter draws in the writer's dots.
constexpr double kMargin = 15;      // print-safe on any printer
constexpr double kFooter = 6;       // the page number
constexpr double kHeader = 11;      // code, name and class over a window
constexpr double kGap = 8;          // between two windows, the cut line in it
constexpr double kLeastScale = .18; // mm a window pixel: its 19-pixel text 3.4 mm high
constexpr int kMostPerPage = 4;
// The QR code's side: 21 modules of 0.4 mm, which a phone's camera reads;
// the header's white around it is its quiet zone.
constexpr double kQrSide = 8.4, kQrGap = 2;

class TSheetPainter {
public:
    TSheetPainter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter)
    {
        const TPrintArea area = PrintArea(writer);
        dots_ = area.DotsPerMm;
        width_ = area.Width;
        height_ = area.Height - kFooter;
    }

    double Width() const { return width_; }
    double Height() const { return height_; }

    QFont Font(double points, bool bold = false) const { return PrintFont(points, bold); }

    QRectF Dots(double x, double y, double w, double h) const
    {
        return {x * dots_, y * dots_, w * dots_, h * dots_};
    }

    void Text(const QRectF& mm, const QString& text, const QFont& font, int flags)
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(Dots(mm.x(), mm.y(), mm.width(), mm.height()), flags, text);
    }

    void Line(double x1, double y1, double x2, double y2, Qt::PenStyle style = Qt::SolidLine)
    {
        painter_.setPen(PrintRule(dots_, style));
        painter_.drawLine(QPointF(x1 * dots_, y1 * dots_), QPointF(x2 * dots_, y2 * dots_));
    }

    // The window's exercise, scale mm a pixel, its top left corner at x, y.
    void Window(const TSheetWindow& w, double x, double y, double scale)
    {
        painter_.save();
        painter_.translate(x * dots_, y * dots_);
        painter_.scale(scale * dots_, scale * dots_);
        w.Form->render(&painter_, QPoint(), QRegion(w.Area), QWidget::DrawChildren);
        painter_.restore();
    }

    // The text's QR code in a square of side mm, its top left corner at x, y.
    void Qr(double x, double y, double side, const QString& text)
    {
        DrawQrCode(painter_, Dots(x, y, side, side), text);
    }

    // A new page, numbered "n/total" at its foot.
    void NewPage()
    {
        if (pages_ > 0) writer_.newPage();
        ++pages_;
        Text({0, height_, width_, kFooter}, QStringLiteral("%1/%2").arg(pages_).arg(Total), Font(9),
             Qt::AlignHCenter | Qt::AlignBottom);
    }

    int Total = 0;

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double dots_ = 1, width_ = 0, height_ = 0;
    int pages_ = 0;
};

// How many windows of the given size stay legible on a page, and at what scale.
std::pair<int, double> Fit(const TSheetPainter& sheet, QSize window)
{
    for (int n = kMostPerPage; n > 1; --n) {
        const double slot = (sheet.Height() - (n - 1) * kGap) / n;
        const double scale =
            std::min(sheet.Width() / window.width(), (slot - kHeader) / window.height());
        if (scale >= kLeastScale) return {n, scale};
    }
    return {1,
            std::min(sheet.Width() / window.width(), (sheet.Height() - kHeader) / window.height())};
}

// Rows of the answer key a page holds under its title and header.
constexpr double kKeyTitle = 12, kKeyRow = 7.5;
int KeyRowsPerPage(const TSheetPainter& sheet)
{
    return int((sheet.Height() - kKeyTitle) / kKeyRow) - 1;
}

int PagesOf(std::size_t items, int perPage)
{
    return int((items + perPage - 1) / perPage);
}

void DrawExercises(TSheetPainter& sheet, const std::vector<TWorksheetVariant>& variants)
{
    std::vector<TSheetWindow> windows;
    QSize largest;
    for (const TWorksheetVariant& v : variants) {
        windows.push_back(SheetWindow(v));
        largest = largest.expandedTo(windows.back().Area.size());
    }
    const auto [perPage, scale] = Fit(sheet, largest);
    sheet.Total =
        PagesOf(variants.size(), perPage) + PagesOf(variants.size(), KeyRowsPerPage(sheet));
    const double slot = (sheet.Height() - (perPage - 1) * kGap) / perPage;
    const QString name = QStringLiteral("Ном ва насаб: ______________________   Синф: ________");
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const int place = int(i % perPage);
        if (place == 0) sheet.NewPage();
        const double top = place * (slot + kGap);
        if (place > 0) sheet.Line(0, top - kGap / 2, sheet.Width(), top - kGap / 2, Qt::DashLine);
        const QString code = QString::fromStdString(CodeText(variants[i].Code));
        // The code's QR code before it, for a photo of the sheet to give it back.
        const double qr = HasQrCodes() ? kQrSide + kQrGap : 0;
        if (HasQrCodes()) sheet.Qr(0, top, kQrSide, code);
        sheet.Text({qr, top, sheet.Width() - qr, kHeader - 3}, QStringLiteral("Рамз: ") + code,
                   sheet.Font(12, true), Qt::AlignLeft | Qt::AlignVCenter);
        sheet.Text({0, top, sheet.Width(), kHeader - 3}, name, sheet.Font(11),
                   Qt::AlignRight | Qt::AlignVCenter);
        const double drawn = windows[i].Area.width() * scale;
        sheet.Window(windows[i], (sheet.Width() - drawn) / 2, top + kHeader, scale);
    }
}

// The key: the code and each box's right answer in the sheet's reading
// order, a row a variant, the header again on every page.
void DrawAnswerKey(TSheetPainter& sheet, const std::vector<TWorksheetVariant>& variants,
                   const QString& programName)
{
    constexpr double kTitle = kKeyTitle, kRow = kKeyRow, kCodeColumn = 34;
    const std::size_t boxes = variants.front().Replayed.Expected.size();
    const std::vector<std::size_t> order =
        SheetOrder(SheetWindow(variants.front()), variants.front().Replayed);
    const double column = (sheet.Width() - kCodeColumn) / double(boxes);
    const int rowsPerPage = KeyRowsPerPage(sheet);
    auto row = [&](double y, const QString& code, const QStringList& cells, bool head) {
        const QFont font = sheet.Font(head ? 10 : 11, head);
        sheet.Text({1.5, y, kCodeColumn - 1.5, kRow}, code, font, Qt::AlignLeft | Qt::AlignVCenter);
        for (std::size_t b = 0; b < boxes; ++b)
            sheet.Text({kCodeColumn + b * column, y, column, kRow}, cells[int(b)], font,
                       Qt::AlignCenter);
        sheet.Line(0, y + kRow, sheet.Width(), y + kRow);
    };
    QStringList numbers;
    for (std::size_t b = 1; b <= boxes; ++b) numbers << QString::number(b);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const int at = int(i % rowsPerPage);
        if (at == 0) {
            sheet.NewPage();
            sheet.Text({0, 0, sheet.Width(), kTitle - 3},
                       QStringLiteral("Калиди ҷавобҳо: ") + programName, sheet.Font(14, true),
                       Qt::AlignLeft | Qt::AlignVCenter);
            sheet.Line(0, kTitle, sheet.Width(), kTitle);
            row(kTitle, QStringLiteral("Рамз"), numbers, true);
        }
        QStringList cells;
        for (std::size_t at : order)
            cells << QString::fromStdString(variants[i].Replayed.Expected.at(at).second);
        row(kTitle + (at + 1) * kRow, QString::fromStdString(CodeText(variants[i].Code)), cells,
            false);
    }
}

} // namespace

void WriteWorksheets(const std::vector<TWorksheetVariant>& variants, const QString& path)
{
    if (variants.empty()) throw std::invalid_argument("no variants for a worksheet");
    const QString name = QString::fromStdString(ProgramTitle(variants.front().Moment.Program));
    // Every face a window may draw with, once; each window at the size of its design.
    static const bool registered = (common::RegisterFaces(common::face::All), true);
    Q_UNUSED(registered);
    common::SetDesignZoom(1);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(path.toStdString() + ": " + file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("%1 (%2)").arg(name).arg(variants.size()));
        writer.setCreator(QStringLiteral("Дафтари муаллим"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                         QPageLayout::Millimeter));
        writer.setResolution(1200);
        QPainter painter(&writer);
        TSheetPainter sheet(writer, painter);
        DrawExercises(sheet, variants);
        DrawAnswerKey(sheet, variants, name);
        painter.end();
    }
    if (file.error() != QFileDevice::NoError || !file.flush())
        throw std::runtime_error(path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace daftar
