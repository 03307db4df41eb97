#include "audio/FluidSynthEngine.h"

#include <fluidsynth.h>

#include <algorithm>

#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// The synthesiser's level at a master volume of 0 dB. FluidSynth's default (0.2) leaves our
// piece at about -35 dB RMS, too faint beside the effects; 0.5 puts it near -27 dB with its peaks
// a third of full scale, room left for the effects mixed over it.
constexpr double kNominalGain = 0.5;

// FluidSynth's own chatter (a missing MIDI driver, an audio driver it will not use) is no
// concern of a child's colouring book: only its errors stay on standard error.
void QuietenFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    });
}

}  // namespace

FluidSynthEngine::FluidSynthEngine(int sampleRate, const std::string& soundfont) {
    QuietenFluidSynth();
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) throw ToolkitError("FluidSynth has no settings");
    fluid_settings_setnum(settings_, "synth.sample-rate", double(sampleRate));
    // The player follows the rendered samples, not a system timer: offline rendering keeps
    // time exactly and the piece's end is known to the buffer.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        delete_fluid_settings(settings_);
        throw ToolkitError("FluidSynth cannot make a synthesiser");
    }
    if (soundfont.empty() || fluid_synth_sfload(synth_, soundfont.c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw ToolkitError("no General MIDI soundfont could be loaded");
    }
}

FluidSynthEngine::~FluidSynthEngine() {
    {
        std::lock_guard lock(mutex_);
        DropPlayer();
    }
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void FluidSynthEngine::DropPlayer() {
    if (player_ != nullptr) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    fluid_synth_system_reset(synth_);
    current_ = 0;
    currentSource_ = nullptr;
}

FluidSynthEngine::Ticket FluidSynthEngine::Play(const std::vector<char>& midi, const void* source) {
    std::lock_guard lock(mutex_);
    DropPlayer();
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr) throw ToolkitError("FluidSynth cannot make a player");
    if (fluid_player_add_mem(player_, midi.data(), midi.size()) != FLUID_OK || fluid_player_play(player_) != FLUID_OK) {
        DropPlayer();
        throw ToolkitError("FluidSynth cannot play the piece");
    }
    current_ = ++lastTicket_;
    currentSource_ = source;
    return current_;
}

// The player's own account: it plays until it has passed the last event of the piece. Its
// position is checked as well as its status, so the end counts from the moment the last tick is
// reached.
bool FluidSynthEngine::PieceSounding() {
    if (player_ == nullptr || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return false;
    const int total = fluid_player_get_total_ticks(player_);
    return total <= 0 || fluid_player_get_current_tick(player_) < total;
}

bool FluidSynthEngine::IsPlaying(Ticket ticket) {
    std::lock_guard lock(mutex_);
    return ticket != 0 && ticket == current_ && PieceSounding();
}

bool FluidSynthEngine::IsPlayingSource(const void* source) {
    std::lock_guard lock(mutex_);
    return source != nullptr && source == currentSource_ && PieceSounding();
}

bool FluidSynthEngine::IsSounding() {
    std::lock_guard lock(mutex_);
    return PieceSounding();
}

void FluidSynthEngine::Stop(Ticket ticket) {
    std::lock_guard lock(mutex_);
    if (ticket != 0 && ticket == current_) DropPlayer();
}

void FluidSynthEngine::StopSource(const void* source) {
    std::lock_guard lock(mutex_);
    if (source != nullptr && source == currentSource_) DropPlayer();
}

void FluidSynthEngine::StopAll() {
    std::lock_guard lock(mutex_);
    DropPlayer();
}

void FluidSynthEngine::SetGain(double gain) {
    std::lock_guard lock(mutex_);
    fluid_synth_set_gain(synth_, float(std::clamp(kNominalGain * gain, 0.0, 10.0)));
}

// With no piece started (never, or stopped) the output is exact silence: no reverb tail and no
// dither noise after a switch-off. A piece that ended by itself keeps its natural release.
void FluidSynthEngine::Render(std::int16_t* stereo, int frames) {
    std::lock_guard lock(mutex_);
    if (player_ == nullptr)
        std::fill_n(stereo, std::size_t(frames) * 2, std::int16_t(0));
    else
        fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    framesRendered_ += std::uint64_t(frames);
}

std::uint64_t FluidSynthEngine::FramesRendered() {
    std::lock_guard lock(mutex_);
    return framesRendered_;
}

}  // namespace cg
