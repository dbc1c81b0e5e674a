// SPDX-License-Identifier: GPL-3.0-or-later
// A program's window started as the program starts it, on a fixed clock, then
// pressed button by button: the time from a click to the end of the repaint
// it causes, and the CPU time it takes; under callgrind, its instructions.
//
//   press_<program> [rounds]   one line per button: presses, then wall and
//                              CPU time in microseconds, median and p95
//   press_<program> --count    for callgrind: dumps the count of the start-up,
//                              then of each press of two rounds
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include <valgrind/callgrind.h>

#include "app.h"
#include "fakeplatform.h"
#include BENCH_FORM_HEADER

namespace {

// CPU time of this thread, in microseconds: unlike wall time, it leaves out
// the spells another process holds the core.
double CpuMicros()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// Notes that some widget of the window has painted.
class TPaintWatch final : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) Painted = true;
        return false;
    }
};

// Runs the event loop until the window has painted what is pending.
void UntilPainted(TPaintWatch& watch)
{
    watch.Painted = false;
    while (!watch.Painted) QApplication::processEvents();
}

// A digit in every empty box the pupil can type into, so a check judges.
void Answer(QWidget& form)
{
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->text().isEmpty())
            box->setText(QStringLiteral("1"));
}

QList<QAbstractButton*> Buttons(QWidget& form)
{
    QList<QAbstractButton*> buttons = form.findChildren<QAbstractButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](auto* a, auto* b) { return a->objectName() < b->objectName(); });
    return buttons;
}

void Press(QAbstractButton* button, TPaintWatch& watch)
{
    QTest::mouseClick(button, Qt::LeftButton);
    UntilPainted(watch);
}

struct TPresses {
    std::vector<double> Wall, Cpu;
};

template <typename T> T Quantile(std::vector<T> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char** argv)
{
    using TForm = BENCH_PROGRAM::TForm1;
    const bool count = argc > 1 && qstrcmp(argv[1], "--count") == 0;
    const int rounds = !count && argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    common::InitApplication(TForm::Faces);
    testing::TFakePlatform platform;
    platform.UseSystemRand = false;
    TPaintWatch watch;
    app.installEventFilter(&watch);
    // Built and shown as the program does: zoomed where the screen is too small.
    common::SetDesignZoom(common::kFitScreen);
    TForm form(platform);
    const auto reach = common::ShowOnScreen(&form);
    UntilPainted(watch);
    const QList<QAbstractButton*> buttons = Buttons(form);

    if (count) {
        CALLGRIND_DUMP_STATS_AT("start-up");
        for (int r = 1; r <= 2; ++r)
            for (QAbstractButton* b : buttons) {
                if (!b->isVisible() || !b->isEnabled()) continue;
                Answer(form);
                CALLGRIND_ZERO_STATS;
                Press(b, watch);
                CALLGRIND_DUMP_STATS_AT(
                    qPrintable(QStringLiteral("round %1 %2").arg(r).arg(b->objectName())));
            }
        return 0;
    }

    // Each round presses, in the order of their names, every button shown.
    std::map<QString, TPresses> presses;
    for (int r = 0; r < rounds; ++r) {
        for (QAbstractButton* b : buttons) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            Answer(form);
            const double cpu0 = CpuMicros();
            const auto t0 = std::chrono::steady_clock::now();
            Press(b, watch);
            const auto t1 = std::chrono::steady_clock::now();
            TPresses& p = presses[b->objectName()];
            p.Cpu.push_back(CpuMicros() - cpu0);
            p.Wall.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    for (const auto& [name, p] : presses)
        std::printf("%s %zu %.0f %.0f %.0f %.0f\n", qPrintable(name), p.Wall.size(),
                    Quantile(p.Wall, 0.5), Quantile(p.Wall, 0.95), Quantile(p.Cpu, 0.5),
                    Quantile(p.Cpu, 0.95));
    return platform.Errors.isEmpty() ? 0 : 1;
}
