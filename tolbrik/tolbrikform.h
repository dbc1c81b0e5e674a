// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "captionplace.h"
#include "exerciseform.h"
#include "tolbrikexercise.h"
#include "tolbrikfaces.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolbrik {

namespace Ui {
class TForm1;
}

// The units-of-information exercise: three problems written as sentences
// with the variant's numbers in display boxes, four answer boxes, and the
// task, check and continue buttons. The variant lives only in those boxes.
class TForm1 : public common::TExerciseForm {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Tolbrik");
    // The title of its message boxes.
    static inline const QString Title = common::TajikName(Exercise());
    // The bundled faces the window draws with.
    static constexpr auto Faces = kFaces;

private:
    // Each designed control the code uses, named once for its job.
    struct TControls {
        QPushButton *Task, *Check, *Continue;
        struct {
            QLineEdit *Bits, *Megabytes, *Kilobytes, *TotalMegabytes;
        } Answer; // in reading order
        struct {
            QLineEdit *TextChars, *Kilobytes, *Gigabytes, *Megabytes;
        } Shown;                        // the variant's numbers, in reading order
        std::vector<QLabel*> Sentences; // the problems' words around the boxes
        // The column of "Ҷавоб:" captions, each with the words before it.
        std::array<common::TColumnRow, 3> AnswerColumn;
        QLabel *HeadingFirst, *HeadingSecond;
        QLabel *Date, *Time;
        QLabel *MarkCaption, *Mark;
    };
    static TControls NameControls(Ui::TForm1& ui);

    void FinishDesign() override;
    void ShowVariant(const common::TVariantMoment& moment, common::TRandSource& draws) override;
    std::optional<common::TCheckResult> RunCheck(common::TCheckListener& listener) override;
    QString BoxWords(const QLineEdit* box) const override;
    // Where the time stands, clear of the heading.
    void PlaceTime();

    std::unique_ptr<Ui::TForm1> ui;
    TControls controls_;
};

// The window, as the table of every exercise window makes it.
std::unique_ptr<common::TExerciseForm> MakeWindow(common::TPlatform& platform);

} // namespace tolbrik
