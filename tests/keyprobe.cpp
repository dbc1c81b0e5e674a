// SPDX-License-Identifier: GPL-3.0-or-later
// A program's window on a real window system, one answer box given the
// keyboard: after each key a keyboard sends (pressed and released), prints
// what landed in the box as "typed:<text>" and empties the box again.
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

bool IsModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_NumLock:
    case Qt::Key_CapsLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

class TReport final : public QObject {
public:
    explicit TReport(QLineEdit* box) : box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each key's release, after the box has had its press.
        if (watched == box_ && event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && !IsModifier(key->key())) {
                Say("typed:" + box_->text());
                box_->clear();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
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
