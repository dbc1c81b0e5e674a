// SPDX-License-Identifier: GPL-3.0-or-later
#include "paperentrydialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "examine.h"
#include "formrecord.h"
#include "offthread.h"
#include "platform.h"
#include "sheetqr.h"
#include "suitesettings.h"

namespace daftar {

namespace fs = std::filesystem;
using common::journal::TCheckRecord;
using common::journal::TClassList;
using common::journal::TWrittenTo;

namespace {

// Takes a worksheet's code and a pupil's answers, judges them and writes the result as a record. A
// code, typed or read from a picture, goes through CodeEdited, which opens its sheet or closes the
// one shown. open_ holds the code whose answer boxes are on screen, and Judge gives nothing
// without it. Reading class lists and writing records go through RunOffThread, and their ends come
// back as callbacks on the window's thread. unkept_ carries a record not yet known to be written
// from one press of Keep to the next; a changed name or answer drops it.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Q(std::string_view text)
{
    // A view need not end in a zero, so its length goes along with it.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Shown(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

// Blanks trimmed and runs of them made one, as a record keeps a name.
QString Simple(const QString& text)
{
    return text.simplified();
}

// The class lists and the room's class, read together off the window's thread.
struct TClasses {
    std::vector<TClassList> Lists;
    std::optional<std::string> Room;
};

// A local disk answers at once; a share gets the keeper's deadline, then
// the local waiting folder its time.
constexpr std::chrono::milliseconds kLocalGrace{3000};

// The widest the sheet is shown, in pixels.
constexpr int kSheetWidth = 480;

} // namespace

TPaperSetup SystemPaperSetup(std::vector<fs::path> folders)
{
    // Now and Access are not set here: they stay as TPaperSetup itself makes them.
    TPaperSetup setup;
    setup.Folders = std::move(folders);
    setup.Machine = common::MachineName();
    setup.Login = common::LoginName();
    setup.Local = common::TSystemPlatform::ResultsPlaces(setup.Machine).Local;
    setup.Scale = common::SystemMarkScale();
    setup.Deadline = common::TSystemPlatform::kShareDeadline;
    return setup;
}

TPaperEntryDialog::TPaperEntryDialog(TPaperSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup))
{
    setWindowTitle(QStringLiteral("Ҷавобҳо аз варақа"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    layout->addLayout(top);

    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("Code"));
    code_->setPlaceholderText(QStringLiteral("M-7QF2-9MXA"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(code_, 1);
    // A photo or a scan of the sheet gives its code, where the build reads QR codes.
    if (HasQrCodes()) {
        auto* picture = new QPushButton(QStringLiteral("Аз акс"), this);
        picture->setObjectName(QStringLiteral("FromPicture"));
        // A dialog's push buttons are auto-default unless told otherwise, and Enter in the code
        // box would then open the file chooser.
        picture->setAutoDefault(false);
        codeRow->addWidget(picture);
        connect(picture, &QPushButton::clicked, this, [this] {
            QStringList patterns;
            // Offers the formats this Qt can decode: "png" becomes "*.png", and the patterns are
            // joined by blanks as a name filter wants them.
            for (const QByteArray& format : QImageReader::supportedImageFormats())
                patterns << QStringLiteral("*.") + QString::fromLatin1(format);
            const QString file =
                QFileDialog::getOpenFileName(this, windowTitle(), QString(),
                                             QStringLiteral("Акс (%1)").arg(patterns.join(u' ')));
            if (!file.isEmpty()) CodeFromPicture(file);
        });
    }
    auto* codeLabel = new QLabel(QStringLiteral("Рамзи варақа:"), this);
    codeLabel->setBuddy(code_);
    top->addRow(codeLabel, codeRow);
    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("CodeFault"));
    fault_->setWordWrap(true);
    fault_->hide();
    top->addRow(fault_);

    folder_ = new QComboBox(this);
    folder_->setObjectName(QStringLiteral("Folder"));
    // The item shows the path with the system's separators and carries the path itself as its
    // data; Folder reads the data, never the shown text.
    for (const fs::path& folder : setup_.Folders)
        folder_->addItem(Shown(folder), QString::fromStdU16String(folder.u16string()));
    top->addRow(QStringLiteral("Ҷузвдони натиҷаҳо:"), folder_);
    class_ = new QComboBox(this);
    class_->setObjectName(QStringLiteral("Class"));
    classLabel_ = new QLabel(QStringLiteral("Синф:"), this);
    classLabel_->setBuddy(class_);
    top->addRow(classLabel_, class_);
    // Found by typing any part of the name; a name not on the list is taken too.
    pupil_ = new QComboBox(this);
    pupil_->setObjectName(QStringLiteral("Pupil"));
    pupil_->setEditable(true);
    // Without this, Enter would add the typed name to the list as if the class had such a pupil.
    pupil_->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box makes its own completer, so setEditable has to come before these three
    // calls.
    pupil_->completer()->setFilterMode(Qt::MatchContains);
    pupil_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    pupil_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    top->addRow(QStringLiteral("Хонанда:"), pupil_);

    // The sheet as printed on the left, the pupil's answers beside it.
    auto* sheetAndAnswers = new QHBoxLayout;
    layout->addLayout(sheetAndAnswers, 1);
    auto* sheetColumn = new QVBoxLayout;
    sheetAndAnswers->addLayout(sheetColumn);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Program"));
    sheetColumn->addWidget(title_);
    sheet_ = new QLabel(this);
    sheet_->setObjectName(QStringLiteral("Sheet"));
    sheet_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sheetColumn->addWidget(sheet_);
    sheetColumn->addStretch(1);
    auto* answerColumn = new QVBoxLayout;
    sheetAndAnswers->addLayout(answerColumn, 1);
    answers_ = new QWidget(this);
    answerGrid_ = new QGridLayout(answers_);
    answerGrid_->setContentsMargins(0, 0, 0, 0);
    answerColumn->addWidget(answers_);
    mark_ = new QLabel(this);
    mark_->setObjectName(QStringLiteral("Mark"));
    answerColumn->addWidget(mark_);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("State"));
    state_->setWordWrap(true);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answerColumn->addWidget(state_);
    answerColumn->addStretch(1);

    auto* buttons = new QDialogButtonBox(this);
    check_ = buttons->addButton(QStringLiteral("Санҷидан"), QDialogButtonBox::ActionRole);
    check_->setObjectName(QStringLiteral("Check"));
    keep_ = buttons->addButton(QStringLiteral("Сабткунӣ"), QDialogButtonBox::ActionRole);
    keep_->setObjectName(QStringLiteral("Keep"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Пӯшонидан"));
    // Enter in a box presses no button: the teacher goes on to the next box.
    for (QPushButton* b : {check_, keep_, close}) b->setAutoDefault(false);
    layout->addWidget(buttons);

    // textEdited comes from the user's typing only, not from setText or clear. CodeFromPicture and
    // Keep change the box in code and therefore call CodeEdited or CloseSheet themselves.
    connect(code_, &QLineEdit::textEdited, this, [this] { CodeEdited(false); });
    connect(code_, &QLineEdit::editingFinished, this, [this] { CodeEdited(true); });
    // Connected after the folders were added, so filling the box starts no reading; the
    // ReadClasses call at the end of the constructor does the first.
    connect(folder_, &QComboBox::currentIndexChanged, this, &TPaperEntryDialog::ReadClasses);
    connect(class_, &QComboBox::currentIndexChanged, this, &TPaperEntryDialog::ShowPupils);
    // An unwritten record belongs to the name it was judged with; under another name the next
    // press must make a new record with its own Id.
    connect(pupil_, &QComboBox::currentTextChanged, this, [this] { unkept_.reset(); });
    connect(check_, &QPushButton::clicked, this, [this] {
        if (const auto judged = Judge()) ShowJudged(*judged);
    });
    connect(keep_, &QPushButton::clicked, this, &TPaperEntryDialog::Keep);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // These two run last because they touch widgets made all through the constructor. CloseSheet
    // sets the title and turns the buttons off, and ReadClasses fills the class and pupil boxes
    // for the folder chosen at the start.
    CloseSheet();
    ReadClasses();
}

TPaperEntryDialog::~TPaperEntryDialog() = default;

QString TPaperEntryDialog::State() const
{
    return state_->text();
}

bool TPaperEntryDialog::CodeFromPicture(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true); // a phone's photo stands as it was taken
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Say(QStringLiteral("Аксро кушодан имкон надорад: ") + reader.errorString());
        return false;
    }
    std::vector<QString> codes;
    // A picture may hold QR codes of other things, so only texts that read as a worksheet code
    // count.
    for (const QString& text : ReadQrCodes(picture))
        if (ReadCode(text.toStdString())) codes.push_back(text);
    if (codes.empty()) {
        Say(QStringLiteral("Дар акс рамзи варақа ёфт нашуд. Рамзро ворид кунед."));
        return false;
    }
    // With a single code the empty text wipes an older message. This is said before CodeEdited, so
    // that a fault told while the sheet opens is not overwritten.
    Say(codes.size() > 1
            ? QStringLiteral("Дар акс %1 рамз ҳаст: рамзи болоӣ гирифта шуд.").arg(codes.size())
            : QString());
    code_->setText(codes.front());
    CodeEdited(true);
    return true;
}

void TPaperEntryDialog::Say(const QString& text)
{
    state_->setText(text);
}

fs::path TPaperEntryDialog::Folder() const
{
    // With no folder in the box the data is empty and so is the path, which ReadClasses takes as
    // nothing to read.
    return fs::path(folder_->currentData().toString().toStdU16String());
}

void TPaperEntryDialog::CodeEdited(bool finished)
{
    const std::string text = code_->text().toStdString();
    const TTypedCode typed = ReadTypedCode(text);
    if (typed.Code) {
        fault_->hide();
        // The same code again leaves the open sheet alone. Leaving the code box calls this too,
        // and rebuilding the sheet then would wipe the answers already typed.
        if (!open_ || !(*open_ == *typed.Code)) OpenSheet(*typed.Code);
        return;
    }
    // Once the box no longer holds a whole code, the sheet goes, so answers are never judged by a
    // code that is not the one shown.
    if (open_) CloseSheet();
    // While the code is still being typed its length is no fault yet.
    const TCodeReading reading = ReadCodeWhy(text);
    // Only a short code is excused, and only until the box is left: 4 characters of the 9 stay
    // quiet while typing, 10 are told at once.
    const bool typing =
        !finished && reading.Fault == TCodeFault::Length && reading.Length < kCodeLength;
    fault_->setText(Q(typed.Fault));
    // ReadTypedCode has words for an empty code too, but the title already asks for one, so the
    // label stays hidden.
    fault_->setVisible(!typing && !code_->text().isEmpty());
}

// Leaves state_ alone: Keep closes the sheet right after telling where the record went, and that
// message has to stay readable.
void TPaperEntryDialog::CloseSheet()
{
    open_.reset();
    unkept_.reset();
    title_->setText(QStringLiteral("Рамзи варақаро ворид кунед."));
    sheet_->clear();
    sheet_->hide();
    mark_->clear();
    // takeAt only takes the item out of the layout, so both the widget and the item are deleted
    // here. The rest move up, so index 0 serves until nothing is left.
    while (QLayoutItem* item = answerGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    check_->setEnabled(false);
    keep_->setEnabled(false);
}

void TPaperEntryDialog::OpenSheet(const TWorksheetCode& code)
{
    CloseSheet();
    const common::TExercise& exercise = *common::FindExercise(code.Program);
    TWorksheetVariant variant{code, MomentOf(code), {}};
    // Replayed without answers, the moment still gives Expected: the name of each box with its
    // right answer.
    variant.Replayed = Replay(variant.Moment);
    std::vector<std::size_t> order;
    try {
        const TSheetWindow window = SheetWindow(variant);
        // Small enough to leave room for the answers on a school's screen.
        const QPixmap drawn = window.Form->grab(window.Area);
        // Only ever shrinks: a drawing 960 wide is halved to 480, one 400 wide is shown as it is.
        sheet_->setPixmap(drawn.width() > kSheetWidth
                              ? drawn.scaledToWidth(kSheetWidth, Qt::SmoothTransformation)
                              : drawn);
        order = SheetOrder(window, variant.Replayed);
    } catch (const std::exception& e) {
        Say(QString::fromLocal8Bit(e.what()));
        return;
    }
    // Set only once the sheet is drawn: after an exception the dialog stays as CloseSheet left it,
    // with both buttons off. It also has to precede the change of focus below, since leaving code_
    // can call CodeEdited again, which must find this code already open.
    open_ = code;
    sheet_->show();
    title_->setText(Q(exercise.TajikName) + QStringLiteral(" — ") + Q(CodeText(code)));
    answerGrid_->addWidget(new QLabel(QStringLiteral("Ҷавоби хонанда"), answers_), 0, 1);
    answerGrid_->addWidget(new QLabel(QStringLiteral("Санҷиш"), answers_), 0, 2);
    answerGrid_->addWidget(new QLabel(QStringLiteral("Ҷавоби дуруст"), answers_), 0, 3);
    int row = 1;
    // Trails the box added last, so Tab runs from the code through the answers in the sheet's
    // order to the check button.
    QWidget* before = code_;
    for (std::size_t at : order) {
        const std::string& box = variant.Replayed.Expected[at].first;
        auto* word = new QLabel(Q(common::WordOf(exercise, box)) + u':', answers_);
        auto* edit = new QLineEdit(answers_);
        // The object name is the key to the box: Judge sends it with the typed text, and
        // ShowJudged finds the two labels of the row by the same name after "Verdict:" and
        // "Right:".
        edit->setObjectName(Q(box));
        edit->setAccessibleName(Q(common::WordOf(exercise, box)));
        word->setBuddy(edit);
        auto* verdict = new QLabel(answers_);
        verdict->setObjectName(Q("Verdict:" + box));
        auto* right = new QLabel(answers_);
        right->setObjectName(Q("Right:" + box));
        answerGrid_->addWidget(word, row, 0);
        answerGrid_->addWidget(edit, row, 1);
        answerGrid_->addWidget(verdict, row, 2);
        answerGrid_->addWidget(right, row, 3);
        // A changed answer is judged anew; Enter goes on to the next box.
        connect(edit, &QLineEdit::textEdited, this, [this, verdict, right] {
            verdict->clear();
            right->clear();
            mark_->clear();
            unkept_.reset();
        });
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        setTabOrder(before, edit);
        before = edit;
        ++row;
    }
    setTabOrder(before, check_);
    check_->setEnabled(true);
    keep_->setEnabled(true);
    if (auto* first = answers_->findChild<QLineEdit*>()) first->setFocus();
}

void TPaperEntryDialog::ReadClasses()
{
    // Emptied before class_, whose clearing can call ShowPupils: that must not find pupils of the
    // folder just left.
    classes_.clear();
    class_->clear();
    const fs::path folder = Folder();
    const auto none = [this] {
        classLabel_->hide();
        class_->hide();
        ShowPupils();
    };
    // Done before the reading starts, so the old folder's classes are not on offer meanwhile. If
    // the reading fails, comes late or finds no lists, the class box simply stays hidden and the
    // name is typed by hand.
    none();
    if (folder.empty()) return;
    const QString asked = folder_->currentText();
    reading_ = RunOffThread<TClasses>(
        this, setup_.Deadline,
        [folder] {
            // The work holds its own copy of the folder and nothing of the dialog, which may be
            // closed while this thread still waits.
            return TClasses{common::journal::ReadClassLists(folder),
                            common::journal::ReadRoomClass(folder)};
        },
        {.Done =
             [this, asked](TClasses read) {
                 // The folder chosen since is read by its own reading.
                 if (folder_->currentText() != asked || read.Lists.empty()) return;
                 classes_ = std::move(read.Lists);
                 // Filling the box and choosing the room's class would each call ShowPupils; with
                 // signals blocked it runs once, at the end.
                 const QSignalBlocker quiet(class_);
                 for (const TClassList& list : classes_) class_->addItem(Q(list.Name));
                 // The box is not editable, so a room's class that is on no list changes nothing
                 // and the first class stays chosen.
                 if (read.Room) class_->setCurrentText(Q(*read.Room));
                 classLabel_->show();
                 class_->show();
                 ShowPupils();
             },
         .Failed =
             [this](const QString& reason) {
                 Say(QStringLiteral("Рӯйхати синфҳо хонда нашуд: ") + reason);
             },
         .Late =
             [this] {
                 Say(QStringLiteral("Ҷузвдони натиҷаҳо ҷавоб намедиҳад: рӯйхати синфҳо хонда "
                                    "нашуд. Номи хонандаро ворид кунед."));
             }});
}

void TPaperEntryDialog::ShowPupils()
{
    // Clearing the box also clears its text, so a name typed before the lists arrived is put aside
    // and put back at the end.
    const QString typed = pupil_->currentText();
    // The text changes several times below though the teacher changed nothing; unblocked, that
    // would drop unkept_.
    const QSignalBlocker quiet(pupil_);
    pupil_->clear();
    const int at = class_->currentIndex();
    // The index is -1 while no class is on offer, and the pupil list is then left empty.
    if (at >= 0 && at < int(classes_.size()))
        for (const std::string& pupil : classes_[std::size_t(at)].Pupils) pupil_->addItem(Q(pupil));
    // A combo box selects the first item it is given; -1 undoes that, so no pupil is chosen on the
    // teacher's behalf.
    pupil_->setCurrentIndex(-1);
    pupil_->setEditText(typed);
}

std::optional<TPaperCheck> TPaperEntryDialog::Judge()
{
    if (!open_) return std::nullopt;
    common::TNamedTexts typed;
    // Only boxes inside answers_ are gathered, so the code and the pupil's name do not pass for
    // answers.
    for (QLineEdit* box : answers_->findChildren<QLineEdit*>())
        typed.emplace_back(box->objectName().toStdString(), box->text().toStdString());
    // A name of blanks alone becomes empty here, which Keep refuses.
    const TPaperHand hand{.Pupil = Simple(pupil_->currentText()).toStdString(),
                          .Class = classes_.empty() ? std::string()
                                                    : class_->currentText().toStdString(),
                          .Machine = setup_.Machine.toStdString(),
                          .Login = setup_.Login.toStdString(),
                          .Checked = common::IsoTime(setup_.Now()),
                          .Scale = setup_.Scale};
    return JudgePaper(*open_, typed, hand);
}

void TPaperEntryDialog::ShowJudged(const TPaperCheck& check)
{
    const TReplayed& judged = check.Judged;
    // Verdicts must run parallel to Expected: the same i is used for both.
    for (std::size_t i = 0; i < judged.Expected.size(); ++i) {
        const std::string& box = judged.Expected[i].first;
        const common::TAnswerVerdict verdict = judged.Verdicts[i];
        // A word beside the sign: a verdict never in a colour or sign alone.
        const QString sign = verdict == common::avRight   ? QStringLiteral("✓ ")
                             : verdict == common::avWrong ? QStringLiteral("✗ ")
                                                          : QString();
        if (auto* label = answers_->findChild<QLabel*>(Q("Verdict:" + box)))
            label->setText(sign + Q(VerdictWord(verdict)));
        if (auto* label = answers_->findChild<QLabel*>(Q("Right:" + box)))
            label->setText(Q(judged.Expected[i].second));
    }
    // No mark is shown for a stopped check, and Stopped gives the reason; the verdicts set above
    // stay on screen.
    if (!check.Keepable()) {
        mark_->clear();
        Say(QStringLiteral("Ҷавоб хонда нашуд: ") + Q(judged.Stopped));
        return;
    }
    const common::TExercise& exercise = *common::FindExercise(check.Record.Program);
    mark_->setText(QStringLiteral("Хол: %1 аз %2. Баҳо: %3")
                       .arg(judged.Score)
                       .arg(exercise.MostPoints())
                       .arg(Q(judged.Mark)));
}

void TPaperEntryDialog::Keep()
{
    // Judged anew from the boxes as they stand at this press, whether or not the check button was
    // used before.
    std::optional<TPaperCheck> check = Judge();
    if (!check) return;
    ShowJudged(*check);
    if (!check->Keepable()) return;
    if (check->Record.Pupil.empty()) {
        Say(QStringLiteral("Номи хонандаро ворид кунед."));
        pupil_->setFocus();
        return;
    }
    TCheckRecord record = check->Record;
    // Tried again unchanged: the same record, so a late write makes no second.
    if (unkept_) {
        // Judge has just made a new Id and time, so those of the first try are put back.
        record.Id = unkept_->Id;
        record.Checked = unkept_->Checked;
    }
    // Stored before the write begins, so a failed or late write leaves it for the next press; only
    // Done clears it after a write.
    unkept_ = record;
    const fs::path folder = Folder();
    // When the chosen folder is the local one, Shared stays empty, so one folder is not given as
    // both places.
    common::journal::TResultsPlaces places{
        .Local = setup_.Local,
        .Shared = folder == setup_.Local ? std::nullopt : std::optional<fs::path>(folder),
        .Machine = setup_.Machine.toStdString()};
    keep_->setEnabled(false);
    Say(QStringLiteral("Сабт шуда истодааст…"));
    // The message needs copies: by the time the write ends, the boxes may hold something else.
    const QString pupil = Q(record.Pupil), mark = Q(record.Mark);
    const QString where = Shown(folder);
    const auto deadline = setup_.Deadline;
    const common::journal::TShareAccess access = setup_.Access;
    // Serves both bad ends, and leaves unkept_ and the answers in place for the next press.
    const auto retry = [this] {
        keep_->setText(QStringLiteral("Аз нав кӯшиш кардан"));
        keep_->setEnabled(true);
    };
    writing_ = RunOffThread<TWrittenTo>(
        this, deadline + kLocalGrace,
        [places, record, deadline, access] {
            // The keeper is built and used on the work's thread from copies alone, so the write
            // does not depend on the dialog staying open.
            return common::journal::TRecordKeeper(places, deadline, access).Keep(record);
        },
        {.Done =
             [this, pupil, mark, where](TWrittenTo to) {
                 unkept_.reset();
                 keep_->setText(QStringLiteral("Сабткунӣ"));
                 // The three texts go into a single arg call, so a "%2" inside a pupil's name
                 // stays as typed.
                 Say(to == TWrittenTo::Waiting
                         ? QStringLiteral("Ҷузвдони натиҷаҳо ҷавоб надод: сабти %1 (баҳо %2) дар "
                                          "ин компютер интизор аст ва баъдтар ба %3 гузаронида "
                                          "мешавад.")
                               .arg(pupil, mark, where)
                         : QStringLiteral("Сабт шуд: %1, баҳо %2, дар %3.")
                               .arg(pupil, mark, where));
                 emit Kept(where);
                 // Ready for the next sheet: its code, its pupil, its answers.
                 const QSignalBlocker quiet(pupil_);
                 pupil_->setCurrentIndex(-1);
                 pupil_->setEditText(QString());
                 code_->clear();
                 // Clearing code_ in code sends no textEdited, so the sheet has to be closed by
                 // hand.
                 CloseSheet();
                 code_->setFocus();
             },
         .Failed =
             [this, retry](const QString& reason) {
                 Say(QStringLiteral("Сабт нашуд: ") + reason);
                 retry();
             },
         .Late =
             [this, retry] {
                 // The thread is not stopped by this and may still write the record, which is why
                 // the text says only that it is not kept yet.
                 Say(QStringLiteral("Ҷузвдони натиҷаҳо ҷавоб намедиҳад: сабт ҳоло нигоҳ дошта "
                                    "нашуд. Аз нав кӯшиш кунед."));
                 retry();
             }});
}

} // namespace daftar
