// SPDX-License-Identifier: GPL-3.0-or-later
#include "classbook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "classimportdialog.h"

namespace daftar {

namespace {

namespace fs = std::filesystem;
namespace journal = common::journal;

constexpr int kPollMs = 30;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString ShownPath(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

const journal::TClassList* Find(const TClassBookState& state, const QString& name)
{
    for (const journal::TClassList& list : state.Lists)
        if (Q(list.Name) == name) return &list;
    return nullptr;
}

// A class's name asked, trimmed; nothing where the teacher cancelled.
std::optional<QString> AskName(QWidget* parent, const QString& question, const QString& name)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(parent->windowTitle());
    auto* label = new QLabel(question, &dialog);
    auto* edit = new QLineEdit(name, &dialog);
    edit->setObjectName(QStringLiteral("Name"));
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Qt's Tajik texts have no word for it.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Бекоркунӣ"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return edit->text().trimmed();
}

} // namespace

TClassBook::TClassBook(std::vector<fs::path> folders, QWidget* parent, TClassAccess access,
                       std::chrono::milliseconds deadline)
    : QDialog(parent), folders_(std::move(folders)), access_(std::move(access)), deadline_(deadline)
{
    setWindowTitle(QStringLiteral("Синфҳо"));

    folderBox_ = new QComboBox(this);
    folderBox_->setObjectName(QStringLiteral("Folder"));
    for (std::size_t i = 0; i < folders_.size(); ++i) folderBox_->addItem(FolderText(i));
    roomBox_ = new QComboBox(this);
    roomBox_->setObjectName(QStringLiteral("Room"));

    // A list view over a model: the Windows build of Qt has no QListWidget.
    classes_ = new QListView(this);
    classes_->setObjectName(QStringLiteral("Classes"));
    classes_->setModel(&classNames_);
    classes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* add = new QPushButton(QStringLiteral("Илова кардан..."), this);
    rename_ = new QPushButton(QStringLiteral("Иваз кардани ном..."), this);
    delete_ = new QPushButton(QStringLiteral("Нест кардан"), this);

    // One name a line, as the file keeps them: a teacher types, pastes,
    // reorders and corrects names as in any editor, with nothing new to learn.
    pupils_ = new QPlainTextEdit(this);
    pupils_->setObjectName(QStringLiteral("Pupils"));
    pupils_->setTabChangesFocus(true);
    pupils_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* paste = new QPushButton(QStringLiteral("Гузоштан аз ҷадвал"), this);
    paste->setObjectName(QStringLiteral("Paste"));
    auto* import = new QPushButton(QStringLiteral("Ворид кардани CSV..."), this);
    import->setObjectName(QStringLiteral("Import"));
    auto* save = new QPushButton(QStringLiteral("Сабткунӣ"), this);
    save->setObjectName(QStringLiteral("Save"));

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("Пӯшонидан"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* classButtons = new QHBoxLayout;
    classButtons->addWidget(add);
    classButtons->addWidget(rename_);
    classButtons->addWidget(delete_);
    auto* pupilButtons = new QHBoxLayout;
    pupilButtons->addWidget(paste);
    pupilButtons->addWidget(import);
    pupilButtons->addStretch(1);
    pupilButtons->addWidget(save);

    // What waits for the folder: all of it but the choice of another folder.
    editor_ = new QWidget(this);
    auto* grid = new QGridLayout(editor_);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* roomLabel = new QLabel(QStringLiteral("Синфе, ки ин ҳуҷра мегирад:"), editor_);
    roomLabel->setBuddy(roomBox_);
    grid->addWidget(roomLabel, 0, 0);
    grid->addWidget(roomBox_, 0, 1);
    auto* classesLabel = new QLabel(QStringLiteral("Синфҳо:"), editor_);
    classesLabel->setBuddy(classes_);
    auto* pupilsLabel = new QLabel(QStringLiteral("Хонандагон (дар ҳар сатр як ном):"), editor_);
    pupilsLabel->setBuddy(pupils_);
    grid->addWidget(classesLabel, 1, 0);
    grid->addWidget(pupilsLabel, 1, 1);
    grid->addWidget(classes_, 2, 0);
    grid->addWidget(pupils_, 2, 1);
    grid->addLayout(classButtons, 3, 0);
    grid->addLayout(pupilButtons, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);

    auto* top = new QHBoxLayout;
    auto* folderLabel = new QLabel(QStringLiteral("Ҷузвдон:"), this);
    folderLabel->setBuddy(folderBox_);
    top->addWidget(folderLabel);
    top->addWidget(folderBox_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(editor_, 1);
    layout->addWidget(status_);
    layout->addWidget(close);

    connect(folderBox_, &QComboBox::currentIndexChanged, this, &TClassBook::ChooseFolder);
    connect(classes_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { ChooseClass(now.data().toString()); });
    connect(pupils_, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
    connect(roomBox_, &QComboBox::activated, this, [this](int index) {
        ChooseRoomClass(index > 0 ? roomBox_->itemText(index) : QString());
    });
    connect(add, &QPushButton::clicked, this, [this] {
        if (const auto name = AskName(this, QStringLiteral("Номи синфи нав:"), {})) AddClass(*name);
    });
    connect(rename_, &QPushButton::clicked, this, [this] {
        if (const auto name = AskName(this, QStringLiteral("Номи нави синф:"), ChosenClass()))
            RenameClass(*name);
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (ChosenClass().isEmpty()) return;
        QMessageBox ask(QMessageBox::Question, windowTitle(),
                        QStringLiteral("Синфи «%1» ва рӯйхати хонандагонаш нест карда шаванд?\n"
                                       "Сабтҳои санҷишҳо боқӣ мемонанд.")
                            .arg(ChosenClass()),
                        QMessageBox::Yes | QMessageBox::No, this);
        ask.button(QMessageBox::Yes)->setText(QStringLiteral("Нест кардан"));
        ask.button(QMessageBox::No)->setText(QStringLiteral("Бекоркунӣ"));
        ask.setDefaultButton(QMessageBox::No);
        if (ask.exec() == QMessageBox::Yes) DeleteClass();
    });
    connect(save, &QPushButton::clicked, this, &TClassBook::SaveClass);
    connect(paste, &QPushButton::clicked, this, &TClassBook::PasteCells);
    connect(import, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("Ворид кардани CSV"), QDir::homePath(),
            QStringLiteral("CSV (*.csv *.txt);;* (*)"));
        if (!file.isEmpty()) ImportCsv(file);
    });

    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &TClassBook::Poll);
    // Every folder read at once, so each shows the class its room takes.
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        folder_ = i;
        Run(ReadClasses());
    }
    folder_ = 0;
    folderBox_->setEnabled(folders_.size() > 1);
    ShowFolder();
    resize(820, 560);
}

