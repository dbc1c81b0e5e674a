// SPDX-License-Identifier: GPL-3.0-or-later
#include "registerform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <future>
#include <set>
#include <thread>

#include "designcolors.h"
#include "errorbox.h"
#include "journalmodel.h"
#include "offthread.h"
#include "platform.h"
#include "portable.h"
#include "registercsv.h"
#include "registerentry.h"
#include "registerpdf.h"

namespace daftar {

namespace {

// Shows the journal's checks as a class register in a dialog and saves that same register as PDF
// or CSV. Reread turns the journal into entries_; Rebuild joins them with lists_ and the choices
// in the boxes into register_, which ShowGrid draws and both exports write, so a file holds what
// the grid shows. The class lists are read on another thread and arrive later through the
// callbacks of ReadLists, which refill the class box and rebuild. FillClasses blocks the class
// box's signals, so Rebuild has to be called after it.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor Colour(common::TColor c)
{
    return {c.R, c.G, c.B};
}

// A mark's colour by its 2-5 band, as the exercises show most of theirs.
QColor MarkColour(const TRegister& r, const TRegisterEntry& e)
{
    // This test comes before the switch because MarkNumber is optional and is dereferenced there.
    if (!Counts(r, e)) return Colour(common::clGray);
    switch (MarkBand(*e.MarkNumber, e.Scale)) {
    case 2:
        return Colour(common::clRed);
    case 3:
        return Colour(common::clMaroon);
    case 4:
        return Colour(common::clBlue);
    default:
        return Colour(common::clGreen);
    }
}

// A check as a cell's tip lists it: time, program, score, mark, and why it
// does not count.
QString CheckLine(const TRegister& r, const TRegisterEntry& e)
{
    // The first arg call fills %1 to %3 together, and each later call takes the lowest marker
    // left, so score, most points and mark must stay in this order.
    QString line = QStringLiteral("%1 %2, %3 — хол %4 аз %5, баҳо %6")
                       .arg(ShownDay(e.Day), QString::fromStdString(e.Time),
                            QString::fromStdString(ProgramTitle(e.Program)))
                       .arg(e.Score)
                       .arg(e.MostPoints)
                       .arg(QString::fromStdString(MarkText(r, e)));
    if (e.Paper) line += QStringLiteral(", аз варақаи супориш");
    if (e.Flagged) line += QStringLiteral(", бо фарқ: ба миёна дохил намешавад");
    // Another scale is named as the reason only when neither flag applies, since a flag already
    // explains why the mark is left out.
    if (e.CannotCheck)
        line += QStringLiteral(", санҷида намешавад: ба миёна дохил намешавад");
    else if (!e.Flagged && e.Scale != r.Scale)
        line += QStringLiteral(", бо миқёси дигар: ба миёна дохил намешавад");
    return line;
}

// The caller hands the item to a table with setItem, which takes ownership of it.
QTableWidgetItem* Item(const QString& text, Qt::Alignment align = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

} // namespace

std::vector<TRegisterEntry> RegisterEntries(const TJournalModel& journal)
{
    std::vector<TRegisterEntry> entries;
    entries.reserve(std::size_t(journal.rowCount()));
    // Each file read once, not a file's read a row: a school year is a
    // million rows.
    journal.ForEachRecord(
        [&](int, const common::journal::TLoadedRecord& loaded, const TJournalRow& row) {
            entries.push_back(RegisterEntry(loaded.Record, row));
        });
    return entries;
}

std::vector<common::journal::TClassList>
ReadAllClassLists(const std::vector<std::filesystem::path>& folders)
{
    std::vector<common::journal::TClassList> all;
    std::set<std::string> names;
    // A name is copied into the set before its list is moved away. The insert fails for a name
    // already seen, so the order of the folders decides which list is kept, and a second list of
    // that name within one folder is dropped too.
    for (const auto& folder : folders)
        for (auto& list : common::journal::ReadClassLists(folder))
            if (names.insert(list.Name).second) all.push_back(std::move(list));
    return all;
}

TRegisterForm::TRegisterForm(const TJournalModel& journal,
                             std::vector<std::filesystem::path> folders, QWidget* parent)
    : QDialog(parent), journal_(journal), folders_(std::move(folders))
{
    setWindowTitle(Q(kRegisterTitle));
    setObjectName(QStringLiteral("RegisterForm"));
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    // The buddy makes the letter after & in the caption a shortcut that moves the focus to the
    // control.
    auto labelled = [&](const QString& caption, QWidget* control) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        choices->addWidget(label);
        choices->addWidget(control);
    };
    class_ = new QComboBox(this);
    class_->setObjectName(QStringLiteral("Class"));
    class_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labelled(QStringLiteral("&Синф:"), class_);
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("Period"));
    // The index in this box is cast to and from TPeriodKind, so the items must stand in the order
    // of that enum.
    period_->addItems(
        {QStringLiteral("Ҳафта"), QStringLiteral("Моҳ"), QStringLiteral("Соли таҳсил")});
    period_->setCurrentIndex(int(TPeriodKind::Month));
    labelled(QStringLiteral("&Давра:"), period_);
    day_ = new QDateEdit(QDate::currentDate(), this);
    day_->setObjectName(QStringLiteral("Day"));
    day_->setCalendarPopup(true);
    day_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    labelled(QStringLiteral("Са&на:"), day_);
    across_ = new QComboBox(this);
    across_->setObjectName(QStringLiteral("Across"));
    // As with the period, the index is cast to TAcross: the order of the items is part of the
    // code's logic.
    across_->addItems({QStringLiteral("Рӯзҳо"), QStringLiteral("Барномаҳо")});
    labelled(QStringLiteral("Су&тунҳо:"), across_);
    choices->addStretch();
    auto* pdf = new QPushButton(QStringLiteral("&PDF..."), this);
    pdf->setObjectName(QStringLiteral("ExportPdf"));
    auto* csv = new QPushButton(QStringLiteral("Экспорт ба &CSV..."), this);
    csv->setObjectName(QStringLiteral("ExportCsv"));
    choices->addWidget(pdf);
    choices->addWidget(csv);
    layout->addLayout(choices);

