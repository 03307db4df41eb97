#include "assets/AssetCheck.h"

#include <sys/stat.h>

#include <cstdio>

#include "toolkit/PathResolver.h"

namespace cg {

AssetCheckResult MeasureAssetFiles(const std::filesystem::path& dataFolder, std::span<const ManifestEntry> manifest) {
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        struct stat st {};
        const std::string file = ResolvePath(dataFolder / manifest[i].file);
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {AssetCheckResult::Kind::Unmeasurable, i};
        if (std::int64_t(st.st_size) != manifest[i].size) return {AssetCheckResult::Kind::Mismatch, i};
    }
    return {};
}

AssetCheckResult CheckAssetFiles(const std::filesystem::path& dataFolder) {
    const AssetCheckResult result = MeasureAssetFiles(dataFolder, kAssetManifest);
    if (result.kind == AssetCheckResult::Kind::AllMatch) return result;
    // Nothing on screen, but a parent or a package maintainer looking at the terminal learns
    // which file is broken, and the exit status says the program did not run.
    const ManifestEntry& entry = kAssetManifest[result.index];
    const std::string file = FoldSeparators((dataFolder / entry.file).native());
    if (result.kind == AssetCheckResult::Kind::Mismatch)
        std::fprintf(stderr, "crayon-garden: %s does not have its expected size of %lld bytes; the installation is damaged.\n",
                     file.c_str(), (long long)entry.size);
    else
        std::fprintf(stderr, "crayon-garden: %s is missing; the installation is damaged.\n", file.c_str());
    return result;
}

}  // namespace cg
