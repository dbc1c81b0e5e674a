// SPDX-License-Identifier: GPL-3.0-or-later
#include "daftarform.h"
#include "ui_daftarform.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <future>
#include <set>
#include <thread>

#include "classbook.h"
#include "csvexport.h"
#include "damagedlines.h"
#include "errorbox.h"
#include "exercisewindows.h"
#include "guide.h"
#include "journalnotes.h"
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
// Rows taken in at a time: the window stays quick to answer while a year comes in.
constexpr std::size_t kTakeRows = 80000;
// How long an opened record's line may take to read.
constexpr std::chrono::seconds kOpenDeadline{3};

} // namespace

TDaftarForm::TDaftarForm(std::vector<fs::path> folders, QWidget* parent,
                         std::shared_ptr<TFolderSource> source)
    : QWidget(parent), ui(std::make_unique<Ui::DaftarForm>()), folders_(std::move(folders)),
      loader_(std::move(source))
{
    ui->setupUi(this);
    // The table wants the room: most of the screen, as much as the design on a small one.
    OpenAtShareOfScreen(this, {0.75, 0.75}, size());
    setWindowIcon(common::PngIcon(QStringLiteral(":/daftar/daftar.png")));
    MarkRoomFolders(folders_, TMarking::RoomsOnly);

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

    taking_.setSingleShot(true);
    connect(&loader_, &TJournalLoader::NewsCame, this, [this] {
        if (taking_.isActive()) {
            newsWaiting_ = true;
            return;
        }
        TakeNews();
    });
    connect(&taking_, &QTimer::timeout, this, [this] {
        if (std::exchange(newsWaiting_, false)) TakeNews();
    });
    connect(&loader_, &TJournalLoader::Unreachable, this, [this](const fs::path& folder) {
        model_.SetFolderNote(
            folder, common::journal::notes::UnreadableFolder(common::journal::notes::SystemReason(
                        make_error_code(std::errc::timed_out))));
        ShowDamaged();
        if (!loader_.Busy()) model_.SetReading(false);
        ShowStatus();
    });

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
    case TJournalFilter::byClass:
        return ui->Class;
    case TJournalFilter::byPupil:
    case TJournalFilter::byCount:
        break;
    }
    return ui->Pupil;
}

void TDaftarForm::Reload()
{
    loader_.Read(folders_, model_.Store());
    model_.SetReading(loader_.Busy());
    ShowStatus();
}

void TDaftarForm::TakeNews()
{
    std::vector<TReadNews> news = loader_.Take(kTakeRows);
    if (news.empty()) return;
    QElapsedTimer took;
    took.start();
    std::vector<fs::path> watch;
    for (const TReadNews& n : news) watch.insert(watch.end(), n.Watch.begin(), n.Watch.end());
    // The row at the top stays there, once the teacher has scrolled or chosen
    // one; else the table shows its first rows as they come.
    QTableView* checks = ui->Checks;
    const bool keep =
        checks->selectionModel()->hasSelection() || checks->verticalScrollBar()->value() > 0;
    const QPersistentModelIndex top = keep ? checks->indexAt({0, 0}) : QModelIndex();
    const bool first = model_.rowCount() == 0;
    const TJournalModel::TTaken taken = model_.Take(std::move(news));
    if (top.isValid()) checks->scrollTo(top, QAbstractItemView::PositionAtTop);
    if (first && model_.rowCount() > 0) checks->resizeColumnsToContents();
    if (taken.ValuesChanged) FillFilterBoxes();
    if (taken.SkippedChanged) ShowDamaged();
    if (!watch.empty()) WatchFolders(watch);
    if (!loader_.Busy()) model_.SetReading(false);
    ShowStatus();
    // Each taking merges into every row shown: the window is left free
    // for at least half as long as it took.
    taking_.start(std::max<int>(static_cast<int>(took.elapsed() / 2), 10));
}

void TDaftarForm::ShowDamaged()
{
    // The files opened stay open over a new reading.
    QStringList open;
    for (int row = 0; row < damaged_.rowCount(); ++row)
        if (ui->Damaged->isExpanded(damaged_.index(row, 0))) open << damaged_.item(row, 0)->text();
    damaged_.clear();
    damaged_.setHorizontalHeaderLabels(
        {QStringLiteral("Файл"), QStringLiteral("Сатрҳо"), QStringLiteral("Эзоҳ")});
    std::vector<common::journal::TSkippedLine> lines = model_.Skipped();
    const auto noted = model_.Store().Noted();
    lines.insert(lines.end(), noted.begin(), noted.end());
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
}

