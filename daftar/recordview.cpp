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
#include "journalrow.h"

namespace daftar {

namespace {

using common::journal::TCheckRecord;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A table of texts, its differing rows in the design's red with the word
// "Фарқ" in the last column, so a difference never hides in a colour alone.
QTableWidget* Table(const QStringList& heads, const std::vector<QStringList>& rows,
                    const std::vector<bool>& differs, QWidget* parent)
{
    auto* table = new QTableWidget(static_cast<int>(rows.size()), heads.size() + 1, parent);
    table->setHorizontalHeaderLabels(QStringList(heads) << Q(std::string(kFlagWord)));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QColor red(common::clRed.R, common::clRed.G, common::clRed.B);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        QStringList cells = rows[r];
        cells << (differs[r] ? Q(std::string(kFlagWord)) : QString());
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (differs[r]) item->setForeground(red);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QString Missing()
{
    return QStringLiteral("—");
}

} // namespace

TRecordView::TRecordView(const common::journal::TLoadedRecord& loaded, QWidget* parent)
    : QDialog(parent)
{
    const TCheckRecord& r = loaded.Record;
    const TExamined examined = Examine(r);
    const TJournalRow row = RowOf(r, examined);
    setWindowTitle(Q(row.Pupil) + QStringLiteral(" — ") + Q(row.Program));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("%1, %2, %3: %4")
            .arg(Q(row.When).replace(u'T', u' '), Q(row.Machine), Q(row.Pupil), Q(row.Program)),
        this));

    std::vector<QStringList> rows;
    std::vector<bool> differs;
    if (examined.Replayed) {
        const TReplayed& again = *examined.Replayed;
        // The variant: every text the window set, recorded and rebuilt.
        for (const auto& [name, text] : again.Shown) {
            const std::string* recorded = TextOf(r.Shown, name);
            rows.push_back({Q(name), recorded ? Q(*recorded) : Missing(), Q(text)});
            differs.push_back(recorded && *recorded != text);
        }
        for (const auto& [name, text] : r.Shown)
            if (!TextOf(again.Shown, name)) {
                rows.push_back({Q(name), Q(text), Missing()});
                differs.push_back(false);
            }
        layout->addWidget(new QLabel(QStringLiteral("Супориш"), this));
        layout->addWidget(Table(
            {QStringLiteral("Майдон"), QStringLiteral("Дар сабт"), QStringLiteral("Аз нав сохта")},
            rows, differs, this));

        rows.clear();
        differs.clear();
        for (std::size_t i = 0; i < again.Expected.size(); ++i) {
            const auto& [box, expected] = again.Expected[i];
            const std::string* typed = TextOf(r.Answers, box);
            const QString recorded =
                i < r.Verdicts.size() ? Q(VerdictWord(r.Verdicts[i])) : Missing();
            const QString rechecked = Q(VerdictWord(again.Verdicts[i]));
            rows.push_back(
                {Q(box), typed ? Q(*typed) : QString(), Q(expected), recorded, rechecked});
            differs.push_back(recorded != rechecked);
        }
        layout->addWidget(new QLabel(QStringLiteral("Ҷавобҳо"), this));
        layout->addWidget(Table({QStringLiteral("Майдон"), QStringLiteral("Ҷавоби хонанда"),
                                 QStringLiteral("Ҷавоби дуруст"), QStringLiteral("Дар сабт"),
                                 QStringLiteral("Санҷиши дубора")},
                                rows, differs, this));
        rows = {
            {QStringLiteral("Хол"), QString::number(r.Score),
             again.Stopped.empty() ? QString::number(again.Score) : Missing()},
            {QStringLiteral("Баҳо"), Q(r.Mark), again.Stopped.empty() ? Q(again.Mark) : Missing()}};
        differs = {again.Stopped.empty() && r.Score != again.Score,
                   again.Stopped.empty() && r.Mark != again.Mark};
        layout->addWidget(
            Table({QString(), QStringLiteral("Дар сабт"), QStringLiteral("Санҷиши дубора")}, rows,
                  differs, this));
    }
    if (!examined.CannotCheck.empty()) {
        auto* note = new QLabel(Q(examined.CannotCheck), this);
        note->setWordWrap(true);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(note);
    }
    if (examined.Flagged()) {
        QString all;
        for (const std::string& d : examined.Differences) all += Q(d) + u'\n';
        auto* note = new QLabel(all.trimmed(), this);
        note->setWordWrap(true);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(note);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Пӯшонидан"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 640);
}

} // namespace daftar
