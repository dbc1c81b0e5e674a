// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "formstate.h"
#include "platform.h"

namespace tolbrik {

namespace Ui {
class TForm1;
}

// The units-of-information exercise: three problems written as sentences
// with the variant's numbers in display boxes, four answer boxes, and the
// task, check and continue buttons. The variant lives only in those boxes.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Tolbrik");

public slots:
    void Button1Click(); // task: a new variant
    void Button2Click(); // check: colours, mark, judged state
    void Button3Click(); // continue: back to answering, same variant

private:
    // After the task button; after the check button, before and after the
    // check itself (an error leaves no mark); after the continue button.
    enum TState { stVariant, stJudged, stMarked, stAnswering };
    std::array<common::TFormState, 4> states_;

    std::unique_ptr<Ui::TForm1> ui;
    common::TPlatform& platform_;
};

} // namespace tolbrik
