#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace cg::test {

inline constexpr int kToneRate = 44100;
inline constexpr int kToneFrameBytes = 4;  // 16-bit stereo, as the device is opened

// A 16-bit stereo WAV of a square wave: every sample is +amplitude or -amplitude, so each frame
// of a recording tells which sound it came from.
inline void WriteTone(const std::string& path, double seconds, std::int16_t amplitude, int period) {
    const std::uint32_t frames = std::uint32_t(seconds * kToneRate), data = frames * kToneFrameBytes;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + data);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(2), u32(kToneRate), u32(kToneRate * kToneFrameBytes), u16(kToneFrameBytes), u16(16);
    out << "data";
    u32(data);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const std::int16_t v = (i / std::uint32_t(period / 2)) % 2 == 0 ? amplitude : std::int16_t(-amplitude);
        u16(std::uint16_t(v)), u16(std::uint16_t(v));
    }
}

}  // namespace cg::test
