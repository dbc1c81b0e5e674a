// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "faces.h"
#include "platform.h"
#include "sendrowgenerator.h"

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
    // The bundled faces the window draws with.
    static constexpr std::array<const char*, 5> Faces{
        common::face::SansRegular, common::face::SansBold, common::face::SerifRegular,
        common::face::SerifBold, common::face::SerifBoldItalic};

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
