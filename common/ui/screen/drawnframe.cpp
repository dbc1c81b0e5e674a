// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawnframe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <qt_windows.h>
#elif defined(EXERCISES_X11_FRAME)
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace common {

namespace {

// Rounded up: a frame taken a pixel larger still stays on the screen.
[[maybe_unused]] int InWindowPixels(long pixels, double scale)
{
    return int(std::ceil(pixels / scale - 1e-9));
}

} // namespace

#ifdef Q_OS_WIN

namespace {

// Windows that composes its windows keeps the resize border invisible, and
// Qt's frame rightly leaves it out; wine draws the whole frame itself,
// whichever Windows it plays (and says it composes when it plays 10).
bool DrawsWholeFrame()
{
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    if (wine) return true;
    BOOL composed = FALSE;
    return !(SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed);
}

} // namespace

std::optional<QMargins> DrawnFrame(const QWidget* window)
{
    if (!window->isWindow() || !window->internalWinId()) return std::nullopt;
    if (!DrawsWholeFrame()) return std::nullopt;
    const auto hwnd = reinterpret_cast<HWND>(window->internalWinId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client)
        || !ClientToScreen(hwnd, &origin))
        return std::nullopt;
    const double scale = window->windowHandle()->devicePixelRatio();
    return QMargins(InWindowPixels(origin.x - outer.left, scale),
                    InWindowPixels(origin.y - outer.top, scale),
                    InWindowPixels(outer.right - origin.x - client.right, scale),
                    InWindowPixels(outer.bottom - origin.y - client.bottom, scale));
}

QPoint MoveForFrameAt(const QWidget* window, QPoint place)
{
    const auto drawn = DrawnFrame(window);
    if (!drawn) return place;
    const QMargins known = window->windowHandle()->frameMargins();
    return place + QPoint(drawn->left() - known.left(), drawn->top() - known.top());
}

#elif defined(EXERCISES_X11_FRAME)

namespace {

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values of the given type; empty where there is none.
std::vector<uint32_t> Values(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type)
{
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The window manager's _NET_FRAME_EXTENTS of a window: left, right, top,
// bottom. A window manager that says it answers _NET_REQUEST_FRAME_EXTENTS
// is asked for them before the window is mapped, and given a tenth of a
// second.
std::vector<uint32_t> FrameExtents(xcb_connection_t* x, xcb_window_t root, xcb_window_t window)
{
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    auto frame = Values(x, window, extents, XCB_ATOM_CARDINAL);
    if (frame.size() == 4) return frame;
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported = Values(x, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) return {};
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = request;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(x);
    for (int tries = 0; tries < 20 && frame.size() != 4; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frame = Values(x, window, extents, XCB_ATOM_CARDINAL);
    }
    return frame.size() == 4 ? frame : std::vector<uint32_t>{};
}

} // namespace

std::optional<QMargins> DrawnFrame(const QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    if (!x || !window->isWindow() || !window->internalWinId()) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto frame = FrameExtents(x, root, xcb_window_t(window->internalWinId()));
    if (frame.empty()) return std::nullopt;
    const double scale = window->windowHandle()->devicePixelRatio();
    return QMargins(InWindowPixels(frame[0], scale), InWindowPixels(frame[2], scale),
                    InWindowPixels(frame[1], scale), InWindowPixels(frame[3], scale));
}

// An X window manager puts the frame where the window is moved to.
QPoint MoveForFrameAt(const QWidget*, QPoint place)
{
    return place;
}

#else

std::optional<QMargins> DrawnFrame(const QWidget*)
{
    return std::nullopt;
}

QPoint MoveForFrameAt(const QWidget*, QPoint place)
{
    return place;
}

#endif

} // namespace common
