#include "support/FakeMusic.h"

#include <algorithm>
#include <filesystem>

#include "toolkit/PathResolver.h"
#include "toolkit/ToolkitError.h"

namespace cg::test {
namespace {

class FakePiece : public MusicPiece {};

class FakeState : public MusicPlayback {};

class FakePerformance : public MusicPerformance {
public:
    explicit FakePerformance(FakeMusicSystem& log) : log_(log) {}
    void SetMasterVolume(std::int32_t volume) override {
        log_.calls.push_back("volume " + std::to_string(volume));
        log_.volumes.push_back(volume);
    }
    std::shared_ptr<MusicPlayback> Play(const std::shared_ptr<MusicPiece>& segment) override {
        log_.calls.push_back("play");
        if (log_.failPlay) throw ToolkitError("play refused");
        if (!segment) throw ToolkitError("no segment");
        ++log_.plays;
        auto state = std::make_shared<FakeState>();
        log_.sounding.insert(state.get());
        log_.states.push_back(state);
        return state;
    }
    bool IsPlaying(const std::shared_ptr<MusicPiece>&, const std::shared_ptr<MusicPlayback>& state) override {
        log_.calls.push_back("is playing");
        if (log_.failIsPlaying) throw ToolkitError("is-playing refused");
        return log_.sounding.count(state.get()) != 0;
    }
    void Stop(const std::shared_ptr<MusicPiece>& segment, const std::shared_ptr<MusicPlayback>& state) override {
        log_.calls.push_back("stop");
        if (log_.failStop) throw ToolkitError("stop refused");
        ++log_.stops;
        if (!segment && !state)
            log_.sounding.clear();
        else
            log_.sounding.erase(state.get());
    }
    void CloseDown() override {
        log_.calls.push_back("close down");
        ++log_.closeDowns;
    }

private:
    FakeMusicSystem& log_;
};

class FakeLoader : public MusicLoader {
public:
    explicit FakeLoader(FakeMusicSystem& log) : log_(log) {}
    Result<std::shared_ptr<MusicPiece>> LoadPiece(const std::string& path) override {
        log_.calls.push_back("load");
        log_.loadedPaths.push_back(path);
        // Like the real loader, a file that is not there cannot be loaded.
        if (log_.failLoad || !std::filesystem::is_regular_file(ResolvePath(path))) return Failed{"cannot load " + path};
        return std::shared_ptr<MusicPiece>(std::make_shared<FakePiece>());
    }

private:
    FakeMusicSystem& log_;
};

class FakeSession : public MusicSession {
public:
    explicit FakeSession(FakeMusicSystem& log) : log_(log) {}
    std::shared_ptr<MusicLoader> CreateLoader() override {
        log_.calls.push_back("loader");
        return std::make_shared<FakeLoader>(log_);
    }
    std::shared_ptr<MusicPerformance> CreatePerformance() override {
        log_.calls.push_back("performance");
        return std::make_shared<FakePerformance>(log_);
    }

private:
    FakeMusicSystem& log_;
};

}  // namespace

std::shared_ptr<MusicSession> FakeMusicSystem::OpenSession() {
    calls.push_back("session");
    if (failSession) throw ToolkitError("no music");
    ++sessionsOpened;
    return std::make_shared<FakeSession>(*this);
}

int FakeMusicSystem::Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

}  // namespace cg::test