TClassBook::~TClassBook() = default;

QString TClassBook::FolderText(std::size_t index) const
{
    QString text = ShownPath(folders_[index]);
    const auto state = states_.find(index);
    if (state == states_.end()) return text + QStringLiteral(" — …");
    if (state->second.Room.empty())
        return text + QStringLiteral(" — синфро хонанда интихоб мекунад");
    return text + QStringLiteral(" — синфи ") + Q(state->second.Room);
}

bool TClassBook::Busy() const
{
    return running_.count(folder_) > 0;
}

QString TClassBook::Status() const
{
    return status_->text();
}

const TClassBookState* TClassBook::Shown() const
{
    const auto state = states_.find(folder_);
    return state == states_.end() ? nullptr : &state->second;
}

QString TClassBook::ChosenClass() const
{
    return classes_->currentIndex().data().toString();
}

void TClassBook::SayStatus(const QString& text, bool failure)
{
    status_->setText(text);
    QFont font = status_->font();
    font.setBold(failure);
    status_->setFont(font);
}

bool TClassBook::Run(TClassChange change, const QString& done)
{
    if (folders_.empty()) return false;
    if (Busy()) {
        // A share that hangs gets no second thread piled on it.
        SayStatus(QStringLiteral("Ҷузвдон ҳанӯз ба дархости пешина ҷавоб надодааст. "
                                 "Каме сабр кунед ё ҷузвдони дигарро интихоб кунед."),
                  true);
        return false;
    }
    std::shared_ptr<TClassJob> job;
    try {
        job = TClassJob::Start(access_, folders_[folder_], std::move(change));
    } catch (const std::system_error& e) {
        // No thread to spare: said, and nothing changed.
        SayStatus(QStringLiteral("Ҷузвдонро хондан ё ба он навиштан имкон надорад.\n")
                      + QString::fromLocal8Bit(e.what()),
                  true);
        return false;
    }
    running_[folder_] = {job, std::chrono::steady_clock::now(), false, done, editing_, edited_};
    poll_.start();
    editor_->setEnabled(false);
    return true;
}

