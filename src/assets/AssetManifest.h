#pragma once
// The pictures measured at start-up, in the order they are measured, with the
// exact size each delivered file must have. The table itself is generated
// from the data files by tools/assets/manifest.py.
#include <array>
#include <cstdint>
#include <string_view>

namespace cg {

struct ManifestEntry {
    std::string_view file;  // relative to the data folder, e.g. "PICTURE/01.GIF"
    std::int64_t size;         // expected length in bytes
};

inline constexpr std::size_t kManifestEntryCount = 147;

extern const std::array<ManifestEntry, kManifestEntryCount> kAssetManifest;

}  // namespace cg
