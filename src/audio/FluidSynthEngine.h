#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace cg {

// One FluidSynth synthesiser with its soundfont, and the one MIDI player that drives it. The
// audio thread pulls samples (Render) while the user-interface thread starts, polls and stops
// pieces; one lock keeps the player from being replaced in the middle of a buffer.
//
// Each Play gets a ticket; a ticket stays "current" until the next Play or a Stop, and a piece
// plays while its ticket is current and the player has not reached the piece's end.
class FluidSynthEngine {
public:
    // Loads the soundfont; throws ToolkitError when it cannot.
    FluidSynthEngine(int sampleRate, const std::string& soundfont);
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    using Ticket = std::uint64_t;
    // Starts a standard MIDI file from its beginning, replacing whatever played; `source` names
    // the piece (the piece) for Stop and IsPlaying without a ticket.
    Ticket Play(const std::vector<char>& midi, const void* source);
    // True while `ticket` is current and its piece has not ended.
    bool IsPlaying(Ticket ticket);
    bool IsPlayingSource(const void* source);
    // True while any piece plays.
    bool IsSounding();
    // Stops at once, leaving nothing sounding: the piece of `ticket` if it is current, any piece
    // of `source`, or everything.
    void Stop(Ticket ticket);
    void StopSource(const void* source);
    void StopAll();

    // A linear factor on the output (1 = the synthesiser's nominal level).
    void SetGain(double gain);

    // Interleaved 16-bit stereo.
    void Render(std::int16_t* stereo, int frames);

    // The time the synthesiser has rendered, in frames (for tests of timing).
    std::uint64_t FramesRendered();

private:
    bool PieceSounding();  // lock held
    void DropPlayer();     // lock held

    std::mutex mutex_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    Ticket current_ = 0;
    Ticket lastTicket_ = 0;
    const void* currentSource_ = nullptr;
    std::uint64_t framesRendered_ = 0;
};

}  // namespace cg
