#pragma once
#include <cstddef>
#include <filesystem>
#include <span>

#include "assets/AssetManifest.h"

namespace cg {

// The outcome of measuring the manifest's files in order: all as listed, or the first entry
// whose file has another size or cannot be measured (later entries are not measured).
struct AssetCheckResult {
    enum class Kind { AllMatch, Mismatch, Unmeasurable };
    Kind kind = Kind::AllMatch;
    std::size_t index = 0;  // the entry that stopped the check
};

AssetCheckResult MeasureAssetFiles(const std::filesystem::path& dataFolder, std::span<const ManifestEntry> manifest);

// Measures the delivered files of the manifest in `dataFolder`; a damaged installation is named on
// standard error.
AssetCheckResult CheckAssetFiles(const std::filesystem::path& dataFolder);

}  // namespace cg
