#include "text/Translations.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// The catalogue's words in the byte order it was written in.
class Reader {
public:
    Reader(std::string_view bytes, std::string_view source) : bytes_(bytes), source_(source) {
        const std::uint32_t magic = Raw(0);
        if (magic == kSwappedMagic) swapped_ = true;
        else if (magic != kMagic) Fail("not a gettext catalogue");
    }

    std::uint32_t Word(std::size_t offset) const {
        const std::uint32_t raw = Raw(offset);
        if (!swapped_) return raw;
        return (raw >> 24) | ((raw >> 8) & 0xFF00) | ((raw << 8) & 0xFF0000) | (raw << 24);
    }

    // The string the table entry at `offset` describes: its length, then where it starts.
    std::string_view String(std::size_t offset) const {
        const std::uint32_t length = Word(offset), start = Word(offset + 4);
        if (std::size_t(start) + length > bytes_.size()) Fail("a string runs past the end");
        return bytes_.substr(start, length);
    }

    [[noreturn]] void Fail(std::string_view why) const { throw ToolkitError(std::string(source_) + ": " + std::string(why)); }

private:
    std::uint32_t Raw(std::size_t offset) const {
        if (offset + 4 > bytes_.size()) Fail("cut short");
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes_[offset + std::size_t(i)]);
        return value;
    }

    std::string_view bytes_;
    std::string_view source_;
    bool swapped_ = false;
};

}  // namespace

Translations Translations::Parse(std::string_view bytes, std::string_view source) {
    const Reader reader(bytes, source);
    const std::uint32_t count = reader.Word(8), originals = reader.Word(12), translated = reader.Word(16);
    Translations result;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view text = reader.String(originals + std::size_t(i) * 8);
        const std::string_view translation = reader.String(translated + std::size_t(i) * 8);
        // The empty text's translation is the catalogue's header; a text with a plural form keeps
        // only its first, and none of ours has one.
        if (text.empty() || translation.empty()) continue;
        result.byText_.emplace(std::string(text.substr(0, text.find('\0'))), std::string(translation.substr(0, translation.find('\0'))));
    }
    return result;
}

Translations Translations::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (!in || !(bytes << in.rdbuf())) throw ToolkitError("cannot read " + file.string());
    return Parse(bytes.str(), file.string());
}

std::string_view Translations::Translate(std::string_view text) const {
    const auto found = byText_.find(std::string(text));
    return found == byText_.end() ? text : std::string_view(found->second);
}

}  // namespace cg
