#pragma once
// A stopwatch of the test's own for how long a window takes to show: armed
// just before the key or click that opens the window, it stops at the
// first look that finds the X server showing a window of that title,
// viewable, that it did not show when armed. It looks about every
// millisecond on a connection and a thread of its own, and reads nothing
// of the program's own state: a program that takes its window for shown
// before the server shows it cannot shorten the time.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CWindowStopwatch {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    CWindowStopwatch();
    ~CWindowStopwatch();
    CWindowStopwatch(const CWindowStopwatch&) = delete;
    CWindowStopwatch& operator=(const CWindowStopwatch&) = delete;

    // Starts timing, from now, the showing of a window titled `title`.
    void Arm(const std::string& title);
    // Whether it stopped since it was armed: on the window shown, or on
    // giving up the look after a bounded while.
    bool HasStopped() const;
    // Waits, within `limit`, until it stopped; whether it did.
    bool AwaitStop(std::chrono::milliseconds limit) const;
    // The time from arming to the window shown; none while it has not
    // stopped, or where it gave up (no X server, or no such window showed).
    std::optional<Milliseconds> Elapsed() const;

private:
    struct Server;

    void Watch();

    std::unique_ptr<Server> m_server;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::string m_title;
    std::vector<uint32_t> m_shownWhenArmed;
    std::chrono::steady_clock::time_point m_armedAt;
    bool m_bArmed = false;
    bool m_bStopped = false;
    bool m_bEnding = false;
    std::optional<Milliseconds> m_elapsed;
    std::thread m_watcher;
};
