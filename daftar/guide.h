// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace daftar {

// The teacher's guide, which the journal carries in itself, in a window of
// its own beside the journal; shown again, the same window comes forward.
QWidget* ShowGuide(QWidget* parent);

} // namespace daftar
