#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/Result.h"

namespace cg {

// The small music layer behind the music button: a session that makes loaders and performances,
// a loader that reads a standard MIDI file into a piece, and a performance that plays pieces.
// Only the operations the music button needs exist. Loading a piece gives the piece or why there
// is none; every other operation throws ToolkitError when it fails.

// A piece of music, read whole.
class MusicPiece {
public:
    virtual ~MusicPiece() = default;
};

// One playing of a piece, asked about and stopped through the performance.
class MusicPlayback {
public:
    virtual ~MusicPlayback() = default;
};

class MusicPerformance {
public:
    virtual ~MusicPerformance() = default;
    // Hundredths of a decibel.
    virtual void SetMasterVolume(std::int32_t volume) = 0;
    virtual std::shared_ptr<MusicPlayback> Play(const std::shared_ptr<MusicPiece>& piece) = 0;
    virtual bool IsPlaying(const std::shared_ptr<MusicPiece>& piece, const std::shared_ptr<MusicPlayback>& playback) = 0;
    // With neither a piece nor a playback, stops everything this performance plays.
    virtual void Stop(const std::shared_ptr<MusicPiece>& piece, const std::shared_ptr<MusicPlayback>& playback) = 0;
    virtual void CloseDown() = 0;
};

class MusicLoader {
public:
    virtual ~MusicLoader() = default;
    // `path` is written the program's way (the program folder + "\MUSIC\001.MID").
    virtual Result<std::shared_ptr<MusicPiece>> LoadPiece(const std::string& path) = 0;
};

class MusicSession {
public:
    virtual ~MusicSession() = default;
    virtual std::shared_ptr<MusicLoader> CreateLoader() = 0;
    virtual std::shared_ptr<MusicPerformance> CreatePerformance() = 0;
};

// Opens the session; the synthesiser behind it is loaded once and shared.
class MusicSystem {
public:
    virtual ~MusicSystem() = default;
    virtual std::shared_ptr<MusicSession> OpenSession() = 0;
};

}  // namespace cg
