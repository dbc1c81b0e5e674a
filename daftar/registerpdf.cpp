// SPDX-License-Identifier: GPL-3.0-or-later
#include "registerpdf.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <stdexcept>

#include "faces.h"
#include "journalrow.h"
#include "printstyle.h"

namespace daftar {

// Prints the register as an A4 landscape PDF, with lines on answer shares and work not done after
// the grid. WriteRegisterPdf cuts columns and pupils into parts that fit a page, counts the pages,
// and draws one grid page for each pair of parts before the lines from AfterGrid. TPage turns
// millimetres into dots and draws the head and foot when New starts a page, so New must come
// before a page's other text. ShownDay turns an ISO day into dd.MM.yyyy and gives back text it
// cannot read unchanged.
QString ShownDay(const std::string& day)
{
    const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy"))
                          : QString::fromStdString(day);
}

namespace {

// The length comes from the view, so the text need not end in a zero byte.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Lengths in millimetres on the page, inside its margins.
constexpr double kMargin = 10;
constexpr double kHead = 16;    // title, period and rule over the grid
constexpr double kFoot = 5;     // the signs and the page number
constexpr double kHeadRow = 8;  // the columns' titles
constexpr double kRow = 3.9;    // a pupil: 40 of them on a page
constexpr double kName = 55;    // the pupils' names
constexpr double kSummary = 11; // count, mean, last
// The least width decides how many columns go on a page; the most keeps a few columns from being
// stretched over all of it.
constexpr double kLeastDay = 6.5, kMostDay = 12, kLeastProgram = 18, kMostProgram = 40;

// Splits n into as few parts of at most most as hold it, as even as can be.
std::vector<std::pair<std::size_t, std::size_t>> EvenParts(std::size_t n, std::size_t most)
{
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    // One empty part, not none: a register without pupils or columns still gets a grid page with
    // its headings.
    if (n == 0) return {{0, 0}};
    const std::size_t count = (n + most - 1) / most;
    for (std::size_t k = 0, at = 0; k < count; ++k) {
        // The remainder goes to the first parts, one each. With n = 31 and most = 29 there are two
        // parts of 16 and 15, as [0, 16) and [16, 31). The end is exclusive, and most must not be
        // 0.
        const std::size_t size = n / count + (k < n % count);
        parts.push_back({at, at + size});
        at += size;
    }
    return parts;
}

// Positions and sizes are in millimetres from the corner of the printable area. The writer and the
// painter are held by reference and must outlive the page.
class TPage {
public:
    TPage(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter)
    {
        const TPrintArea area = PrintArea(writer);
        dots_ = area.DotsPerMm;
        Width = area.Width;
        Height = area.Height;
    }

    QFont Font(double points, bool bold = false, bool italic = false) const
    {
        return PrintFont(points, bold, italic);
    }

    void Text(double x, double y, double w, double h, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft | Qt::AlignVCenter)
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // Wrapped text is passed on whole, since eliding would cut it to one line. The metrics are
        // taken for the writer, so widths are measured at the resolution they are printed in.
        const QRectF box(x * dots_, y * dots_, w * dots_, h * dots_);
        // A text wider than its box is cut short visibly, never run into the next.
        const QString shown = flags & Qt::TextWordWrap
                                  ? text
                                  : QFontMetricsF(font, &writer_)
                                        .elidedText(text, Qt::ElideRight, box.width() - dots_ * .6);
        painter_.drawText(box.adjusted(dots_ * .4, 0, -dots_ * .4, 0), flags, shown);
    }

    void Line(double x1, double y1, double x2, double y2, double width = kPrintRuleMm)
    {
        painter_.setPen(QPen(Qt::black, width * dots_));
        painter_.drawLine(QPointF(x1 * dots_, y1 * dots_), QPointF(x2 * dots_, y2 * dots_));
    }

    void New(const TRegister& r, QDate printed, int total)
    {
        // The painter already stands on the first page, so a new one is asked for only from the
        // second call on.
        if (number_ > 0) writer_.newPage();
        ++number_;
        const QString klass =
            r.Query.Class.empty() ? Q(kNoClassWord) : QString::fromStdString(r.Query.Class);
        Text(0, 0, Width, 6.5, Q(kRegisterTitle) + QStringLiteral(": ") + klass, Font(13, true));
        Text(0, 6.5, Width, 4.5,
             QStringLiteral("Давра: %1 – %2. Чоп шуд: %3")
                 .arg(ShownDay(r.Query.First), ShownDay(r.Query.Last),
                      printed.toString(QStringLiteral("dd.MM.yyyy"))),
             Font(9));
        Text(0, 11, Width, 4.5, Q(kRuleText), Font(7.5));
        // The last 15 mm of the foot are left for the page number.
        Text(0, Height - kFoot, Width - 15, kFoot, Q(kSignsText), Font(7));
        Text(Width - 15, Height - kFoot, 15, kFoot, QStringLiteral("%1/%2").arg(number_).arg(total),
             Font(8), Qt::AlignRight | Qt::AlignVCenter);
    }

