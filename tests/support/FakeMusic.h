#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/MusicSystem.h"

namespace cg::test {

// A music layer that plays nothing and remembers everything: each call in order, the master
// volumes, the plays, stops and close-downs, and which segment states are sounding. Like the
// real layer, a Stop reaches a segment state whichever performance started it. A test ends the
// piece with EndPiece and makes steps fail with the switches.
class FakeMusicSystem : public MusicSystem {
public:
    std::shared_ptr<MusicSession> OpenSession() override;

    // The piece reaches its end: every sounding state falls silent.
    void EndPiece() { sounding.clear(); }
    int Sounding() const { return int(sounding.size()); }
    int Count(const std::string& call) const;

    bool failSession = false;   // OpenSession throws
    bool failLoad = false;      // LoadPiece fails (a missing or broken file)
    bool failIsPlaying = false;
    bool failPlay = false;
    bool failStop = false;

    std::vector<std::string> calls;       // "session", "loader", "performance", "volume -3000", ...
    std::vector<std::int32_t> volumes;    // every SetMasterVolume, in order
    std::vector<std::string> loadedPaths;
    int plays = 0, stops = 0, closeDowns = 0, sessionsOpened = 0;
    std::set<const MusicPlayback*> sounding;
    // Every state ever made, kept alive so a sounding state's address is never reused.
    std::vector<std::shared_ptr<MusicPlayback>> states;
};

}  // namespace cg::test
