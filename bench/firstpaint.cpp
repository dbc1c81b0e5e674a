// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every start-up harness: ends the event loop once the first
// top-level window has painted, so a run times start-up and nothing else.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

class TQuitAfterFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            const auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow()) {
                done_ = true;
                // Queued, so the children paint and the window is flushed
                // before the loop ends; a direct quit before exec() is ignored.
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                          Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

// Runs when the application object is made, before the window exists.
void WatchFirstPaint()
{
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new TQuitAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)
