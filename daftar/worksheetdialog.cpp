// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <exception>
#include <optional>

#include "exercisewindows.h"
#include "journalrow.h"
#include "localesettings.h"
#include "portable.h"
#include "worksheets.h"

namespace daftar {

namespace {

const QString kTitle = QStringLiteral("Варақаҳои супориш");

struct TOrder {
    std::string Program;
    int Count = 0;
    QString Path;
};

// The dialog's answer, or nothing when it was cancelled.
std::optional<TOrder> AskOrder(QWidget* parent, const QString& program)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(kTitle);
    auto* programs = new QComboBox(&dialog);
    programs->setObjectName(QStringLiteral("Program"));
    for (const common::TExerciseWindow& w : common::ExerciseWindows()) {
        const QString name = QString::fromStdString(std::string(w.Exercise->Name));
        if (!HasWorksheetCode(w.Exercise->Name)) continue;
        programs->addItem(QString::fromStdString(std::string(w.Exercise->TajikName)), name);
        if (name == program) programs->setCurrentIndex(programs->count() - 1);
    }
    auto* count = new QSpinBox(&dialog);
    count->setObjectName(QStringLiteral("Count"));
    count->setRange(1, 200);
    count->setValue(30); // a class
    const QString name =
        QStringLiteral("varaqaho-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate));
    auto* path = new QLineEdit(common::OfferedSavePath(name, QDir::home().filePath(name)), &dialog);
    path->setObjectName(QStringLiteral("Path"));
    auto* choose = new QPushButton(QStringLiteral("Сабткунӣ ҳамчун..."), &dialog);
    QObject::connect(choose, &QPushButton::clicked, &dialog, [&] {
        const QString chosen = QFileDialog::getSaveFileName(&dialog, kTitle, path->text(),
                                                            QStringLiteral("PDF (*.pdf)"));
        if (!chosen.isEmpty()) path->setText(chosen);
    });
    auto* where = new QHBoxLayout;
    where->addWidget(path, 1);
    where->addWidget(choose);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Qt's Tajik texts have no word for it.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Бекоркунӣ"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Барнома:"), programs);
    form->addRow(QStringLiteral("Шумораи вариантҳо:"), count);
    form->addRow(QStringLiteral("PDF:"), where);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted || path->text().isEmpty()) return std::nullopt;
    return TOrder{programs->currentData().toString().toStdString(), count->value(), path->text()};
}

} // namespace

void OfferWorksheets(QWidget* parent, const QString& program)
{
    const auto order = AskOrder(parent, program);
    if (!order) return;
    const char separator = common::TLocaleSettings::System().DecimalSeparator == ',' ? ',' : '.';
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        WriteWorksheets(WorksheetVariants(order->Program, order->Count,
                                          SeedAt(QDateTime::currentMSecsSinceEpoch()), separator),
                        order->Path);
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(parent, kTitle,
                             QStringLiteral("Сабт кардани PDF имкон надорад.\n")
                                 + QString::fromLocal8Bit(e.what()));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(order->Path));
}

} // namespace daftar
