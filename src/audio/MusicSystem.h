#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace cg {

// The small music layer behind the music button: a root object that makes loaders and
// performances, a loader that reads a standard MIDI file into a segment, and a performance that
// plays segments. Only the operations the music button needs exist. Every operation throws
// ToolkitError when it fails.

class MusicSegment {
public:
    virtual ~MusicSegment() = default;
    virtual void SetStandardMidiFile() = 0;
};

class MusicSegmentState {
public:
    virtual ~MusicSegmentState() = default;
};

class MusicPerformance {
public:
    virtual ~MusicPerformance() = default;
    virtual void Init() = 0;
    virtual void SetPort(int port, int channelGroups) = 0;
    virtual void SetMasterAutoDownload(bool on) = 0;
    // Hundredths of a decibel.
    virtual void SetMasterVolume(std::int32_t volume) = 0;
    virtual std::shared_ptr<MusicSegmentState> PlaySegment(const std::shared_ptr<MusicSegment>& segment, int flags,
                                                           std::int32_t startTime) = 0;
    virtual bool IsPlaying(const std::shared_ptr<MusicSegment>& segment,
                           const std::shared_ptr<MusicSegmentState>& state) = 0;
    // With neither a segment nor a state, stops everything this performance plays.
    virtual void Stop(const std::shared_ptr<MusicSegment>& segment, const std::shared_ptr<MusicSegmentState>& state,
                      std::int32_t time, int flags) = 0;
    virtual void CloseDown() = 0;
};

class MusicLoader {
public:
    virtual ~MusicLoader() = default;
    // `path` is written the program's way (AppDir + "\MUSIC\001.MID").
    virtual std::shared_ptr<MusicSegment> LoadSegment(const std::string& path) = 0;
};

class MusicDirectX {
public:
    virtual ~MusicDirectX() = default;
    virtual std::shared_ptr<MusicLoader> DirectMusicLoaderCreate() = 0;
    virtual std::shared_ptr<MusicPerformance> DirectMusicPerformanceCreate() = 0;
};

// Makes the root object; the synthesiser behind it is loaded once and shared.
class MusicSystem {
public:
    virtual ~MusicSystem() = default;
    virtual std::shared_ptr<MusicDirectX> CreateDirectX() = 0;
};

}  // namespace cg
