#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "audio/MusicSystem.h"

namespace cg {

class AudioDevice;
class FluidSynthEngine;

// The music layer on FluidSynth with a General MIDI soundfont. One synthesiser, one soundfont and
// one MIDI player serve every loader and performance: the synthesiser and soundfont are loaded at
// the first OpenSession and kept, and a performance acts on the shared player, so a Stop sent
// to a fresh performance silences what an older one started, and a new Play replaces the
// piece playing, never layers a second copy over it.
//
// The synthesiser's output feeds SDL_mixer's music hook on the shared audio device, beside the
// sound effects' channel. Without a sound device, OpenSession throws ToolkitError: the music
// button then stays off, quietly, and every click tries again.
//
// Whether a piece still sounds comes from the player's own position against the piece's end,
// which it reaches within one audio buffer of the real end, so the timer's restart follows
// within one tick.
class FluidMusicSystem : public MusicSystem {
public:
    explicit FluidMusicSystem(AudioDevice& device);
    // No device: the owner pulls the samples with Render (tests and benchmarks render offline).
    explicit FluidMusicSystem(int sampleRate);
    ~FluidMusicSystem() override;
    FluidMusicSystem(const FluidMusicSystem&) = delete;
    FluidMusicSystem& operator=(const FluidMusicSystem&) = delete;

    std::shared_ptr<MusicSession> OpenSession() override;

    // The next `frames` frames of interleaved 16-bit stereo, as the device would receive them
    // (silence before the first OpenSession).
    void Render(std::int16_t* stereo, int frames);

    // The General MIDI soundfont to load: TimGM6mb (small and quick), else the system default;
    // empty when none is installed.
    static std::string FindSoundfont();

private:
    AudioDevice* device_ = nullptr;
    int sampleRate_ = 44100;
    std::shared_ptr<FluidSynthEngine> engine_;
    bool hooked_ = false;
};

// Master volume in hundredths of a decibel as a linear factor: 10^(v / 2000).
double MasterVolumeGain(std::int32_t hundredthsDb);

}  // namespace cg
