#include "toolkit/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace cg {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The entry of `directory` whose name matches `name` regardless of case; the first in byte
// order when several do, so the choice never depends on the order readdir happens to give.
std::string FindIgnoringCase(const std::string& directory, std::string_view name) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return {};
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir)) {
        if (EqualsIgnoringCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    if (matches.empty()) return {};
    return *std::min_element(matches.begin(), matches.end());
}

std::string ResolveUncached(const std::string& folded) {
    if (folded.empty() || Exists(folded)) return folded;
    const bool absolute = folded.front() == '/';
    std::string resolved = absolute ? "/" : "";
    std::size_t pos = absolute ? 1 : 0;
    while (pos <= folded.size()) {
        const std::size_t end = std::min(folded.find('/', pos), folded.size());
        const std::string_view component(folded.data() + pos, end - pos);
        std::string next = resolved + std::string(component);
        if (!component.empty() && component != "." && component != ".." && !Exists(next)) {
            const std::string match = FindIgnoringCase(resolved, component);
            if (match.empty()) return folded;
            next = resolved + match;
        }
        resolved = std::move(next);
        if (end == folded.size()) break;
        resolved += '/';
        pos = end + 1;
    }
    return resolved;
}

}  // namespace

std::string FoldSeparators(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

std::string ResolvePath(const std::filesystem::path& path) {
    // Every mouse move asks for the same few dozen pictures: remember each answer, and trust it
    // only while the file it names is still there.
    static std::unordered_map<std::string, std::string> cache;
    const std::string& key = path.native();
    if (auto it = cache.find(key); it != cache.end() && Exists(it->second)) return it->second;
    std::string resolved = ResolveUncached(FoldSeparators(key));
    if (cache.size() > 4096) cache.clear();
    if (Exists(resolved)) cache[key] = resolved;
    return resolved;
}

}  // namespace cg
