// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupilnamedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

namespace common {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

const QString kTypeName = QStringLiteral("Ному насаби худро нависед:");
const QString kFindName = QStringLiteral("Номи худро ёбед:");
// Said with the box: how the list is worked without seeing it.
const QString kFindHow =
    QStringLiteral("Якчанд ҳарфи номро нависед, бо тирчаҳои боло ва поён интихоб кунед");
const QString kWaits = QStringLiteral(" — кори нотамом");
const QString kClassWord = QStringLiteral("Синф: ");

} // namespace

TPupilNameDialog::TPupilNameDialog(TPupilChoices choices, QWidget* parent)
    : QDialog(parent), choices_(std::move(choices)), prompt_(new QLabel(this)),
      box_(new QLineEdit(this)), listLabel_(new QLabel(this)), list_(new QListWidget(this)),
      ok_(nullptr)
{
    setWindowTitle(QStringLiteral("Номи хонанда")); // the pupil's name
    QFont font = this->font();
    font.setPixelSize(19);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const bool lists = !choices_.Classes.empty();
    if (lists && !choices_.RoomClass.isEmpty()) {
        auto* room = new QLabel(kClassWord + choices_.RoomClass, this);
        layout->addWidget(room);
    } else if (lists) {
        auto* label = new QLabel(QStringLiteral("Синфи худро интихоб кунед:"), this);
        classBox_ = new QComboBox(this);
        for (const journal::TClassList& list : choices_.Classes)
            classBox_->addItem(FromUtf8(list.Name));
        classBox_->setCurrentIndex(-1);
        classBox_->setAccessibleName(label->text());
        label->setBuddy(classBox_);
        layout->addWidget(label);
        layout->addWidget(classBox_);
        classBox_->installEventFilter(this);
        connect(classBox_, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
    }
    prompt_->setText(lists ? kFindName : kTypeName);
    prompt_->setBuddy(box_);
    box_->setMaxLength(kMaxPupilName);
    box_->setAccessibleName(prompt_->text());
    box_->setMinimumWidth(24 * QFontMetrics(font).averageCharWidth());
    box_->installEventFilter(this);
    layout->addWidget(prompt_);
    layout->addWidget(box_);
    listLabel_->setText(lists ? QStringLiteral("Номҳои синф:")
                              : QStringLiteral("Кори нотамоми ин хонандагон интизор аст:"));
    listLabel_->setBuddy(list_);
    list_->setAccessibleName(listLabel_->text().chopped(1));
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->setMinimumHeight(6 * QFontMetrics(font).height());
    // Every name whole, the longest with the word that its work waits.
    int widest = 0;
    for (const journal::TClassList& list : choices_.Classes)
        for (const std::string& pupil : list.Pupils)
            widest =
                std::max(widest, QFontMetrics(font).horizontalAdvance(FromUtf8(pupil) + kWaits));
    for (const TPupil& pupil : choices_.Waiting)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(pupil.Name));
    list_->setMinimumWidth(widest + 4 * QFontMetrics(font).averageCharWidth());
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(listLabel_);
    layout->addWidget(list_);
    if (lists) {
        notListed_ = new QCheckBox(QStringLiteral("Номи ман дар рӯйхат нест"), this);
        layout->addWidget(notListed_);
        connect(notListed_, &QCheckBox::toggled, this, [this](bool typing) {
            prompt_->setText(typing ? kTypeName : kFindName);
            box_->setAccessibleName(prompt_->text());
            Refill();
            // Where the pupil types next, said with its new question.
            box_->setFocus();
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("Хуб"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Бекоркунӣ"));
    ok_->setDefault(true);
    layout->addWidget(buttons);
    // The class box was made after the name's: the keyboard goes down the window.
    if (classBox_) setTabOrder(classBox_, box_);
    if (notListed_) setTabOrder(box_, notListed_);
    connect(box_, &QLineEdit::textChanged, this, [this] { Refill(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { Chosen(); });
    connect(list_, &QListWidget::itemActivated, this, [this] {
        if (!Pupil().Name.isEmpty()) accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!Pupil().Name.isEmpty()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Refill();
    (classBox_ ? static_cast<QWidget*>(classBox_) : box_)->setFocus();
}

QString TPupilNameDialog::Name() const
{
    // "  a   b " gives "a b", and blanks alone give an empty name.
    return box_->text().simplified();
}

bool TPupilNameDialog::Typing() const
{
    return choices_.Classes.empty() || (notListed_ && notListed_->isChecked());
}

QString TPupilNameDialog::ClassShown() const
{
    if (!choices_.RoomClass.isEmpty()) return choices_.RoomClass;
    return classBox_ ? classBox_->currentText() : QString();
}

TPupil TPupilNameDialog::Pupil() const
{
    const QListWidgetItem* item = list_->currentItem();
    // Without lists, a name picked among the waiting is taken as it was given.
    if (item && !list_->isHidden()) {
        if (choices_.Classes.empty())
            return {.Name = item->data(Qt::UserRole).toString(),
                    .Class = item->data(Qt::UserRole + 1).toString()};
        if (!Typing()) return {.Name = item->data(Qt::UserRole).toString(), .Class = ClassShown()};
    }
    if (!Typing()) return {};
    return {.Name = Name(), .Class = ClassShown()};
}

void TPupilNameDialog::Refill()
{
    const QString typed = Name();
    const bool lists = !choices_.Classes.empty();
    list_->clear();
    const auto add = [&](const QString& name, const QString& pupilClass, const QString& shown) {
        if (!typed.isEmpty() && !name.contains(typed, Qt::CaseInsensitive)) return;
        auto* item = new QListWidgetItem(shown, list_);
        item->setData(Qt::UserRole, name);
        item->setData(Qt::UserRole + 1, pupilClass);
    };
    if (!lists) {
        // The list's caption says their work waits; a class kept from lists
        // of before tells two of one name apart.
        for (const TPupil& pupil : choices_.Waiting)
            add(pupil.Name, pupil.Class,
                pupil.Class.isEmpty() ? pupil.Name
                                      : QStringLiteral("%1 (%2)").arg(pupil.Name, pupil.Class));
    } else if (!Typing()) {
        const QString shown = ClassShown();
        const auto list = std::ranges::find_if(
            choices_.Classes, [&](const auto& c) { return FromUtf8(c.Name) == shown; });
        if (list != choices_.Classes.end())
            for (const std::string& pupil : list->Pupils) {
                const QString name = FromUtf8(pupil);
                const bool waits = std::ranges::any_of(choices_.Waiting, [&](const TPupil& w) {
                    return w.Name == name && (w.Class.isEmpty() || w.Class == shown);
                });
                add(name, shown, waits ? name + kWaits : name);
            }
    }
    // The first name found is chosen once the pupil has typed: Enter on an
    // untouched list would give a name the pupil never looked at. Without
    // lists a typed name is taken unless the pupil moves to one of the waiting.
    if (lists && !typed.isEmpty() && list_->count() > 0) list_->setCurrentRow(0);
    const bool shownList = lists ? !Typing() : !choices_.Waiting.empty();
    list_->setHidden(!shownList);
    listLabel_->setHidden(!shownList);
    Chosen();
}

void TPupilNameDialog::Chosen()
{
    // Said with the box: the name Up and Down came to, and the class it is
    // found in, which a pupil who cannot see the window needs to hear.
    const QListWidgetItem* item = list_->currentItem();
    QStringList said;
    if (item && !list_->isHidden()) said << item->text();
    if (!ClassShown().isEmpty()) said << kClassWord + ClassShown();
    if (!choices_.Classes.empty() && !Typing()) said << kFindHow;
    box_->setAccessibleDescription(said.join(QStringLiteral(". ")));
    ok_->setEnabled(!Pupil().Name.isEmpty());
}

bool TPupilNameDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the class picked goes on to the name, never takes one.
    if (watched == classBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            box_->setFocus();
            return true;
        }
    }
    // Up and Down in the box move through the names found, the focus staying
    // where the pupil types.
    if (watched == box_ && event->type() == QEvent::KeyPress && !list_->isHidden()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && list_->count() > 0) {
            const int row = list_->currentRow();
            const int next =
                key == Qt::Key_Down ? std::min(row + 1, list_->count() - 1) : std::max(row - 1, 0);
            list_->setCurrentRow(row < 0 ? 0 : next);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<TPupil> AskPupil(const TPupilChoices& choices)
{
    TPupilNameDialog dialog(choices);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const TPupil pupil = dialog.Pupil();
    if (pupil.Name.isEmpty()) return std::nullopt;
    return pupil;
}

} // namespace common
