// Arbitrary strings as program paths: the resolver folds their separators and looks them up, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/PathResolver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    const std::string folded = cg::FoldSeparators(path);
    if (folded.find("//") != std::string::npos) __builtin_trap();
    (void)cg::ResolvePath(path);
    return 0;
}
