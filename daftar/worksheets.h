// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "exerciseform.h"
#include "platform.h"
#include "worksheetset.h"

namespace daftar {

// A variant's window as a worksheet draws it: at the code's moment, a fresh
// variant on show, the buttons and the captions of the date and time (not
// the day of the test) hidden, in the print style (printstyle.h); Area is
// the part that shows the exercise.
struct TSheetWindow {
    std::unique_ptr<common::TPlatform> Platform;
    std::unique_ptr<common::TExerciseForm> Form;
    QRect Area;
};
TSheetWindow SheetWindow(const TWorksheetVariant& variant);

// The places of the answer boxes (indices of replayed.Expected) in the
// order a teacher reads them on the sheet: line by line from the top, each
// line from the left, which may not be the order the check counts them in.
std::vector<std::size_t> SheetOrder(const TSheetWindow& window, const TReplayed& replayed);

// Writes the variants, all of one program, as a printable A4 PDF: each
// variant as its program's window draws it at the code's moment (buttons,
// date and time left out, the answer boxes empty), under its code and a line
// for the pupil's name and class, as many to a page as stay legible; then
// the answer key on pages of its own, a row of right answers per code.
// Raises std::runtime_error when the file cannot be written. Needs the
// application object.
void WriteWorksheets(const std::vector<TWorksheetVariant>& variants, const QString& path);

} // namespace daftar
