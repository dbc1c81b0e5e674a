// SPDX-License-Identifier: GPL-3.0-or-later
#include "oneinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#include <string>
#include <windows.h>
#else
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#endif

namespace common {

QString InstanceName(const QString& program, const QString& user, const QString& portableFolder)
{
    // Hashed: a folder's path may be longer than a socket's name may be,
    // and hold characters a Windows object's may not.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& part : {program, user, portableFolder}) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    return QStringLiteral("tj.maktab.%1.%2")
        .arg(program.toLower(), QString::fromLatin1(hash.result().toHex().left(24)));
}

#ifdef Q_OS_WIN

struct TOneInstance::TListener {
    HANDLE Event;
    QWinEventNotifier Notifier;

    explicit TListener(HANDLE event) : Event(event), Notifier(event) {}
    ~TListener()
    {
        Notifier.setEnabled(false);
        CloseHandle(Event);
    }
};

TOneInstance::TOneInstance(const QString& name)
{
    // The session's, so another login has its own; an auto-reset event,
    // so each later start signals once.
    const std::wstring object = (QStringLiteral("Local\\") + name).toStdWString();
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, object.c_str());
    if (!event) return;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // This start has the foreground, which Windows gives on only to a
        // process it allows.
        AllowSetForegroundWindow(ASFW_ANY);
        SetEvent(event);
        CloseHandle(event);
        running_ = true;
        return;
    }
    listener_ = std::make_unique<TListener>(event);
    connect(&listener_->Notifier, &QWinEventNotifier::activated, this, [this] { LaterStart(); });
}

#else

namespace {

// Long enough for a busy machine to answer, too short for the pupil to wait.
constexpr int kDeadlineMs = 500;

} // namespace

struct TOneInstance::TListener {
    QLocalServer Server;
};

TOneInstance::TOneInstance(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString path = QDir(runtime.isEmpty() ? QDir::tempPath() : runtime).filePath(name);
    // Two starts at once take turns, so one of them listens and the other
    // finds it. A lock left by a crash is stale at once (its process is
    // gone); one not had in time is gone without.
    QLockFile turn(path + QStringLiteral(".lock"));
    turn.tryLock(kDeadlineMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(kDeadlineMs)) {
        socket.disconnectFromServer();
        running_ = true;
        return;
    }
    // Nobody listens: a socket left there is a crashed start's.
    QLocalServer::removeServer(path);
    listener_ = std::make_unique<TListener>();
    listener_->Server.setSocketOptions(QLocalServer::UserAccessOption);
    // Where it cannot listen, the program runs all the same.
    if (!listener_->Server.listen(path)) {
        listener_.reset();
        return;
    }
    connect(&listener_->Server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* later = listener_->Server.nextPendingConnection())
            later->deleteLater();
        LaterStart();
    });
}

#endif

TOneInstance::~TOneInstance() = default;

void TOneInstance::LaterStart()
{
    if (started_) started_();
}

void BringToFront(QWidget* window)
{
    if (window) window = window->window();
    if (window && window->isVisible()) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        window->activateWindow();
    }
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != window) {
        dialog->raise();
        dialog->activateWindow();
    }
}

} // namespace common
