// Arbitrary bytes as the page in progress left by an earlier run: read back whole or refused,
// never a crash; what is read back writes out to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "keeping/PageCheckpoint.h"
#include "toolkit/ToolkitError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const cg::PageState state = cg::DecodeCheckpoint(bytes);
        if (state.pixels.size() != std::size_t(cg::Canvas::kWidth) * cg::Canvas::kHeight) __builtin_trap();
        if (cg::DecodeCheckpoint(cg::EncodeCheckpoint(state)).pixels != state.pixels) __builtin_trap();
    } catch (const cg::ToolkitError&) {
    }
    return 0;
}
