#include "audio/FluidMusic.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/FluidSynthEngine.h"
#include "toolkit/PathResolver.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// A standard MIDI file, read whole when it is loaded: a pass of the timer never touches the disk.
class FluidPiece : public MusicPiece {
public:
    explicit FluidPiece(std::vector<char> bytes) : bytes(std::move(bytes)) {}
    const std::vector<char> bytes;
};

class FluidPlayback : public MusicPlayback {
public:
    explicit FluidPlayback(FluidSynthEngine::Ticket ticket) : ticket(ticket) {}
    const FluidSynthEngine::Ticket ticket;
};

class FluidLoader : public MusicLoader {
public:
    Result<std::shared_ptr<MusicPiece>> LoadPiece(const std::string& path) override {
        std::ifstream file(ResolvePath(path), std::ios::binary);
        if (!file) return Failed{"cannot open " + path};
        std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (bytes.size() < 14 || std::string(bytes.data(), 4) != "MThd") return Failed{path + " is no standard MIDI file"};
        return std::shared_ptr<MusicPiece>(std::make_shared<FluidPiece>(std::move(bytes)));
    }
};

// A performance is a view of the shared player: what it starts replaces what any performance
// played, and what it stops is stopped wherever it was started.
class FluidPerformance : public MusicPerformance {
public:
    FluidPerformance(std::shared_ptr<FluidSynthEngine> engine, AudioDevice* device)
        : engine_(std::move(engine)), device_(device) {}

    void SetMasterVolume(std::int32_t volume) override {
        Usable();
        engine_->SetGain(MasterVolumeGain(volume));
    }
    std::shared_ptr<MusicPlayback> Play(const std::shared_ptr<MusicPiece>& piece) override {
        Usable();
        const auto* midi = dynamic_cast<const FluidPiece*>(piece.get());
        if (midi == nullptr) throw ToolkitError("no piece to play");
        if (device_ == nullptr) return std::make_shared<FluidPlayback>(engine_->Play(midi->bytes, midi));
        // The device may have been closed for quiet; the lock keeps it open until the piece sounds.
        const AudioDevice::MixerLock lock = AudioDevice::Lock();
        if (!device_->Wake(lock)) throw ToolkitError("no audio device");
        return std::make_shared<FluidPlayback>(engine_->Play(midi->bytes, midi));
    }
    bool IsPlaying(const std::shared_ptr<MusicPiece>& piece, const std::shared_ptr<MusicPlayback>& state) override {
        Usable();
        if (const auto* s = dynamic_cast<const FluidPlayback*>(state.get())) return engine_->IsPlaying(s->ticket);
        return engine_->IsPlayingSource(piece.get());
    }
    void Stop(const std::shared_ptr<MusicPiece>& piece, const std::shared_ptr<MusicPlayback>& state) override {
        Usable();
        if (const auto* s = dynamic_cast<const FluidPlayback*>(state.get()))
            engine_->Stop(s->ticket);
        else if (piece)
            engine_->StopSource(piece.get());
        else
            engine_->StopAll();
    }
    void CloseDown() override {
        Usable();
        engine_->StopAll();
        closed_ = true;
    }

private:
    void Usable() const {
        if (closed_) throw ToolkitError("the performance is closed down");
    }

    std::shared_ptr<FluidSynthEngine> engine_;
    AudioDevice* device_;  // null when the owner renders offline
    bool closed_ = false;
};

class FluidSession : public MusicSession {
public:
    FluidSession(std::shared_ptr<FluidSynthEngine> engine, AudioDevice* device) : engine_(std::move(engine)), device_(device) {}
    std::shared_ptr<MusicLoader> CreateLoader() override { return std::make_shared<FluidLoader>(); }
    std::shared_ptr<MusicPerformance> CreatePerformance() override {
        return std::make_shared<FluidPerformance>(engine_, device_);
    }

private:
    std::shared_ptr<FluidSynthEngine> engine_;
    AudioDevice* device_;
};

struct HookTarget {
    FluidSynthEngine* engine;
    int channels;
    std::vector<std::int16_t> scratch;
};

// SDL_mixer's music hook, on the audio thread: the device is 16-bit at the synthesiser's rate;
// stereo is written straight in, other layouts get the two channels spread over theirs.
void MixMusic(void* target, std::uint8_t* stream, int length) {
    auto& hook = *static_cast<HookTarget*>(target);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int frames = length / int(sizeof(std::int16_t)) / hook.channels;
    if (hook.channels == 2) {
        hook.engine->Render(out, frames);
        return;
    }
    hook.scratch.resize(std::size_t(frames) * 2);
    hook.engine->Render(hook.scratch.data(), frames);
    for (int f = 0; f < frames; ++f) {
        const int left = hook.scratch[std::size_t(f) * 2], right = hook.scratch[std::size_t(f) * 2 + 1];
        std::int16_t* frame = out + std::ptrdiff_t(f) * hook.channels;
        if (hook.channels == 1) {
            frame[0] = std::int16_t((left + right) / 2);
        } else {
            frame[0] = std::int16_t(left);
            frame[1] = std::int16_t(right);
            for (int c = 2; c < hook.channels; ++c) frame[c] = 0;
        }
    }
}

// The single hook target of the program's one device.
HookTarget hookTarget{nullptr, 2, {}};

bool FileExists(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

double MasterVolumeGain(std::int32_t hundredthsDb) { return std::pow(10.0, double(hundredthsDb) / 2000.0); }

FluidMusicSystem::FluidMusicSystem(AudioDevice& device) : device_(&device), sampleRate_(device.Frequency()) {}

FluidMusicSystem::FluidMusicSystem(int sampleRate) : sampleRate_(sampleRate) {}

FluidMusicSystem::~FluidMusicSystem() {
    // Unhooked under SDL_mixer's audio lock: the audio thread is out of the synthesiser before
    // it goes.
    if (hooked_) device_->ClearMusic();
}

std::shared_ptr<MusicSession> FluidMusicSystem::OpenSession() {
    if (device_ != nullptr && !device_->Wake(AudioDevice::Lock())) throw ToolkitError("no audio device");
    if (!engine_) engine_ = std::make_shared<FluidSynthEngine>(sampleRate_, FindSoundfont());
    if (device_ != nullptr && !hooked_) {
        hookTarget = HookTarget{engine_.get(), device_->Channels() > 0 ? device_->Channels() : 2, {}};
        device_->SetMusic(&MixMusic, &hookTarget, [engine = engine_.get()] { return engine->IsSounding(); });
        hooked_ = true;
    }
    return std::make_shared<FluidSession>(engine_, device_);
}

void FluidMusicSystem::Render(std::int16_t* stereo, int frames) {
    if (engine_) {
        engine_->Render(stereo, frames);
    } else {
        std::fill_n(stereo, std::size_t(frames) * 2, std::int16_t(0));
    }
}

std::string FluidMusicSystem::FindSoundfont() {
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                                  "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (FileExists(candidate)) return candidate;
    return {};
}

}  // namespace cg