void TClassBook::Poll()
{
    const auto now = std::chrono::steady_clock::now();
    for (auto it = running_.begin(); it != running_.end();) {
        const std::size_t index = it->first;
        TRunning& running = it->second;
        if (!running.Job->Done()) {
            if (!running.Late && now - running.Started >= deadline_) {
                running.Late = true;
                if (index == folder_)
                    SayStatus((running.Done.isEmpty()
                                   ? QStringLiteral("Ҷузвдон ҷавоб намедиҳад: %1. Синфҳо вақте "
                                                    "нишон дода мешаванд, ки ҷузвдон ҷавоб диҳад.")
                                   : QStringLiteral("Ҷузвдон ҷавоб намедиҳад: %1. Тағйирот ҳанӯз "
                                                    "сабт нашудааст; вақте ки ҷузвдон ҷавоб "
                                                    "диҳад, сабт мешавад. Метавонед равзанаро "
                                                    "пӯшонед."))
                                  .arg(ShownPath(folders_[index])),
                              true);
            }
            ++it;
            continue;
        }
        const TRunning ended = running;
        const std::shared_ptr<TClassJob>& job = ended.Job;
        it = running_.erase(it);
        if (const auto state = job->State()) {
            states_[index] = *state;
            if (index == folder_) {
                // The box now holds what the disk has; a late answer says so.
                edited_ = false;
                SayStatus(ended.Done);
            }
        } else {
            // What was typed stays in the box, under the class it was typed for.
            if (index == folder_) {
                editing_ = ended.Editing;
                edited_ = ended.Edited;
            }
            SayStatus(QStringLiteral("Ҷузвдонро хондан ё ба он навиштан имкон надорад: %1\n")
                              .arg(ShownPath(folders_[index]))
                          + QString::fromLocal8Bit(job->Failure().c_str()),
                      true);
        }
        folderBox_->setItemText(static_cast<int>(index), FolderText(index));
        if (index == folder_) ShowFolder();
        if (closing_ && running_.count(folder_) == 0) {
            closing_ = false;
            if (job->State()) QDialog::reject();
        }
    }
    if (running_.empty()) poll_.stop();
}

