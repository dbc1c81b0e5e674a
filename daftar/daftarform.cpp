// SPDX-License-Identifier: GPL-3.0-or-later
#include "daftarform.h"
#include "ui_daftarform.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QShortcut>
#include <set>

#include "classbook.h"
#include "csvexport.h"
#include "damagedlines.h"
#include "errorbox.h"
#include "exercisewindows.h"
#include "guide.h"
#include "openingsize.h"
#include "paperentrydialog.h"
#include "pngicon.h"
#include "portable.h"
#include "recordview.h"
#include "registerform.h"
#include "resultsfolders.h"
#include "worksheetdialog.h"

namespace daftar {

namespace {

namespace fs = std::filesystem;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString ShownPath(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

// A change in the folders is read once the writing has settled.
constexpr int kSettleMs = 500;
constexpr int kPollMs = 30000;

} // namespace

TDaftarForm::TDaftarForm(std::vector<fs::path> folders, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DaftarForm>()), folders_(std::move(folders))
{
    ui->setupUi(this);
    // The table wants the room: most of the screen, as much as the design on a small one.
    OpenAtShareOfScreen(this, {0.75, 0.75}, size());
    setWindowIcon(common::PngIcon(QStringLiteral(":/daftar/daftar.png")));
    MarkRoomFolders(folders_);

    QTableView* checks = ui->Checks;
    checks->setModel(&filter_);
    checks->setSortingEnabled(true);
    checks->sortByColumn(TJournalModel::colWhen, Qt::DescendingOrder);
    checks->setSelectionBehavior(QAbstractItemView::SelectRows);
    checks->setSelectionMode(QAbstractItemView::SingleSelection);
    checks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrows move in the table.
    checks->setTabKeyNavigation(false);
    checks->verticalHeader()->hide();
    checks->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height: the view need not measure 100,000 of them.
    checks->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    checks->verticalHeader()->setDefaultSectionSize(checks->fontMetrics().height() + 6);
    connect(checks, &QTableView::activated, this,
            [this](const QModelIndex& index) { OpenRecord(index.row()); });

    // A file a row, its lines under it.
    ui->Damaged->setModel(&damaged_);
    ui->Damaged->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->Damaged->setTabKeyNavigation(false);
    ui->Damaged->setUniformRowHeights(true);
    ui->Damaged->header()->setStretchLastSection(true);

    for (int by = 0; by < TJournalFilter::byCount; ++by) {
        QComboBox* box = FilterBox(TJournalFilter::TBy(by));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::currentIndexChanged, this, [this, by, box](int index) {
            filter_.SetFilter(TJournalFilter::TBy(by), index > 0 ? box->currentText() : QString());
            ShowStatus();
        });
    }
    connect(&model_, &TJournalModel::Examined, this, &TDaftarForm::ShowStatus);
    connect(ui->AddFolder, &QPushButton::clicked, this, &TDaftarForm::AskForFolder);
    connect(ui->Reload, &QPushButton::clicked, this, &TDaftarForm::Reload);
    connect(ui->ExportCsv, &QPushButton::clicked, this, &TDaftarForm::AskForCsvFile);
    // The program the table is filtered by, if any, comes first in the dialog.
    connect(ui->Worksheets, &QPushButton::clicked, this, [this] {
        QString program;
        if (ui->Program->currentIndex() > 0)
            for (const common::TExercise* exercise : common::Exercises())
                if (Q(std::string(exercise->TajikName)) == ui->Program->currentText())
                    program = Q(std::string(exercise->Name));
        OfferWorksheets(this, program);
    });
    // The class register: a window of its own over the same reading.
    auto* classRegister = new QPushButton(QStringLiteral("Журнали синф..."), this);
    classRegister->setObjectName(QStringLiteral("ClassRegister"));
    ui->Buttons->insertWidget(ui->Buttons->indexOf(ui->Worksheets) + 1, classRegister);
    connect(classRegister, &QPushButton::clicked, this, [this] {
        auto* view = new TRegisterForm(model_, folders_, this);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    });
    // A sheet's answers typed in; what it keeps is read at once.
    auto* paper = new QPushButton(QStringLiteral("Ҷавобҳо аз варақа..."), this);
    paper->setObjectName(QStringLiteral("PaperAnswers"));
    ui->Buttons->insertWidget(ui->Buttons->indexOf(classRegister) + 1, paper);
    connect(paper, &QPushButton::clicked, this, [this] {
        TPaperEntryDialog dialog(SystemPaperSetup(folders_), this);
        connect(&dialog, &TPaperEntryDialog::Kept, this, &TDaftarForm::Reload);
        dialog.exec();
    });

