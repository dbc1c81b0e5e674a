// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

class QUrl;
class QWidget;

namespace daftar {

// The guide's text: its links to its own parts go there, a web address
// opens in the browser, the other documents are not carried.
class TGuideText final : public QTextEdit {
    Q_OBJECT

public:
    explicit TGuideText(QWidget* parent = nullptr);

    void Follow(const QUrl& link);
    // Its pictures, from the resource (a text view alone reads files only).
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The teacher's guide, which the journal carries in itself, in a window of
// its own beside the journal; shown again, the same window comes forward.
QWidget* ShowGuide(QWidget* parent);

} // namespace daftar