void TClassBook::reject()
{
    if (Busy() && !running_.at(folder_).Late) {
        // A write under way ends before the window does, so its failure is seen.
        closing_ = true;
        return;
    }
    if (edited_ && !Busy() && !editing_.isEmpty()) {
        QMessageBox ask(
            QMessageBox::Question, windowTitle(),
            QStringLiteral("Рӯйхати синфи «%1» тағйир ёфтааст. Сабт карда шавад?").arg(editing_),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        ask.button(QMessageBox::Save)->setText(QStringLiteral("Сабткунӣ"));
        ask.button(QMessageBox::Discard)->setText(QStringLiteral("Сабт накардан"));
        ask.button(QMessageBox::Cancel)->setText(QStringLiteral("Бекоркунӣ"));
        ask.setDefaultButton(QMessageBox::Save);
        const int answer = ask.exec();
        if (answer == QMessageBox::Cancel) return;
        if (answer == QMessageBox::Save) {
            SaveClass();
            closing_ = Busy();
            return;
        }
    }
    QDialog::reject();
}

void TClassBook::ShowFolder()
{
    const TClassBookState* state = Shown();
    editor_->setEnabled(state && !Busy());
    if (!state) {
        if (Busy()) SayStatus(QStringLiteral("Ҷузвдон хонда мешавад…"));
        return;
    }
    const QString chosen = editing_;
    {
        const QSignalBlocker quiet(classes_->selectionModel());
        classNames_.clear();
        int row = -1, at = 0;
        for (const journal::TClassList& list : state->Lists) {
            auto* item = new QStandardItem(Q(list.Name));
            item->setEditable(false);
            classNames_.appendRow(item);
            if (Q(list.Name) == chosen) row = at;
            ++at;
        }
        if (row < 0 && at > 0) row = 0;
        classes_->setCurrentIndex(classNames_.index(row, 0));
    }
    {
        const QSignalBlocker quiet(roomBox_);
        roomBox_->clear();
        roomBox_->addItem(QStringLiteral("Ҳеҷ — хонанда синфро интихоб мекунад"));
        for (const journal::TClassList& list : state->Lists) roomBox_->addItem(Q(list.Name));
        roomBox_->setCurrentIndex(std::max(0, roomBox_->findText(Q(state->Room))));
    }
    const QString now = ChosenClass();
    // Pupils typed and not yet written stay in the box.
    if (!edited_ || now != editing_) {
        const journal::TClassList* list = Find(*state, now);
        QStringList lines;
        if (list)
            for (const std::string& pupil : list->Pupils) lines << Q(pupil);
        const QSignalBlocker quiet(pupils_);
        pupils_->setPlainText(lines.join(u'\n'));
        edited_ = false;
    }
    editing_ = now;
    pupils_->setEnabled(!now.isEmpty());
    rename_->setEnabled(!now.isEmpty());
    delete_->setEnabled(!now.isEmpty());
}

void TClassBook::ChooseFolder(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= folders_.size()) return;
    if (edited_ && !Busy() && !editing_.isEmpty()) {
        // Names typed and not written would go with the folder.
        const QSignalBlocker quiet(folderBox_);
        folderBox_->setCurrentIndex(static_cast<int>(folder_));
        SayStatus(
            QStringLiteral("Рӯйхати синфи «%1» сабт нашудааст: аввал «Сабткунӣ»-ро пахш кунед.")
                .arg(editing_),
            true);
        return;
    }
    if (folderBox_->currentIndex() != index) {
        const QSignalBlocker quiet(folderBox_);
        folderBox_->setCurrentIndex(index);
    }
    folder_ = static_cast<std::size_t>(index);
    editing_.clear();
    edited_ = false;
    status_->clear();
    if (!Shown() && !Busy()) Run(ReadClasses());
    ShowFolder();
}

void TClassBook::ChooseClass(const QString& name)
{
    if (Busy()) return;
    // Pupils typed into another class are written before it goes.
    if (edited_ && !editing_.isEmpty() && name != editing_) {
        SaveClass();
        editing_ = name;
        return;
    }
    const auto found = classNames_.findItems(name, Qt::MatchExactly);
    if (!found.isEmpty() && classes_->currentIndex() != found.front()->index()) {
        const QSignalBlocker quiet(classes_->selectionModel());
        classes_->setCurrentIndex(found.front()->index());
    }
    editing_ = name;
    edited_ = false;
    ShowFolder();
}

bool TClassBook::Check(const QString& name, const QString& former)
{
    const std::string text = name.toStdString();
    if (!journal::IsClassName(text)) {
        SayStatus(QStringLiteral("«%1» номи синф шуда наметавонад: номи синф набояд холӣ бошад, "
                                 "бо нуқта ё фосила сар шавад ё аломатҳои / \\ : * ? \" < > | "
                                 "дошта бошад.")
                      .arg(name),
                  true);
        return false;
    }
    // Windows and many shares do not tell file names apart by case: "7 «а»"
    // would write over 7 «А».
    if (Shown())
        for (const journal::TClassList& list : Shown()->Lists)
            if (Q(list.Name).compare(name, Qt::CaseInsensitive) == 0 && Q(list.Name) != former) {
                SayStatus(QStringLiteral("Синфи «%1» аллакай ҳаст.").arg(Q(list.Name)), true);
                return false;
            }
    return true;
}

