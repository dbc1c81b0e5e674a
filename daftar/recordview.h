// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "journalreader.h"

namespace daftar {

// One check opened: the variant as the pupil saw it, rebuilt by the
// program's logic beside the recorded texts, the pupil's answers and the
// right ones, the recorded verdicts and those of the check run again; every
// difference marked.
class TRecordView final : public QDialog {
    Q_OBJECT

public:
    explicit TRecordView(const common::journal::TLoadedRecord& loaded, QWidget* parent = nullptr);
};

} // namespace daftar
