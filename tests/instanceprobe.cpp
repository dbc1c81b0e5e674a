// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the suite started as a pupil starts one, through the
// program's entry, with a window of its own: tst_oneinstance starts it more
// than once and reads what it prints. "shown" once its window is on the
// screen (then minimised, as a pupil leaves it in the task bar), "front"
// each time a later start brings it back.
#include <QEvent>
#include <QTimer>
#include <array>
#include <cstdio>

#include "app.h"

namespace {

void Print(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

class TProbeWindow final : public QWidget {
public:
    static inline const QString ProgramName = QStringLiteral("Probe");
    static constexpr std::array<const char*, 1> Faces{common::face::SansRegular};

    explicit TProbeWindow(common::TPlatform&)
    {
        resize(200, 100);
        QTimer::singleShot(0, this, [this] {
            showMinimized();
            Print("shown");
        });
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            if (isMinimized())
                minimised_ = true;
            else if (minimised_)
                Print("front");
        }
        QWidget::changeEvent(event);
    }

private:
    bool minimised_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    return common::RunProgram<TProbeWindow>(argc, argv);
}
