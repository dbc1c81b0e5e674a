// SPDX-License-Identifier: GPL-3.0-or-later
#include "oneinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QWidget>
#include <optional>

#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#include <string>
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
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

// The socket's address at the path; none where the path is too long for one.
std::optional<sockaddr_un> AddressAt(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

const sockaddr* Address(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

// Whether a start listens there and took this one's connection in time.
bool Listening(const sockaddr_un& address)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    // A listener whose queue is full is waited for no longer than the deadline.
    const timeval deadline{.tv_sec = 0, .tv_usec = kDeadlineMs * 1000};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof deadline);
    const bool connected = ::connect(socket, Address(address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

} // namespace

// A Unix socket of the system's own, so the programs load no network module.
struct TOneInstance::TListener {
    explicit TListener(int socket) : Socket(socket), Notifier(socket, QSocketNotifier::Read) {}
    ~TListener()
    {
        Notifier.setEnabled(false);
        ::close(Socket);
        if (!Path.isEmpty()) ::unlink(Path.constData());
    }
    int Socket;
    QSocketNotifier Notifier;
    QByteArray Path; // removed with the listener, once it was listening there
};

TOneInstance::TOneInstance(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString path = QDir(runtime.isEmpty() ? QDir::tempPath() : runtime).filePath(name);
    const std::optional<sockaddr_un> address = AddressAt(QFile::encodeName(path));
    if (!address) return; // the program runs all the same
    // Two starts at once take turns, so one of them listens and the other
    // finds it. A lock left by a crash is stale at once (its process is
    // gone); one not had in time is gone without.
    QLockFile turn(path + QStringLiteral(".lock"));
    turn.tryLock(kDeadlineMs);
    if (Listening(*address)) {
        running_ = true;
        return;
    }
    // Nobody listens: a socket left there is a crashed start's.
    ::unlink(address->sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return;
    listener_ = std::make_unique<TListener>(socket);
    // Where it cannot listen, the program runs all the same. Only its user
    // may tell it of a start.
    if (::bind(socket, Address(*address), sizeof *address) != 0) {
        listener_.reset();
        return;
    }
    listener_->Path = address->sun_path;
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        listener_.reset();
        return;
    }
    connect(&listener_->Notifier, &QSocketNotifier::activated, this, [this] {
        bool started = false;
        for (int later;
             (later = ::accept4(listener_->Socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(later);
            started = true;
        }
        if (started) LaterStart();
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
