// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "exerciseform.h"
#include "mirvaneexercise.h"
#include "mirvanefaces.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mirvane {

namespace Ui {
class TForm1;
}

// The physics test: a variant of three problems written into the labels,
// three answer boxes, and the task, check and continue buttons.
class TForm1 : public common::TExerciseForm {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Mirvane");
    // The title of its message boxes.
    static inline const QString Title = common::TajikName(Exercise());
    // The bundled faces the window draws with.
    static constexpr auto Faces = kFaces;

private:
    // Each designed control the code uses, named once for its job.
    struct TControls {
        QPushButton *Task, *Check, *Continue;
        QLineEdit *Density, *Volume, *Speed; // the answers, in reading order
        QLabel *A, *B, *C;                   // the brick's edges
        QLabel* BrickVolume;                 // never shown: the check reads it
        QLabel *Mass, *MassUnit;
        QLabel *DensityUnit, *DensityPower; // "kg/m" and its raised 3, before the first box
        QLabel *Length, *Width, *Height;    // the aquarium and its water
        QLabel *Minutes, *Distance;         // the ride
        QLabel *Date, *Time;
        QLabel *MarkCaption, *Mark;
        // The problems' lines whose numbers vary: words and numbers in
        // reading order, each line from its first word.
        std::vector<std::vector<QWidget*>> Lines;
    };
    static TControls NameControls(Ui::TForm1& ui);

    void ShowVariant(const common::TVariantMoment& moment, common::TRandSource& draws) override;
    std::optional<common::TCheckResult> RunCheck(common::TCheckListener& listener) override;

    std::unique_ptr<Ui::TForm1> ui;
    TControls controls_;
};

// The window, as the table of every exercise window makes it.
std::unique_ptr<common::TExerciseForm> MakeWindow(common::TPlatform& platform);

} // namespace mirvane
