// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "sendrowgenerator.h"
#include "platform.h"

class QLabel;

namespace sendrow {

namespace Ui {
class TForm1;
}

// The derivative exercise: a polynomial built from separately placed labels,
// the answer row of ten boxes laid out like its derivative, a verdict letter
// under each box and the mark.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(common::TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    static inline const QString ProgramName = QStringLiteral("Sendrow");

public slots:
    void Button1Click(); // a new example
    void Button2Click(); // the result

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowExample(const TPolynomialExample& example);
    QLabel* VerdictLabel(int box) const;

    struct TRightAnchor {
        QWidget* Control;
        int Margin; // from the right edge of the form
    };

    std::unique_ptr<Ui::TForm1> ui;
    common::TPlatform& platform_;
    std::optional<TPolynomialExample> example_;
    QList<TRightAnchor> rightAnchored_;
};

} // namespace sendrow