    auto* rule =
        new QLabel(Q(kRuleText) + u' ' + Q(kSignsText)
                       + QStringLiteral(" Мушро болои хона нигоҳ доред: ҳамаи санҷишҳои он "
                                        "бо вақт, хол ва баҳо."),
                   this);
    rule->setObjectName(QStringLiteral("Rule"));
    rule->setWordWrap(true);
    layout->addWidget(rule);

    // The splitter numbers its children as they are created: the grid is 0 and the lower part 1,
    // which the stretch factors below rely on.
    auto* split = new QSplitter(Qt::Vertical, this);
    grid_ = new QTableWidget(split);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next control instead of walking through its cells.
    grid_->setTabKeyNavigation(false);
    // The marks' colours are read on white: the grid keeps a light page
    // under any desktop scheme.
    QPalette light = grid_->palette();
    light.setColor(QPalette::Base, Colour(common::clWhite));
    light.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    light.setColor(QPalette::Text, Colour(common::clBlack));
    grid_->setPalette(light);
    grid_->setAlternatingRowColors(true);
    auto* lower = new QWidget(split);
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    shares_ = new QTableWidget(lower);
    shares_->setObjectName(QStringLiteral("Shares"));
    shares_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    shares_->setTabKeyNavigation(false);
    shares_->setSortingEnabled(true);
    shares_->verticalHeader()->hide();
    shares_->setToolTip(Q(kSharesTitle));
    notDone_ = new QPlainTextEdit(lower);
    notDone_->setObjectName(QStringLiteral("NotDone"));
    notDone_->setReadOnly(true);
    lowerLayout->addWidget(shares_, 3);
    lowerLayout->addWidget(notDone_, 2);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    // Connected only now, when the boxes have their first values and the grid exists; an earlier
    // signal would run Rebuild on widgets not yet made.
    for (QComboBox* box : {class_, period_, across_})
        connect(box, &QComboBox::currentIndexChanged, this, &TRegisterForm::Rebuild);
    connect(day_, &QDateEdit::dateChanged, this, &TRegisterForm::Rebuild);
    connect(pdf, &QPushButton::clicked, this, [this] { AskForFile(true); });
    connect(csv, &QPushButton::clicked, this, [this] { AskForFile(false); });
    // A new reading of the folders, once its flags are known.
    connect(&journal_, &TJournalModel::Examined, this, &TRegisterForm::Reread);
    resize(1000, 640);
    // Fills the window from the checks at once; the class lists follow later.
    Reread();
    // Opens on the period of the newest check rather than today's. The days are ISO text, so
    // comparing the strings orders them by date. The new date runs Rebuild through dateChanged;
    // without entries today's date stays.
    if (!entries_.empty()) {
        const auto latest =
            std::max_element(entries_.begin(), entries_.end(),
                             [](const auto& a, const auto& b) { return a.Day < b.Day; });
        day_->setDate(QDate::fromString(QString::fromStdString(latest->Day), Qt::ISODate));
    }
}

