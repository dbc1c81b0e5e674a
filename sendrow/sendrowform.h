// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "exerciseform.h"
#include "sendrowexercise.h"
#include "sendrowfaces.h"
#include "sendrowgenerator.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sendrow {

namespace Ui {
class TForm1;
}

// The derivative exercise: a polynomial built from separately placed labels,
// the answer row of ten boxes laid out like its derivative, a verdict letter
// under each box and the mark.
class TForm1 : public common::TExerciseForm {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Sendrow");
    // The title of its message boxes.
    static inline const QString Title = common::TajikName(Exercise());
    // The bundled faces the window draws with.
    static constexpr auto Faces = kFaces;

private:
    // One answer box and the verdict letter under it.
    struct TAnswerBox {
        QLineEdit* Box;
        QLabel* Verdict;
    };
    // Each designed control the code uses, named once for its job.
    struct TControls {
        QPushButton *Task, *Check;
        // The answer row as the derivative reads (kRowOrder).
        std::array<TAnswerBox, kBoxCount> Row;
        // g(v) = c1·v^e1 s1 c2·v^e2 s2 c3·v^e3 s3 c4·v, and the head of the
        // answer row with its three letters.
        QLabel* FunctionHead;
        std::array<QLabel*, 4> Coefficients;
        std::array<QLabel*, 3> Exponents;
        std::array<QLabel*, 3> Signs;
        std::array<QLabel*, 4> Variables;
        QLabel* DerivativeHead;
        std::array<QLabel*, 3> DerivativeVariables;
        QLabel* Notice; // what to press first
        QLabel* Mark;
    };
    static TControls NameControls(Ui::TForm1& ui);

    void FinishDesign() override;
    void ShowVariant(const common::TVariantMoment& moment, common::TRandSource& draws) override;
    QString NewTaskWords() const override;
    QString RestoredWords() const override;
    std::optional<common::TCheckResult> RunCheck(common::TCheckListener& listener) override;
    // A letter under the box, and the box saying it.
    void ShowBoxVerdict(QLineEdit* box, common::TAnswerVerdict verdict) override;
    void ShowExample(const TPolynomialExample& example);

    std::unique_ptr<Ui::TForm1> ui;
    TControls controls_;
    std::optional<TPolynomialExample> example_;
};

// The window, as the table of every exercise window makes it.
std::unique_ptr<common::TExerciseForm> MakeWindow(common::TPlatform& platform);

} // namespace sendrow
