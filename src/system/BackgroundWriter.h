#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cg {

// Writes files on a thread of its own, one job after another in the order they came, so no frame
// waits for a disk. The jobs own what they write; they report their own failures.
class BackgroundWriter {
public:
    BackgroundWriter();
    // Writes what is still waiting, then stops.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Post(std::function<void()> job);
    // Waits until every job posted so far is done (the way out, and tests).
    void Finish();
    // How many jobs it has done, for figures of how often the program writes.
    std::uint64_t JobsDone();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::uint64_t jobsDone_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace cg
