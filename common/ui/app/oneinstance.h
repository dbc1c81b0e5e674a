// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace common {

// The name a program's running window is found by: one per program, user
// and, for a suite run from a USB stick, the folder of its portable.ini
// (empty otherwise), so the suite on a stick beside the installed one opens
// its own.
QString InstanceName(const QString& program, const QString& user, const QString& portableFolder);

// One window of a program a user: two would share one save file, and the
// last keystroke of either would win. Made at the start, it finds whether a
// window of the name runs already and then tells it of this start; else
// this start is the first, and hears of the later ones. Waits no longer
// than a short deadline, and a name left behind by a crash does not count.
// Linux and the like: a local socket in the user's runtime folder (the
// temporary folder where there is none); Windows: a named event of the
// session, which goes with the last process that holds it.
class TOneInstance final : public QObject {
public:
    explicit TOneInstance(const QString& name);
    ~TOneInstance() override;

    // Another start runs and has been told: this one ends.
    bool Running() const { return running_; }
    // What a later start does here; nothing until it is given.
    void OnLaterStart(std::function<void()> started) { started_ = std::move(started); }

private:
    void LaterStart();

    struct TListener;
    std::unique_ptr<TListener> listener_;
    bool running_ = false;
    std::function<void()> started_;
};

// The window brought to the front where the pupil sees it: out of the task
// bar if minimised, raised and given the keyboard; a dialog it has open
// (the pupil's name) comes along, and an application's dialog alone where
// there is no window (null).
void BringToFront(QWidget* window);

} // namespace common
