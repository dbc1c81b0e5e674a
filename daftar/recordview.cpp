// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordview.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "designcolors.h"
#include "examine.h"
#include "exercise.h"
#include "journalrow.h"
#include "openingsize.h"

namespace daftar {

namespace {

using common::journal::TCheckRecord;

// Converts the record's UTF-8 bytes, so Tajik letters come through whole.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// One line of a table: its cells, the first the control as the teacher
// reads it, whose object name is its tooltip, for whoever helps.
struct TLine {
    QStringList Cells;
    QString Name;
    bool Differs = false;
};

// A table of texts, its differing rows in the design's red with the word
// "Фарқ" in the last column, so a difference never hides in a colour alone.
QTableWidget* Table(const QStringList& heads, const std::vector<TLine>& lines, QWidget* parent)
{
    auto* table = new QTableWidget(static_cast<int>(lines.size()), heads.size() + 1, parent);
    table->setHorizontalHeaderLabels(QStringList(heads) << Q(std::string(kFlagWord)));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next table and the close button.
    table->setTabKeyNavigation(false);
    const QColor red(common::clRed.R, common::clRed.G, common::clRed.B);
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        const TLine& line = lines[r];
        QStringList cells = line.Cells;
        cells << (line.Differs ? Q(std::string(kFlagWord)) : QString());
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (line.Differs) item->setForeground(red);
            if (c == 0 && !line.Name.isEmpty() && line.Name != cells[c])
                item->setToolTip(line.Name);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // The room shared out by the lines each table has.
    QSizePolicy policy = table->sizePolicy();
    policy.setVerticalStretch(static_cast<int>(lines.size()) + 1);
    table->setSizePolicy(policy);
    return table;
}

// A dash marks a value that one side lacks, which keeps it apart from an empty text, the sign of a
// box left unanswered.
QString Missing()
{
    return QStringLiteral("—");
}

// A note in words under the heading, selectable to copy.
QLabel* Note(const QString& text, QWidget* parent, bool red)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (red) {
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText,
                         QColor(common::clRed.R, common::clRed.G, common::clRed.B));
        note->setPalette(palette);
    }
    return note;
}

} // namespace

TRecordView::TRecordView(const common::journal::TLoadedRecord& loaded, QWidget* parent)
    : QDialog(parent)
{
    const TCheckRecord& r = loaded.Record;
    const TExamined examined = Examine(r);
    const TJournalRow row = RowOf(r, examined);
    const common::TExercise* exercise = common::FindExercise(r.Program);
    // A control by the window's word for it, and its object name.
    const auto line = [exercise](const std::string& name, QStringList cells, bool differs) {
        const QString word = exercise ? Q(std::string(common::WordOf(*exercise, name))) : Q(name);
        return TLine{QStringList{word} << cells, Q(name), differs};
    };
    setWindowTitle(Q(row.Pupil) + QStringLiteral(" — ") + Q(row.Program));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("%1, %2, %3: %4")
            .arg(Q(row.When).replace(u'T', u' '), Q(row.Machine), Q(row.Pupil), Q(row.Program)),
        this));
    // Typed in from a sheet by the teacher, not by the pupil in a window.
    if (r.Source == common::journal::kFromPaper) {
        QLabel* paper = Note(
            QStringLiteral("Аз варақа: ҷавобҳоро %1 дар дафтар ворид кардааст.").arg(Q(r.Login)),
            this, false);
        paper->setObjectName(QStringLiteral("Source"));
        layout->addWidget(paper);
    }
    // Why the record cannot be checked, or is flagged, first, in words.
    if (!examined.CannotCheck.empty())
        layout->addWidget(
            Note(Q(std::string(kCannotCheckWord)) + QStringLiteral(": ") + Q(examined.CannotCheck),
                 this, false));
    if (examined.Flagged()) {
        QStringList differences;
        for (const std::string& d : examined.Differences) differences << Q(d);
        layout->addWidget(
            Note(Q(std::string(kFlagWord)) + QStringLiteral(": ") + differences.join(u'\n'), this,
                 true));
    }

    if (examined.Replayed) {
        const TReplayed& again = *examined.Replayed;
        // The variant: every text the window set, recorded and rebuilt.
        std::vector<TLine> lines;
        for (const auto& [name, text] : again.Shown) {
            const std::string* recorded = TextOf(r.Shown, name);
            lines.push_back(line(name, {recorded ? Q(*recorded) : Missing(), Q(text)},
                                 recorded && *recorded != text));
        }
        for (const auto& [name, text] : r.Shown)
            if (!TextOf(again.Shown, name))
                lines.push_back(line(name, {Q(text), Missing()}, false));
        layout->addWidget(new QLabel(QStringLiteral("Супориш"), this));
        layout->addWidget(Table(
            {QStringLiteral("Майдон"), QStringLiteral("Дар сабт"), QStringLiteral("Аз нав сохта")},
            lines, this));

        lines.clear();
        for (std::size_t i = 0; i < again.Expected.size(); ++i) {
            const auto& [box, expected] = again.Expected[i];
            const std::string* typed = TextOf(r.Answers, box);
            const QString recorded =
                i < r.Verdicts.size() ? Q(VerdictWord(r.Verdicts[i])) : Missing();
            const QString rechecked = Q(VerdictWord(again.Verdicts[i]));
            lines.push_back(line(box,
                                 {typed ? Q(*typed) : QString(), Q(expected), recorded, rechecked},
                                 recorded != rechecked));
        }
        layout->addWidget(new QLabel(QStringLiteral("Ҷавобҳо"), this));
        layout->addWidget(Table({QStringLiteral("Майдон"), QStringLiteral("Ҷавоби хонанда"),
                                 QStringLiteral("Ҷавоби дуруст"), QStringLiteral("Дар сабт"),
                                 QStringLiteral("Санҷиши дубора")},
                                lines, this));
        const bool ran = again.Stopped.empty();
        // The score out of the most, the mark with its number.
        const QString most =
            row.MostPoints ? QStringLiteral(" аз %1").arg(*row.MostPoints) : QString();
        lines = {{{QStringLiteral("Хол"), QString::number(r.Score) + most,
                   ran ? QString::number(again.Score) + most : Missing()},
                  {},
                  ran && r.Score != again.Score},
                 {{QStringLiteral("Баҳо"), Q(r.Mark), ran ? Q(again.Mark) : Missing()},
                  {},
                  ran && r.Mark != again.Mark}};
        layout->addWidget(
            Table({QString(), QStringLiteral("Дар сабт"), QStringLiteral("Санҷиши дубора")}, lines,
                  this));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Пӯшонидан"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for the tables on a large screen, the design's size on a small one.
    OpenAtShareOfScreen(this, {0.5, 0.8}, {760, 640});
}

} // namespace daftar
