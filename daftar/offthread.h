// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace daftar {

// What a window hears of work it handed to a thread of its own.
template <class T> struct TOffThreadEnd {
    std::function<void(T)> Done;
    std::function<void(const QString& reason)> Failed;
    // Past the deadline, once; the work's own end is not told after it.
    std::function<void()> Late;
};

// Runs work on a detached thread of its own, owning what it needs, and tells
// the window's thread how it ended, or that it is late: a results folder on
// a share that stopped answering holds that thread, never the window's (a
// thread stuck in the kernel cannot be cancelled, nor joined). Nothing is
// told once context is gone. The flag it returns is set when the work ends.
template <class T>
std::shared_ptr<const std::atomic<bool>> RunOffThread(QObject* context,
                                                      std::chrono::milliseconds deadline,
                                                      std::function<T()> work, TOffThreadEnd<T> end)
{
    struct TState {
        std::mutex Mutex;
        std::optional<T> Value;
        std::string Error;
        std::atomic<bool> Ended = false;
    };
    auto state = std::make_shared<TState>();
    std::thread([state, work = std::move(work)] {
        std::optional<T> value;
        std::string error;
        try {
            value.emplace(work());
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "?";
        }
        const std::lock_guard lock(state->Mutex);
        state->Value = std::move(value);
        state->Error = std::move(error);
        state->Ended = true;
    }).detach();
    auto* poll = new QTimer(context);
    const auto until = std::chrono::steady_clock::now() + deadline;
    QObject::connect(poll, &QTimer::timeout, context, [poll, state, until, end = std::move(end)] {
        std::unique_lock lock(state->Mutex);
        const bool ended = state->Ended;
        if (!ended && std::chrono::steady_clock::now() < until) return;
        std::optional<T> value = std::move(state->Value);
        const std::string error = state->Error;
        lock.unlock();
        poll->stop();
        poll->deleteLater();
        if (!ended)
            end.Late();
        else if (value)
            end.Done(std::move(*value));
        else
            end.Failed(QString::fromLocal8Bit(error.c_str()));
    });
    poll->start(20);
    return std::shared_ptr<const std::atomic<bool>>(state, &state->Ended);
}

} // namespace daftar