    double Width = 0, Height = 0;

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double dots_ = 1;
    int number_ = 0;
};

// The share of each box and who has not done what, as lines under a title.
std::vector<std::pair<QString, bool>> AfterGrid(const TRegister& r)
{
    std::vector<std::pair<QString, bool>> lines; // text, a title
    // This title is added even without shares, so the list is never empty and at least one page
    // follows the grid.
    lines.push_back({Q(kSharesTitle), true});
    // The percent is rounded as on screen: 1 right of 8 gives (100 + 4) / 8 = 13. A box with
    // nothing judged shows a dash instead of dividing by zero.
    for (const TBoxShare& s : r.Shares)
        lines.push_back({QStringLiteral("%1 — %2: %3 (%4 %5)")
                             .arg(QString::fromStdString(ProgramTitle(s.Program)),
                                  QString::fromStdString(s.Word),
                                  s.Judged ? QStringLiteral("%1%").arg(
                                      (s.Right * 100 + s.Judged / 2) / s.Judged)
                                           : QStringLiteral("—"))
                             .arg(s.Judged)
                             .arg(QStringLiteral("санҷиш")),
                         false});
    if (!r.NotDone.empty()) lines.push_back({Q(kNotDoneTitle), true});
    // A line holds a few names; the rest go on under it, indented.
    constexpr qsizetype kNamesALine = 6;
    for (const TNotDone& n : r.NotDone) {
        QStringList names;
        for (const std::string& pupil : n.Pupils) names << QString::fromStdString(pupil);
        // Eight names make two lines: six after the day and program, then two indented. An entry
        // without names adds no line.
        for (qsizetype at = 0; at < names.size(); at += kNamesALine) {
            const QString some = names.mid(at, kNamesALine).join(QStringLiteral(", "));
            lines.push_back({at == 0
                                 ? QStringLiteral("%1, %2: %3")
                                       .arg(ShownDay(n.Day),
                                            QString::fromStdString(ProgramTitle(n.Program)), some)
                                 : QStringLiteral("        ") + some,
                             false});
        }
    }
    return lines;
}

} // namespace

