// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "exerciseform.h"
#include "korventexercise.h"
#include "korventfaces.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvent {

namespace Ui {
class TForm1;
}

// The equations test: eight equations in two columns, one row per
// operation, each with its answer box; the task and check buttons, and the
// mark of the last check.
class TForm1 : public common::TExerciseForm {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Korvent");
    // The title of its message boxes.
    static inline const QString Title = common::TajikName(Exercise());
    // The bundled faces the window draws with.
    static constexpr auto Faces = kFaces;

private:
    // One equation's controls.
    struct TSlot {
        QLabel* Equation;
        QLabel* A; // hidden: a
        QLabel* B; // hidden: b, or c in slot 8
        QLineEdit* Answer;
    };
    // Each designed control the code uses, named once for its job.
    struct TControls {
        QPushButton *Task, *Check;
        std::array<TSlot, 8> Slots;       // index k - 1 for slot k
        std::vector<QLabel*> AnswerWords; // "Ҷавоб:" before each box
        QLabel* Title;
        QLabel *Date, *Time;
        QLabel *MarkCaption, *Mark;
    };
    static TControls NameControls(Ui::TForm1& ui);

    // Each answer box's accessible name, from its equation's as it stands.
    void NameAnswers();
    void FinishDesign() override;
    void ShowVariant(const common::TVariantMoment& moment, common::TRandSource& draws) override;
    std::optional<common::TCheckResult> RunCheck(common::TCheckListener& listener) override;

    std::unique_ptr<Ui::TForm1> ui;
    TControls controls_;
};

// The window, as the table of every exercise window makes it.
std::unique_ptr<common::TExerciseForm> MakeWindow(common::TPlatform& platform);

} // namespace korvent