    // The class lists and the guide, made here so the form's file stays as it was.
    auto* classes = new QPushButton(QStringLiteral("Синфҳо..."), this);
    classes->setObjectName(QStringLiteral("Classes"));
    connect(classes, &QPushButton::clicked, this, [this] { OfferClassBook(this, folders_); });
    auto* help = new QPushButton(QStringLiteral("Кумак"), this);
    help->setObjectName(QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("F1"));
    connect(help, &QPushButton::clicked, this, [this] { ShowGuide(this); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { ShowGuide(this); });
    ui->Buttons->insertWidget(ui->Buttons->count() - 1, classes); // before the spacer
    ui->Buttons->addWidget(help);

    changed_.setSingleShot(true);
    changed_.setInterval(kSettleMs);
    connect(&changed_, &QTimer::timeout, this, &TDaftarForm::Reload);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &changed_,
            qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &changed_, qOverload<>(&QTimer::start));
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &TDaftarForm::Reload);
    poll_.start();

    Reload();
    checks->resizeColumnsToContents();
}

TDaftarForm::~TDaftarForm() = default;

QComboBox* TDaftarForm::FilterBox(TJournalFilter::TBy by) const
{
    switch (by) {
    case TJournalFilter::byDay:
        return ui->Day;
    case TJournalFilter::byProgram:
        return ui->Program;
    case TJournalFilter::byMachine:
        return ui->Machine;
    case TJournalFilter::byPupil:
    case TJournalFilter::byCount:
        break;
    }
    return ui->Pupil;
}

void TDaftarForm::Reload()
{
    common::journal::TLoadedJournal journal = common::journal::ReadResultsFolders(folders_);
    waiting_ = journal.Waiting;
    model_.SetJournal(std::move(journal));
    FillFilterBoxes();

    // The files opened stay open over a new reading.
    QStringList open;
    for (int row = 0; row < damaged_.rowCount(); ++row)
        if (ui->Damaged->isExpanded(damaged_.index(row, 0))) open << damaged_.item(row, 0)->text();
    damaged_.clear();
    damaged_.setHorizontalHeaderLabels(
        {QStringLiteral("Файл"), QStringLiteral("Сатрҳо"), QStringLiteral("Эзоҳ")});
    std::vector<common::journal::TSkippedLine> lines = model_.Skipped();
    for (int row = 0; row < model_.rowCount(); ++row) {
        const auto& loaded = model_.Record(row);
        if (!loaded.Note.empty()) lines.push_back({loaded.File, loaded.Line, loaded.Note});
    }
    for (const TDamagedFile& file : DamagedFiles(lines)) {
        auto* top = new QStandardItem(ShownPath(file.File));
        for (const auto& line : file.Lines) {
            const QString where =
                line.Line ? QStringLiteral("Сатри %1").arg(line.Line) : QStringLiteral("—");
            top->appendRow(
                {new QStandardItem(where), new QStandardItem(), new QStandardItem(Q(line.Note))});
        }
        damaged_.appendRow({top, new QStandardItem(QString::number(file.Lines.size())),
                            new QStandardItem(Q(file.Lines.front().Note))});
        if (open.contains(top->text())) ui->Damaged->expand(top->index());
    }
    for (int column = 0; column < damaged_.columnCount(); ++column)
        ui->Damaged->resizeColumnToContents(column);
    WatchFolders();
    ShowStatus();
}