void TRegisterForm::Reread()
{
    // The order matters: FillClasses takes names from entries_, and Rebuild reads the class that
    // FillClasses leaves chosen. ReadLists comes last and rebuilds again when its answer arrives.
    entries_ = RegisterEntries(journal_);
    FillClasses();
    Rebuild();
    ReadLists();
}

// The lists come in when the folders answer; the register shows meanwhile
// with the lists it has, and never waits on a share.
void TRegisterForm::ReadLists()
{
    const QString unread = QStringLiteral("Рӯйхати синфҳо хонда нашуд: ҷузвдон ҷавоб намедиҳад. "
                                          "Хонандагон аз сабтҳо гирифта шудаанд.");
    // reading_ is null before the first reading and holds false until that reading ends. A call
    // that comes in between is dropped, not queued.
    if (reading_ && !*reading_) return;
    TOffThreadEnd<std::vector<common::journal::TClassList>> end;
    // The new lists can add classes that no check names, so the box is refilled before the
    // register is rebuilt.
    end.Done = [this](std::vector<common::journal::TClassList> lists) {
        lists_ = std::move(lists);
        listsRead_ = true;
        status_->clear();
        FillClasses();
        Rebuild();
    };
    // Failure and lateness only set the message: lists_ keeps what an earlier reading brought, and
    // the register goes on using it.
    end.Failed = [this, unread](const QString&) { status_->setText(unread); };
    end.Late = [this, unread] { status_->setText(unread); };
    // The folders are copied into the task, so the other thread does not touch the form's own
    // fields.
    reading_ = RunOffThread<std::vector<common::journal::TClassList>>(
        this, common::TSystemPlatform::kShareDeadline,
        [folders = folders_] { return ReadAllClassLists(folders); }, std::move(end));
}

void TRegisterForm::FillClasses()
{
    // The choice is kept by its shown text, since the indexes shift when classes come or go.
    const QString chosen = class_->currentText();
    {
        // Clearing the box and adding the first item both change its index, and each change would
        // run Rebuild on a half-filled box. The block ends with this scope.
        const QSignalBlocker quiet(class_);
        class_->clear();
        // The text is for the reader, the data for the query: entries without a class show
        // kNoClassWord but carry an empty name, and Rebuild reads the data.
        for (const std::string& name : RegisterClasses(entries_, lists_))
            class_->addItem(name.empty() ? Q(kNoClassWord) : QString::fromStdString(name),
                            QString::fromStdString(name));
        // findText gives -1 when the chosen class is gone or nothing was chosen yet; max turns
        // that into the first item.
        class_->setCurrentIndex(std::max(0, class_->findText(chosen)));
    }
}

void TRegisterForm::Choose(const QString& klass, TPeriodKind period, QDate day, TAcross across)
{
    // With all four boxes silent, the register is rebuilt once at the end, not once a box with
    // half of the choices set.
    const QSignalBlocker a(class_), b(period_), c(day_), d(across_);
    class_->setCurrentIndex(class_->findText(klass));
    period_->setCurrentIndex(int(period));
    day_->setDate(day);
    across_->setCurrentIndex(int(across));
    Rebuild();
}

