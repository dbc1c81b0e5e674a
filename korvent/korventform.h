// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "formstate.h"
#include "platform.h"

class QLabel;
class QLineEdit;

namespace korvent {

namespace Ui {
class TForm1;
}

// The equations test: eight equations in two columns, one row per
// operation, each with its answer box; the task and check buttons, and the
// mark of the last check.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Korvent");

public slots:
    void BitBtn1Click(); // task: a new variant
    void BitBtn2Click(); // check: colours the boxes, then the mark

private:
    // Per slot, index k - 1 for slot k.
    struct TSlotControls {
        QLabel* Equation;
        QLabel* A; // hidden: a
        QLabel* B; // hidden: b, or c in slot 8
        QLineEdit* Answer;
    };
    std::array<TSlotControls, 8> Slots() const;

    // After the task button; during a check, and after one that ran to the end.
    enum TState { stVariant, stChecking, stMarked };
    std::array<common::TFormState, 3> states_;

    std::unique_ptr<Ui::TForm1> ui;
    common::TPlatform& platform_;
};

} // namespace korvent