void TClassBook::AddClass(const QString& name)
{
    if (!Shown() || !Check(name)) return;
    TClassChange add = daftar::SaveClass({name.toStdString(), {}});
    // The names typed into the class on show are written first.
    if (const auto typed = Typed(); edited_ && typed) add = Then(daftar::SaveClass(*typed), add);
    if (Run(add, QStringLiteral("Синфи «%1» илова шуд.").arg(name))) editing_ = name;
}

void TClassBook::RenameClass(const QString& name)
{
    const QString former = ChosenClass();
    if (former.isEmpty() || name == former || !Check(name, former)) return;
    auto list = Typed().value_or(journal::TClassList{});
    list.Name = name.toStdString();
    if (Run(daftar::SaveClass(list, former.toStdString()),
            QStringLiteral("Номи синф иваз шуд: «%1».").arg(name)))
        editing_ = name;
}

void TClassBook::DeleteClass()
{
    const QString name = ChosenClass();
    if (name.isEmpty()) return;
    if (Run(daftar::DeleteClass(name.toStdString()),
            QStringLiteral("Синфи «%1» нест карда шуд.").arg(name)))
        editing_.clear();
}

std::optional<journal::TClassList> TClassBook::Typed() const
{
    if (editing_.isEmpty()) return std::nullopt;
    // A QString's text is always UTF-8, so it always parses.
    return journal::ParseClassList(editing_.toStdString(), pupils_->toPlainText().toStdString());
}

void TClassBook::SaveClass()
{
    const QString name = editing_;
    const auto list = Typed();
    if (!list) return;
    Run(daftar::SaveClass(*list), QStringLiteral("Рӯйхати синфи «%1» сабт шуд: %2 хонанда.")
                                      .arg(name)
                                      .arg(list->Pupils.size()));
}

void TClassBook::ChooseRoomClass(const QString& name)
{
    Run(daftar::ChooseRoomClass(name.toStdString()),
        name.isEmpty() ? QStringLiteral("Акнун хонанда синфашро худаш интихоб мекунад.")
                       : QStringLiteral("Акнун ин ҳуҷра синфи «%1»-ро мегирад.").arg(name));
}

void TClassBook::AddPupils(const std::vector<std::string>& names)
{
    QString text = pupils_->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    for (const std::string& name : names) text += Q(name) + u'\n';
    pupils_->setPlainText(text);
    edited_ = true;
    SayStatus(
        QStringLiteral("Хонандагон илова шуданд: %1. Барои нигоҳ доштан «Сабткунӣ»-ро пахш кунед.")
            .arg(names.size()));
}

void TClassBook::ImportCsv(const QString& file)
{
    // A file the teacher chose from a local disk or a stick, read at once.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        SayStatus(QStringLiteral("Файлро кушодан имкон надорад: %1\n%2")
                      .arg(QDir::toNativeSeparators(file), in.errorString()),
                  true);
        return;
    }
    const QByteArray bytes = in.readAll();
    TCellImport choose(ReadCellTable(std::string_view(bytes.constData(), bytes.size())), true,
                       this);
    if (choose.exec() == QDialog::Accepted) AddPupils(choose.Names());
}

void TClassBook::PasteCells()
{
    const QByteArray text = QApplication::clipboard()->text().toUtf8();
    if (text.trimmed().isEmpty()) {
        SayStatus(QStringLiteral("Дар ганҷина ягон ном нест: дар ҷадвал ячейкаҳои номҳоро "
                                 "нусха бардоред ва боз кӯшиш кунед."),
                  true);
        return;
    }
    // A spreadsheet's cells come as lines of cells between tabs.
    TCellImport choose(ReadCellTable(std::string_view(text.constData(), text.size()), '\t'), false,
                       this);
    if (choose.exec() == QDialog::Accepted) AddPupils(choose.Names());
}

void OfferClassBook(QWidget* parent, const std::vector<fs::path>& folders)
{
    TClassBook book(folders, parent);
    book.exec();
}

} // namespace daftar