void TRegisterForm::Rebuild()
{
    // Any day inside the period will do: PeriodOf finds the first and last day around the one in
    // the box.
    const auto [first, last] = PeriodOf(TPeriodKind(period_->currentIndex()),
                                        day_->date().toString(Qt::ISODate).toStdString());
    TRegisterQuery query{class_->currentData().toString().toStdString(), first, last,
                         TAcross(across_->currentIndex())};
    // The register is replaced whole. Its cells refer to checks by index into its own Entries, so
    // an index kept from an earlier register must not be used on this one.
    register_ = MakeRegister(entries_, lists_, query);
    ShowGrid();
}

void TRegisterForm::ShowGrid()
{
    const TRegister& r = register_;
    // This drops the items and the headings but keeps the table's size, which is set anew just
    // below.
    grid_->clear();
    const int columns = int(r.Columns.size());
    // Column 0 holds the names and the last three the summary. With 20 day columns there are 24:
    // days in 1 to 20, then checks in 21, mean in 22 and last mark in 23.
    grid_->setColumnCount(columns + 4);
    grid_->setRowCount(int(r.Pupils.size()));
    QStringList heads{Q(kPupilTitle)};
    for (const TRegisterColumn& c : r.Columns) heads << QString::fromStdString(c.Title);
    heads << Q(kChecksTitle) << Q(kMeanTitle) << Q(kLastTitle);
    grid_->setHorizontalHeaderLabels(heads);
    for (int p = 0; p < int(r.Pupils.size()); ++p) {
        const TRegisterPupil& pupil = r.Pupils[std::size_t(p)];
        auto* name = Item(QString::fromStdString(pupil.Name), Qt::AlignLeft);
        if (!pupil.OnList) {
            QFont italic = grid_->font();
            italic.setItalic(true);
            name->setFont(italic);
            name->setText(name->text() + QStringLiteral(" (") + Q(kOffListWord) + u')');
        }
        grid_->setItem(p, 0, name);
        for (int c = 0; c < columns; ++c) {
            const TRegisterCell& cell = pupil.Cells[std::size_t(c)];
            auto* item = Item(QString::fromStdString(CellText(r, cell)));
            QStringList tip;
            // Checks holds positions in r.Entries, not the entries themselves.
            for (std::size_t i : cell.Checks) tip << CheckLine(r, r.Entries[i]);
            // A cell with several checks takes the colour of the last one in its list; a cell
            // without checks keeps the grid's own text colour.
            if (!cell.Checks.empty())
                item->setForeground(MarkColour(r, r.Entries[cell.Checks.back()]));
            if (!cell.NotDone.empty()) {
                QStringList programs;
                // Inside this loop p is a program and hides the row number p of the outer loop.
                for (const std::string& p : cell.NotDone)
                    programs << QString::fromStdString(ProgramTitle(p));
                tip << QStringLiteral("Накардааст: ") + programs.join(QStringLiteral(", "));
            }
            item->setToolTip(tip.join(u'\n'));
            grid_->setItem(p, c + 1, item);
        }
        grid_->setItem(p, columns + 1, Item(QString::number(pupil.Checks)));
        // Mean is optional: a pupil without one gets an empty item, not a zero.
        grid_->setItem(
            p, columns + 2,
            Item(pupil.Mean ? QString::fromStdString(MeanText(*pupil.Mean)) : QString()));
        auto* last = Item(pupil.Last ? QString::fromStdString(MarkText(r, r.Entries[*pupil.Last]))
                                     : QString());
        if (pupil.Last) {
            last->setForeground(MarkColour(r, r.Entries[*pupil.Last]));
            last->setToolTip(CheckLine(r, r.Entries[*pupil.Last]));
        }
        grid_->setItem(p, columns + 3, last);
    }
    grid_->resizeColumnsToContents();

    // Sorting must be off while the rows are filled. Otherwise setting an item could move its row
    // at once, and the next setItem with the same s would land in another row.
    shares_->setSortingEnabled(false);
    shares_->clear();
    shares_->setColumnCount(4);
    shares_->setRowCount(int(r.Shares.size()));
    shares_->setHorizontalHeaderLabels({QStringLiteral("Барнома"), QStringLiteral("Ҷавоб"),
                                        QStringLiteral("Дуруст, %"), Q(kChecksTitle)});
    for (int s = 0; s < int(r.Shares.size()); ++s) {
        const TBoxShare& share = r.Shares[std::size_t(s)];
        shares_->setItem(s, 0,
                         Item(QString::fromStdString(ProgramTitle(share.Program)), Qt::AlignLeft));
        shares_->setItem(s, 1, Item(QString::fromStdString(share.Word), Qt::AlignLeft));
        // The numbers are stored as numbers, not as text, so that sorting puts 9 before 10 and 100
        // last.
        auto* percent = new QTableWidgetItem;
        // Whole percent, rounded by adding half the divisor: 2 right of 3 gives (200 + 1) / 3 =
        // 67. A box never judged stays blank, which also avoids dividing by zero.
        if (share.Judged)
            percent->setData(Qt::DisplayRole,
                             (share.Right * 100 + share.Judged / 2) / share.Judged);
        shares_->setItem(s, 2, percent);
        auto* judged = new QTableWidgetItem;
        judged->setData(Qt::DisplayRole, share.Judged);
        shares_->setItem(s, 3, judged);
    }
    // Turning sorting on again sorts the filled rows at once by the header's current column.
    shares_->setSortingEnabled(true);
    shares_->resizeColumnsToContents();

    QStringList lines{Q(kNotDoneTitle) + u':'};
    for (const TNotDone& n : r.NotDone) {
        QStringList names;
        for (const std::string& pupil : n.Pupils) names << QString::fromStdString(pupil);
        lines << QStringLiteral("%1, %2: %3")
                     .arg(ShownDay(n.Day), QString::fromStdString(ProgramTitle(n.Program)),
                          names.join(QStringLiteral(", ")));
    }
    notDone_->setPlainText(lines.join(u'\n'));
}

