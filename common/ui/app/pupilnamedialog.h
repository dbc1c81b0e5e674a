// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "classlists.h"
#include "platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace common {

// The most characters a pupil's name takes: a given name, a father's name
// and a family name, with room to spare.
constexpr int kMaxPupilName = 60;

// What the question offers: the room's class lists (none: the name is
// typed), the class the room takes ("" where none is chosen: the pupil picks
// the class first), and the pupils whose unfinished work waits in this
// program, so that each finds their own.
struct TPupilChoices {
    std::vector<journal::TClassList> Classes{};
    QString RoomClass{};
    std::vector<TPupil> Waiting{};
};

// Asks who the pupil is before the window opens, at every start.
// Without class lists: a labelled box for the name, and where work waits,
// the list of whose it is, a name picked there taken as it was given.
// With class lists: the class (the room's, or picked in a box), then the
// pupil's name found in the class's list by typing a few letters of it;
// Up and Down move through the names found, and "Номи ман дар рӯйхат нест"
// lets a pupil the list does not have type the name. Enter takes the name
// chosen (OK, once there is one), Escape or closing cancels. A screen
// reader hears each box's question and the name Up and Down come to.
class TPupilNameDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TPupilNameDialog(TPupilChoices choices = {}, QWidget* parent = nullptr);

    // The typed name, its blanks trimmed and runs of them made one; empty
    // until a name is typed.
    QString Name() const;
    // Who the pupil said they are: the name picked in a list or typed, with
    // the class; an empty name until there is one.
    TPupil Pupil() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The class the names come from: the room's or the one picked; "" none.
    QString ClassShown() const;
    bool Typing() const;
    // The names of the class (or whose work waits) that hold what is typed.
    void Refill();
    void Chosen();

    const TPupilChoices choices_;
    QComboBox* classBox_ = nullptr;
    QLabel* prompt_;
    QLineEdit* box_;
    QLabel* listLabel_;
    QListWidget* list_;
    QCheckBox* notListed_ = nullptr;
    QPushButton* ok_;
};

// Who the pupil is, or none where the pupil cancelled.
std::optional<TPupil> AskPupil(const TPupilChoices& choices);

} // namespace common
