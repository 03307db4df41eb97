#pragma once
#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <thread>

namespace cg {

// A second copy of the program, started while this one runs, asks this one to come to the front
// by sending it this signal.
inline constexpr int kComeToFrontSignal = SIGUSR1;

// Turns the signal into an SDL event of `eventType` for the main thread. The signal is taken by a
// thread of its own with sigwait, never by a handler, so nothing runs at an unsafe moment.
class FrontRequests {
public:
    // Keeps the signal from every thread but the one that waits for it: call it before SDL starts
    // threads of its own, which take the mask of the thread that starts them.
    static void BlockSignal();

    explicit FrontRequests(Uint32 eventType);
    ~FrontRequests();
    FrontRequests(const FrontRequests&) = delete;
    FrontRequests& operator=(const FrontRequests&) = delete;

private:
    void Wait();

    Uint32 eventType_;
    std::atomic<bool> stopping_{false};
    std::thread waiter_;
};

}  // namespace cg
