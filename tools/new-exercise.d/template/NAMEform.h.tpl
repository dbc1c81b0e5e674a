// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "exerciseform.h"
#include "@name@exercise.h"
#include "@name@faces.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace @name@ {

namespace Ui {
class TForm1;
}

// The multiplication drill: two products, each with its answer box; the
// task, check and continue buttons, and the mark of the last check.
class TForm1 : public common::TExerciseForm {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("@Name@");
    // The title of its message boxes.
    static inline const QString Title = common::TajikName(Exercise());
    // The bundled faces the window draws with.
    static constexpr auto Faces = kFaces;

private:
    // One product's controls.
    struct TProductControls {
        QLabel* Text;
        QLabel *A, *B; // hidden: the factors
        QLineEdit* Answer;
    };
    // Each designed control the code uses, named once for its job.
    struct TControls {
        QPushButton *Task, *Check, *Continue;
        std::array<TProductControls, 2> Products; // index k - 1 for box k
        QLabel* Title;
        QLabel *Date, *Time;
        QLabel *MarkCaption, *Mark;
    };
    static TControls NameControls(Ui::TForm1& ui);

    void FinishDesign() override;
    void ShowVariant(const common::TVariantMoment& moment, common::TRandSource& draws) override;
    std::optional<common::TCheckResult> RunCheck(common::TCheckListener& listener) override;

    std::unique_ptr<Ui::TForm1> ui;
    TControls controls_;
};

// The window, as the table of every exercise window makes it.
std::unique_ptr<common::TExerciseForm> MakeWindow(common::TPlatform& platform);

} // namespace @name@
