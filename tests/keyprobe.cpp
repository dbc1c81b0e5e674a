// SPDX-License-Identifier: GPL-3.0-or-later
// A program's window on a real window system, one answer box given the
// keyboard: after each key that types (pressed and released), prints what
// landed in the box and what the layout gave the key, as
// "typed:<text>\tgave:<text>", and empties the box again.
// tools/layoutkeys.sh sends the keys under the layouts it tries.
//
//   keyprobe PROGRAM BOX [SEPARATOR]   prints "ready" once the box has the keyboard
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <memory>

#include "controls.h"
#include "fakeplatform.h"
#include "windows.h"

namespace {

void Say(const QString& line)
{
    const QByteArray bytes = (line + '\n').toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

class TReport final : public QObject {
public:
    explicit TReport(QLineEdit* box) : box_(box) {}

protected:
    // Installed last, so it sees each key before the box's own filters (and
    // then again what they pass on, which it leaves).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_) return false;
        if (event->type() == QEvent::KeyPress && gave_.isNull()) {
            // A key that types: what the layout gave it, and whether from the keypad.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->text().isEmpty()) return false;
            gave_ = key->text();
            if (key->modifiers() & Qt::KeypadModifier) gave_ += " (keypad)";
        } else if (event->type() == QEvent::KeyRelease && !gave_.isNull()
                   && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            // At its release the box has had the press.
            Say("typed:" + box_->text() + "\tgave:" + gave_);
            gave_ = QString();
            box_->clear();
        }
        return false;
    }

private:
    QLineEdit* box_;
    QString gave_;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt takes its own options (-platform) out of the arguments.
    QApplication app(argc, argv);
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 3) {
        std::fputs("usage: keyprobe PROGRAM BOX [SEPARATOR]\n", stderr);
        return 2;
    }
    const char separator = args.size() > 3 ? args[3].toLatin1().at(0) : '.';
    testing::TFakePlatform platform(separator);
    const testing::TWindowDescription& w = testing::Window(args[1]);
    const std::unique_ptr<QWidget> form = w.Make(platform);
    if (!w.OpensWithVariant) testing::Get<QAbstractButton>(form.get(), w.Task)->click();
    auto* box = testing::Get<QLineEdit>(form.get(), args[2]);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        std::fputs("the window never became active\n", stderr);
        return 1;
    }
    box->setFocus();
    TReport report(box);
    box->installEventFilter(&report);
    Say("ready");
    return QApplication::exec();
}
