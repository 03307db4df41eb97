#include "toolkit/sdl/FrontRequests.h"

#include <pthread.h>
#include <signal.h>

namespace cg {
namespace {

sigset_t TheSignal() {
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, kComeToFrontSignal);
    return set;
}

}  // namespace

void FrontRequests::BlockSignal() {
    const sigset_t set = TheSignal();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

FrontRequests::FrontRequests(Uint32 eventType) : eventType_(eventType) {
    BlockSignal();
    waiter_ = std::thread([this] { Wait(); });
}

// The waiting thread is woken by one more signal and finds itself told to stop.
FrontRequests::~FrontRequests() {
    stopping_ = true;
    ::pthread_kill(waiter_.native_handle(), kComeToFrontSignal);
    waiter_.join();
}

void FrontRequests::Wait() {
    const sigset_t set = TheSignal();
    for (;;) {
        int signal = 0;
        if (::sigwait(&set, &signal) != 0) continue;
        if (stopping_) return;
        SDL_Event event{};
        event.type = eventType_;
        SDL_PushEvent(&event);
    }
}

}  // namespace cg
