// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "faces.h"
#include "platform.h"
#include "ui_form.h"

namespace tolbrik {

// The units-of-information exercise: three problems written as sentences
// with the variant's numbers in display boxes, four answer boxes, and the
// task, check and continue buttons. The variant lives only in those boxes.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);

    static inline const QString ProgramName = QStringLiteral("Tolbrik");
    // The bundled faces the window draws with.
    static constexpr std::array<const char*, 3> Faces{
        common::face::SansRegular, common::face::SansBold, common::face::SansBoldItalic};

public slots:
    void Button1Click(); // task: a new variant
    void Button2Click(); // check: colours, mark, judged state
    void Button3Click(); // continue: back to answering, same variant

private:
    Ui::TForm1 ui;
    common::TPlatform& platform_;
};

} // namespace tolbrik