bool TRegisterForm::ExportPdf(const QString& file)
{
    // WriteRegisterPdf reports failure by throwing; here that becomes the error box and a false
    // result, so no exception reaches the caller.
    try {
        WriteRegisterPdf(register_, file, QDate::currentDate());
        return true;
    } catch (const std::exception& error) {
        // The file's own error says why: a folder that does not take it, a full disk.
        common::ErrorBox(this, windowTitle(),
                         QStringLiteral("Сабт кардани PDF имкон надорад.\n")
                             + QString::fromStdString(error.what()))
            ->exec();
        return false;
    }
}

bool TRegisterForm::ExportCsv(const QString& file)
{
    const std::string text = RegisterCsv(register_);
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile out(file);
    // The steps stop at the first failure: a file that did not open is not written to, and a short
    // write is not committed.
    if (out.open(QIODevice::WriteOnly)
        && out.write(text.data(), qint64(text.size())) == qint64(text.size()) && out.commit())
        return true;
    common::ErrorBox(this, windowTitle(),
                     out.errorString() + u'\n' + QDir::toNativeSeparators(file))
        ->exec();
    return false;
}

void TRegisterForm::AskForFile(bool pdf)
{
    // The name carries the day in the box, not the bounds of the period: 6 May 2024 gives
    // jurnal-2024-05-06.csv.
    const QString name = QStringLiteral("jurnal-%1.%2")
                             .arg(day_->date().toString(Qt::ISODate),
                                  pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
    const QString file = QFileDialog::getSaveFileName(
        this, pdf ? QStringLiteral("PDF") : QStringLiteral("Экспорт ба CSV"),
        common::OfferedSavePath(name, name),
        pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"));
    // An empty name means the dialog was cancelled, which is no error.
    if (file.isEmpty()) return;
    // Only a PDF that was written is opened; a failed export has already shown its own box.
    if (pdf ? ExportPdf(file) : ExportCsv(file))
        if (pdf) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace daftar