// Throws std::runtime_error with the path and the file's own message when the file cannot be
// opened or written.
void WriteRegisterPdf(const TRegister& r, const QString& path, QDate printed)
{
    // A static is set once, so the fonts are registered on the first call only; the comma
    // expression exists to give the variable a value.
    static const bool registered =
        (common::RegisterFaces(std::array{common::face::SansRegular, common::face::SansBold,
                                          common::face::SansBoldItalic}),
         true);
    Q_UNUSED(registered);
    // Declared outside the block below, so that the painter and the writer are gone before the
    // file is checked for errors.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(path.toStdString() + ": " + file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(Q(kRegisterTitle) + QStringLiteral(": ")
                        + QString::fromStdString(r.Query.Class));
        writer.setCreator(QStringLiteral("Дафтари муаллим"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                         QPageLayout::Millimeter));
        writer.setResolution(600);
        QPainter painter(&writer);
        TPage page(writer, painter);

        const bool days = r.Query.Across == TAcross::Days;
        // What is left for the columns beside the names and the three summary columns. On a
        // printable width of 277 mm that is 277 - 55 - 33 = 189, enough for 29 days or 10
        // programs.
        const double room = page.Width - kName - 3 * kSummary;
        const std::size_t mostColumns =
            std::max<std::size_t>(1, std::size_t(room / (days ? kLeastDay : kLeastProgram)));
        // On a printable height of 190 mm, 159 mm remain for rows, and 159 / 3.9 gives 40.
        const std::size_t mostRows =
            std::size_t((page.Height - kHead - kFoot - kHeadRow - 2) / kRow);
        const auto columnParts = EvenParts(r.Columns.size(), mostColumns);
        const auto rowParts = EvenParts(r.Pupils.size(), mostRows);
        const std::vector<std::pair<QString, bool>> after = AfterGrid(r);
        constexpr double kLine = 4.5;
        const std::size_t linesPerPage = std::size_t((page.Height - kHead - kFoot - 2) / kLine);
        // Counted ahead because each page prints the total. It must match the calls of New below:
        // 31 days and 45 pupils make 2 * 2 grid pages, and 38 lines at 37 a page add 2, so 6.
        const int total = int(columnParts.size() * rowParts.size()
                              + (after.size() + linesPerPage - 1) / linesPerPage);

        // All pupils are printed for the first columns, then again for the next ones. Names and
        // summary are repeated on each grid page, so every sheet can be read alone.
        for (const auto& [firstColumn, endColumn] : columnParts)
            for (const auto& [firstRow, endRow] : rowParts) {
                page.New(r, printed, total);
                const std::size_t columns = endColumn - firstColumn;
                // The columns share the room up to the cap: 5 days would get 37.8 mm each and are
                // held to 12. Without columns the width is 0 and nothing is divided.
                const double cell =
                    columns ? std::min(days ? kMostDay : kMostProgram, room / double(columns)) : 0;
                const double right = kName + columns * cell + 3 * kSummary;
                double y = kHead;
                page.Line(0, y, right, y);
                page.Text(0, y, kName, kHeadRow, Q(kPupilTitle), page.Font(8, true));
                // c counts over the whole register, while the position on the page counts from
                // firstColumn.
                for (std::size_t c = firstColumn; c < endColumn; ++c)
                    page.Text(kName + (c - firstColumn) * cell, y, cell, kHeadRow,
                              QString::fromStdString(r.Columns[c].Title), page.Font(days ? 6.5 : 7),
                              Qt::AlignCenter | (days ? 0 : int(Qt::TextWordWrap)));
                const double summary = kName + columns * cell;
                const std::array<std::string_view, 3> titles{kChecksTitle, kMeanTitle, kLastTitle};
                for (std::size_t t = 0; t < titles.size(); ++t)
                    page.Text(summary + t * kSummary, y, kSummary, kHeadRow, Q(titles[t]),
                              page.Font(6, true), Qt::AlignCenter | Qt::TextWordWrap);
                y += kHeadRow;
                page.Line(0, y, right, y, .3);
                for (std::size_t p = firstRow; p < endRow; ++p) {
                    const TRegisterPupil& pupil = r.Pupils[p];
                    // The number runs on over the pages, since p is the pupil's place in the whole
                    // register.
                    const QString name =
                        QStringLiteral("%1. ").arg(p + 1) + QString::fromStdString(pupil.Name)
                        + (pupil.OnList ? QString()
                                        : QStringLiteral(" (") + Q(kOffListWord) + u')');
                    page.Text(0, y, kName, kRow, name, page.Font(8, false, !pupil.OnList));
                    for (std::size_t c = firstColumn; c < endColumn; ++c)
                        page.Text(kName + (c - firstColumn) * cell, y, cell, kRow,
                                  QString::fromStdString(CellText(r, pupil.Cells[c])), page.Font(8),
                                  Qt::AlignCenter);
                    const QString cells[] = {
                        QString::number(pupil.Checks),
                        pupil.Mean ? QString::fromStdString(MeanText(*pupil.Mean)) : QString(),
                        pupil.Last ? QString::fromStdString(MarkText(r, r.Entries[*pupil.Last]))
                                   : QString()};
                    for (std::size_t t = 0; t < 3; ++t)
                        page.Text(summary + t * kSummary, y, kSummary, kRow, cells[t], page.Font(8),
                                  Qt::AlignCenter);
                    y += kRow;
                    // Every fifth pupil a firmer rule, so the eye keeps the line.
                    page.Line(0, y, right, y, (p + 1) % 5 == 0 ? .3 : .1);
                }
                // The upright lines come after the rows because only now is y the bottom of the
                // grid. Going up to and including columns closes the last cell; the line after the
                // names is firmer.
                for (std::size_t c = 0; c <= columns; ++c)
                    page.Line(kName + c * cell, kHead, kName + c * cell, y, c == 0 ? .3 : .1);
                for (std::size_t t = 1; t <= 3; ++t)
                    page.Line(summary + t * kSummary, kHead, summary + t * kSummary, y, .1);
                page.Line(0, kHead, 0, y, .1);
            }

        for (std::size_t i = 0; i < after.size(); ++i) {
            // Starts a page before its first line, the very first included, so these lines never
            // share a page with the grid.
            if (i % linesPerPage == 0) page.New(r, printed, total);
            const double y = kHead + double(i % linesPerPage) * kLine;
            page.Text(0, y, page.Width, kLine, after[i].first, page.Font(9, after[i].second));
        }
        // Ends the document while the writer and the file are still there to take its last bytes.
        painter.end();
    }
    // Drawing reports no write error as it goes, so a full disk shows up here. The flush is part
    // of the test because buffered bytes can still fail.
    if (file.error() != QFileDevice::NoError || !file.flush())
        throw std::runtime_error(path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace daftar