void TDaftarForm::FillFilterBoxes()
{
    for (int by = 0; by < TJournalFilter::byCount; ++by) {
        std::set<std::string> values;
        for (int row = 0; row < model_.rowCount(); ++row)
            values.insert(FilterValue(model_.Row(row), TJournalFilter::TBy(by)));
        QComboBox* box = FilterBox(TJournalFilter::TBy(by));
        const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(QStringLiteral("Ҳама"));
        // The latest day first; the rest in order.
        if (by == TJournalFilter::byDay)
            for (auto it = values.rbegin(); it != values.rend(); ++it) box->addItem(Q(*it));
        else
            for (const std::string& v : values) box->addItem(Q(v));
        // A value chosen stays chosen while it has rows.
        box->setCurrentIndex(std::max(0, box->findText(chosen)));
        filter_.SetFilter(TJournalFilter::TBy(by), box->currentIndex() > 0 ? chosen : QString());
    }
}

void TDaftarForm::WatchFolders()
{
    QStringList paths;
    for (const fs::path& folder : folders_) {
        std::error_code error;
        paths << ShownPath(folder);
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.is_directory(error) || entry.path().extension() == ".jsonl")
                paths << ShownPath(entry.path());
    }
    const QStringList watched = watcher_.directories() + watcher_.files();
    QStringList added;
    for (const QString& path : paths)
        if (!watched.contains(path)) added << path;
    if (!added.isEmpty()) watcher_.addPaths(added);
}

void TDaftarForm::ShowStatus()
{
    QStringList shown;
    for (const fs::path& folder : folders_) shown << ShownPath(folder);
    int flagged = 0;
    for (int row = 0; row < model_.rowCount(); ++row) flagged += model_.Row(row).Flag == kFlagWord;
    const QString flags = model_.FlagsDone() ? QString::number(flagged) : QStringLiteral("…");
    ui->Status->setText(
        QStringLiteral("Санҷишҳо: %1 аз %2. Фарқҳо: %3. Сатрҳои вайрон: %4. Ҷузвдонҳо: %5")
            .arg(filter_.rowCount())
            .arg(model_.rowCount())
            .arg(flags)
            .arg(model_.Skipped().size())
            .arg(shown.join(QStringLiteral("; "))));
    // Only this computer's waiting folder can be read: another machine's
    // records that wait are on its own disk.
    QStringList waits;
    for (const auto& [machine, count] : waiting_)
        waits << Q(machine) + QStringLiteral(" — ") + QString::number(count);
    if (!waits.isEmpty())
        ui->Status->setText(ui->Status->text() + QStringLiteral(". Дар интизори ҷузвдони умумӣ: ")
                            + waits.join(QStringLiteral(", ")));
}

void TDaftarForm::AddFolder(const fs::path& folder)
{
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end())
        folders_.push_back(folder);
    MarkRoomFolders({folder});
    Reload();
}

void TDaftarForm::AskForFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Иловаи ҷузвдон"));
    if (!folder.isEmpty()) AddFolder(fs::path(folder.toStdU16String()));
}

void TDaftarForm::OpenRecord(int row)
{
    const QModelIndex source = filter_.mapToSource(filter_.index(row, 0));
    if (!source.isValid()) return;
    TRecordView view(model_.Record(source.row()), this);
    view.exec();
}

bool TDaftarForm::ExportCsv(const QString& file)
{
    std::vector<TJournalRow> rows;
    rows.reserve(static_cast<std::size_t>(filter_.rowCount()));
    for (int row = 0; row < filter_.rowCount(); ++row)
        rows.push_back(model_.Row(filter_.mapToSource(filter_.index(row, 0)).row()));
    const std::string text = JournalCsv(rows);
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)
        && out.write(text.data(), static_cast<qint64>(text.size())) == qint64(text.size())
        && out.commit())
        return true;
    common::ErrorBox(this, windowTitle(),
                     out.errorString() + u'\n' + QDir::toNativeSeparators(file))
        ->exec();
    return false;
}

void TDaftarForm::AskForCsvFile()
{
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("Экспорт ба CSV"),
        common::OfferedSavePath(QStringLiteral("daftar.csv"), QStringLiteral("daftar.csv")),
        QStringLiteral("CSV (*.csv)"));
    if (!file.isEmpty()) ExportCsv(file);
}

} // namespace daftar