void TDaftarForm::FillFilterBoxes()
{
    const TRecordStore& store = model_.Store();
    for (int by = 0; by < TJournalFilter::byCount; ++by) {
        std::vector<std::string_view> values;
        const auto& uses = store.Uses(by);
        // No empty value to pick: a record of no class is one of "Ҳама".
        for (std::uint32_t id = 0; id < uses.size(); ++id)
            if (uses[id] && !store.Text(id).empty()) values.push_back(store.Text(id));
        std::sort(values.begin(), values.end());
        QComboBox* box = FilterBox(TJournalFilter::TBy(by));
        const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(QStringLiteral("Ҳама"));
        // The latest day first; the rest in order.
        if (by == TJournalFilter::byDay) std::reverse(values.begin(), values.end());
        for (std::string_view v : values) box->addItem(Q(std::string(v)));
        // A value chosen stays chosen while it has rows.
        box->setCurrentIndex(chosen.isEmpty() ? 0 : std::max(0, box->findText(chosen)));
        filter_.SetFilter(TJournalFilter::TBy(by), box->currentIndex() > 0 ? chosen : QString());
    }
}

void TDaftarForm::WatchFolders(const std::vector<fs::path>& places)
{
    QStringList paths;
    for (const fs::path& place : places) paths << ShownPath(place);
    const QStringList watched = watcher_.directories() + watcher_.files();
    QStringList added;
    for (const QString& path : paths)
        if (!watched.contains(path) && !added.contains(path)) added << path;
    if (!added.isEmpty()) watcher_.addPaths(added);
}

void TDaftarForm::ShowStatus()
{
    QStringList shown;
    for (const fs::path& folder : folders_) shown << ShownPath(folder);
    const QString flags =
        model_.FlagsDone() ? QString::number(model_.Store().Flagged()) : QStringLiteral("…");
    ui->Status->setText(
        QStringLiteral("Санҷишҳо: %1 аз %2. Фарқҳо: %3. Сатрҳои вайрон: %4. Ҷузвдонҳо: %5")
            .arg(filter_.rowCount())
            .arg(model_.rowCount())
            .arg(flags)
            .arg(model_.Store().SkippedCount())
            .arg(shown.join(QStringLiteral("; "))));
    // Only this computer's waiting folder can be read: another machine's
    // records that wait are on its own disk.
    QStringList waits;
    for (const auto& [machine, count] : model_.Store().Waiting())
        waits << Q(machine) + QStringLiteral(" — ") + QString::number(count);
    if (!waits.isEmpty())
        ui->Status->setText(ui->Status->text() + QStringLiteral(". Дар интизори ҷузвдони умумӣ: ")
                            + waits.join(QStringLiteral(", ")));
}

void TDaftarForm::AddFolder(const fs::path& folder)
{
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end())
        folders_.push_back(folder);
    MarkRoomFolders({folder}, TMarking::Added);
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
    std::optional<common::journal::TLoadedRecord> record;
    if (const auto place = model_.Store().Place(static_cast<std::size_t>(source.row()))) {
        // Its line read off the window's thread: a share that hangs is given up.
        auto reading =
            std::make_shared<std::promise<std::optional<common::journal::TLoadedRecord>>>();
        auto read = reading->get_future();
        std::thread([reading, place = *place] {
            reading->set_value(TRecordStore::ReadAt(place));
        }).detach();
        if (read.wait_for(kOpenDeadline) != std::future_status::ready) {
            common::ErrorBox(
                this, windowTitle(),
                Q(common::journal::notes::Unreadable(
                    common::journal::notes::SystemReason(make_error_code(std::errc::timed_out))))
                    + u'\n' + ShownPath(place->File))
                ->exec();
            return;
        }
        record = read.get();
    } else {
        record = model_.ReadRecord(source.row());
    }
    // Its file was written over since: read again, the row follows.
    if (!record) return Reload();
    TRecordView view(*record, this);
    view.exec();
}

bool TDaftarForm::ExportCsv(const QString& file)
{
    std::string text = CsvHeading();
    for (int row = 0; row < filter_.rowCount(); ++row)
        AppendCsvLine(text, model_.Row(filter_.mapToSource(filter_.index(row, 0)).row()));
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
