// SPDX-License-Identifier: GPL-3.0-or-later
#include "classimportdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace daftar {

namespace {

// Enough rows to recognise the columns by; a class is about 30.
constexpr int kShownRows = 60;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Anything but a semicolon or a comma is shown as the tab, the remaining separator GuessSeparator
// can return.
QString SeparatorName(char separator)
{
    switch (separator) {
    case ';':
        return QStringLiteral("нуқтавергул");
    case ',':
        return QStringLiteral("вергул");
    default:
        return QStringLiteral("табулятсия");
    }
}

} // namespace

// The table is kept unchanged for the dialog's life; the header box and the column ticks are the
// only input. A change to either runs ShowNames, which works the names out again through Names, so
// the preview and what a caller reads from Names come from the same computation.
TCellImport::TCellImport(TCellTable table, bool header, QWidget* parent)
    : QDialog(parent), table_(std::move(table))
{
    setWindowTitle(QStringLiteral("Ворид кардани хонандагон"));
    // The longest row sets the number of columns, since rows keep their own lengths and the first
    // may be shorter than the rest.
    std::size_t width = 0;
    for (const auto& row : table_.Rows) width = std::max(width, row.size());

    // The last two values go in with one call, so neither is searched for place markers when the
    // other is filled in.
    auto* read = new QLabel(
        QStringLiteral("Сатрҳо: %1. Ҷудокунак: %2. Кодбаст: %3.")
            .arg(table_.Rows.size())
            .arg(SeparatorName(table_.Separator),
                 table_.FromCp1251 ? QStringLiteral("Windows-1251") : QStringLiteral("UTF-8")),
        this);
    header_ = new QCheckBox(QStringLiteral("Сатри якум сарлавҳа аст"), this);
    header_->setObjectName(QStringLiteral("Header"));
    header_->setChecked(header);

    auto* columns = new QListView(this);
    columns->setObjectName(QStringLiteral("Columns"));
    columns->setModel(&columns_);
    // The captions count from 1 while the row in the model counts from 0; that row is the column
    // index NamesFrom takes. The first row's cell is added as a hint whether or not it is a
    // header.
    for (std::size_t c = 0; c < width; ++c) {
        QString name = QStringLiteral("Сутуни %1").arg(c + 1);
        if (!table_.Rows.empty() && c < table_.Rows[0].size() && !table_.Rows[0][c].empty())
            name += QStringLiteral(" — ") + Q(table_.Rows[0][c]);
        auto* item = new QStandardItem(name);
        // Leaving out the editable flag keeps the captions fixed: the user can tick an item but
        // not retype it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(c == 0 ? Qt::Checked : Qt::Unchecked);
        columns_.appendRow(item);
    }

    // Only this table is cut short; the names are taken from all the rows.
    const int rows = std::min<int>(kShownRows, static_cast<int>(table_.Rows.size()));
    cells_ = new QTableWidget(rows, static_cast<int>(width), this);
    cells_->setObjectName(QStringLiteral("Cells"));
    cells_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cells_->setTabKeyNavigation(false);
    // Short rows leave their last cells without an item, which the table shows as empty.
    for (int r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < table_.Rows[static_cast<std::size_t>(r)].size(); ++c)
            cells_->setItem(r, static_cast<int>(c),
                            new QTableWidgetItem(Q(table_.Rows[static_cast<std::size_t>(r)][c])));
    // Has to follow the filling, as the widths are measured from the cells' contents.
    cells_->resizeColumnsToContents();

    auto* names = new QListView(this);
    names->setObjectName(QStringLiteral("Names"));
    names->setModel(&names_);
    names->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's Tajik texts have no word for it.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Бекоркунӣ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(read, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ҷадвал:"), this), 1, 0);
    grid->addWidget(cells_, 2, 0, 1, 3);
    grid->addWidget(header_, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Сутунҳои ном:"), this), 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Пешнамоиш:"), this), 4, 1);
    grid->addWidget(columns, 5, 0);
    grid->addWidget(names, 5, 1, 1, 2);
    grid->addWidget(buttons, 6, 0, 1, 3);
    grid->setRowStretch(2, 2);
    grid->setRowStretch(5, 1);

    // Connected after the columns are filled and the header is set, so building the dialog does
    // not set off ShowNames; the call below fills the preview once.
    connect(header_, &QCheckBox::toggled, this, &TCellImport::ShowNames);
    connect(&columns_, &QStandardItemModel::itemChanged, this, &TCellImport::ShowNames);
    ShowNames();
    resize(720, 560);
}

void TCellImport::SetHeader(bool header)
{
    // A real change reaches ShowNames through the toggled signal; setting the same value emits
    // nothing, and the names are already right.
    header_->setChecked(header);
}

// Replaces the whole choice: columns not listed are unticked, and indices the table does not have
// are ignored. The order given is not kept, so 1, 0 chooses the same as 0, 1.
void TCellImport::SetColumns(const std::vector<int>& columns)
{
    // Without this, each tick changed would rebuild the names from a half-set choice; they are
    // rebuilt once at the end.
    const QSignalBlocker quiet(&columns_);
    for (int c = 0; c < columns_.rowCount(); ++c)
        columns_.item(c)->setCheckState(
            std::find(columns.begin(), columns.end(), c) != columns.end() ? Qt::Checked
                                                                          : Qt::Unchecked);
    ShowNames();
}

// Goes down the list, so the indices come out ascending and a name is joined from left to right as
// in the spreadsheet.
std::vector<int> TCellImport::Columns() const
{
    std::vector<int> chosen;
    for (int c = 0; c < columns_.rowCount(); ++c)
        if (columns_.item(c)->checkState() == Qt::Checked) chosen.push_back(c);
    return chosen;
}

std::vector<std::string> TCellImport::Names() const
{
    return NamesFrom(table_, Columns(), header_->isChecked());
}

// Rebuilds the list from nothing; the model owns the items and deletes the former ones when
// cleared.
void TCellImport::ShowNames()
{
    names_.clear();
    for (const std::string& name : Names()) names_.appendRow(new QStandardItem(Q(name)));
}

} // namespace daftar
