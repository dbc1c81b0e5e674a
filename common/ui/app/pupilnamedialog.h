// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

namespace common {

// The most characters a pupil's name takes: a given name, a father's name
// and a family name, with room to spare.
constexpr int kMaxPupilName = 60;

// Asks the pupil's name before the window opens: a labelled box and the OK
// button, pressed with Enter once a name is typed; Escape or closing
// cancels.
class TPupilNameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TPupilNameDialog(QWidget* parent = nullptr);

    // The typed name, its blanks trimmed and runs of them made one; empty
    // until a name is typed.
    QString Name() const;

private:
    QLineEdit* box_;
    QPushButton* ok_;
};

// The pupil's name, or none where the pupil cancelled.
std::optional<QString> AskPupilName();

} // namespace common
