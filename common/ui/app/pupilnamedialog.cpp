// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupilnamedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

// Asks for a name in a modal window and hands it back tidied. Each change of the text sets the OK
// button's state through Name(), so blanks alone leave it disabled. AskPupilName runs the dialog
// and reads the name from it after exec returns, while the dialog still exists.
TPupilNameDialog::TPupilNameDialog(QWidget* parent)
    : QDialog(parent), box_(new QLineEdit(this)), ok_(nullptr)
{
    setWindowTitle(QStringLiteral("Номи хонанда")); // the pupil's name
    QFont font = this->font();
    font.setPixelSize(19);
    setFont(font);
    auto* label = new QLabel(QStringLiteral("Ному насаби худро нависед:"), this);
    label->setBuddy(box_);
    box_->setMaxLength(kMaxPupilName);
    box_->setAccessibleName(label->text());
    box_->setMinimumWidth(24 * QFontMetrics(font).averageCharWidth());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("Хуб"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Бекоркунӣ"));
    ok_->setDefault(true);
    // The box starts empty without a textChanged signal, so the first state is set by hand.
    ok_->setEnabled(false);
    connect(box_, &QLineEdit::textChanged, this, [this] { ok_->setEnabled(!Name().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // The window keeps to the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addWidget(box_);
    layout->addWidget(buttons);
    box_->setFocus();
}

QString TPupilNameDialog::Name() const
{
    // "  a   b " gives "a b", and blanks alone give an empty name.
    return box_->text().simplified();
}

std::optional<QString> AskPupilName()
{
    TPupilNameDialog dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.Name().isEmpty()) return std::nullopt;
    return dialog.Name();
}

} // namespace common
