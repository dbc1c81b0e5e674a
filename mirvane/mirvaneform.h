// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "formstate.h"
#include "platform.h"

namespace mirvane {

namespace Ui {
class TForm1;
}

// The physics test: a variant of three problems written into the labels,
// three answer boxes, and the task, check and continue buttons.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Mirvane");

public slots:
    void BitBtn1Click(); // task: a new variant
    void BitBtn2Click(); // check: colours, mark, judged state
    void BitBtn3Click(); // continue: back to answering, same variant

private:
    void FormCreate();

    // After the task button, the check button and the continue button.
    enum TState { stVariant, stJudged, stAnswering };
    std::array<common::TFormState, 3> states_;

    std::unique_ptr<Ui::TForm1> ui;
    common::TPlatform& platform_;
};

} // namespace mirvane
