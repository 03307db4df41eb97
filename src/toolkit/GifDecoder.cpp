#include "toolkit/GifDecoder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace cg {
namespace {

// Pictures of the program are at most the screen's size; this bound keeps a damaged header from
// asking for gigabytes.
constexpr std::size_t kMaxPixels = std::size_t(4096) * 4096;

class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    bool Has(std::size_t n) const { return size_ - pos_ >= n; }
    int Byte() { return Has(1) ? data_[pos_++] : -1; }
    int Word() {
        if (!Has(2)) return -1;
        const int value = data_[pos_] | data_[pos_ + 1] << 8;
        pos_ += 2;
        return value;
    }
    bool Skip(std::size_t n) {
        if (!Has(n)) return false;
        pos_ += n;
        return true;
    }
    const unsigned char* Here() const { return data_ + pos_; }
    // Skips a chain of data sub-blocks up to its terminator.
    bool SkipSubBlocks() {
        for (;;) {
            const int length = Byte();
            if (length < 0) return false;
            if (length == 0) return true;
            if (!Skip(std::size_t(length))) return false;
        }
    }
    // Gathers a chain of data sub-blocks.
    bool ReadSubBlocks(std::vector<unsigned char>& out) {
        for (;;) {
            const int length = Byte();
            if (length < 0) return false;
            if (length == 0) return true;
            if (!Has(std::size_t(length))) return false;
            out.insert(out.end(), Here(), Here() + length);
            pos_ += std::size_t(length);
        }
    }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

using ColourTable = std::vector<Pixel>;

bool ReadColourTable(Reader& in, int packed, ColourTable& table) {
    const std::size_t count = std::size_t(1) << ((packed & 7) + 1);
    if (!in.Has(count * 3)) return false;
    table.resize(count);
    const unsigned char* p = in.Here();
    for (std::size_t i = 0; i < count; ++i) table[i] = OpaquePixelOf(Colour{p[3 * i], p[3 * i + 1], p[3 * i + 2]});
    return in.Skip(count * 3);
}

// LZW-decodes `codes` into exactly `count` colour indices.
bool DecodeLzw(const std::vector<unsigned char>& codes, int minimumCodeSize, std::size_t count, std::vector<std::uint8_t>& out) {
    if (minimumCodeSize < 2 || minimumCodeSize > 11) return false;
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::array<std::uint16_t, 4096> prefix{};
    std::array<std::uint8_t, 4096> suffix{};
    std::array<std::uint8_t, 4097> stack{};
    int codeSize = minimumCodeSize + 1, next = clear + 2, previous = -1;
    std::uint8_t first = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t byte = 0;
    out.clear();
    out.reserve(count);
    while (out.size() < count) {
        while (bitCount < codeSize) {
            if (byte >= codes.size()) return false;
            bits |= std::uint32_t(codes[byte++]) << bitCount;
            bitCount += 8;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) break;
        int top = 0, current = code;
        if (previous < 0) {
            if (code >= clear) return false;
            out.push_back(std::uint8_t(code));
            first = std::uint8_t(code);
            previous = code;
            continue;
        }
        if (code > next || (code == next && next >= 4096)) return false;
        if (code == next) {  // the code being defined: previous string plus its own first byte
            stack[std::size_t(top++)] = first;
            current = previous;
        }
        while (current >= clear) {
            if (current >= next || top >= 4096) return false;
            stack[std::size_t(top++)] = suffix[std::size_t(current)];
            current = prefix[std::size_t(current)];
        }
        stack[std::size_t(top++)] = std::uint8_t(current);
        first = std::uint8_t(current);
        while (top > 0 && out.size() < count) out.push_back(stack[std::size_t(--top)]);
        if (next < 4096) {
            prefix[std::size_t(next)] = std::uint16_t(previous);
            suffix[std::size_t(next)] = first;
            ++next;
            if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        previous = code;
    }
    return out.size() == count;
}

}  // namespace

std::optional<Picture> DecodeGif(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    if (!in.Has(13) || (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0)) return std::nullopt;
    in.Skip(6);
    const int width = in.Word(), height = in.Word(), packed = in.Byte(), background = in.Byte();
    in.Byte();  // aspect ratio
    if (width <= 0 || height <= 0 || std::size_t(width) * std::size_t(height) > kMaxPixels) return std::nullopt;
    ColourTable global;
    if ((packed & 0x80) && !ReadColourTable(in, packed, global)) return std::nullopt;

    for (;;) {
        const int block = in.Byte();
        if (block == 0x21) {  // an extension: nothing in it changes the first image's colours
            if (in.Byte() < 0 || !in.SkipSubBlocks()) return std::nullopt;
            continue;
        }
        if (block != 0x2C) return std::nullopt;  // the trailer or damage before any image
        const int left = in.Word(), top = in.Word(), w = in.Word(), h = in.Word(), imagePacked = in.Byte();
        if (imagePacked < 0 || w <= 0 || h <= 0 || std::size_t(w) * std::size_t(h) > kMaxPixels) return std::nullopt;
        ColourTable local;
        if ((imagePacked & 0x80) && !ReadColourTable(in, imagePacked, local)) return std::nullopt;
        const ColourTable& colours = local.empty() ? global : local;
        if (colours.empty()) return std::nullopt;
        const int minimumCodeSize = in.Byte();
        std::vector<unsigned char> codes;
        if (!in.ReadSubBlocks(codes)) return std::nullopt;
        std::vector<std::uint8_t> indices;
        if (!DecodeLzw(codes, minimumCodeSize, std::size_t(w) * std::size_t(h), indices)) return std::nullopt;

        const Colour fill = std::size_t(background) < global.size() ? ColourOf(global[std::size_t(background)]) : Colour{};
        Picture picture(width, height, fill);
        // Interlaced rows arrive in four passes: every 8th from 0, every 8th from 4, every 4th
        // from 2, every 2nd from 1.
        std::vector<int> rowOrder;
        rowOrder.reserve(std::size_t(h));
        if (imagePacked & 0x40) {
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = start; y < h; y += step) rowOrder.push_back(y);
        } else {
            for (int y = 0; y < h; ++y) rowOrder.push_back(y);
        }
        for (std::size_t r = 0; r < rowOrder.size(); ++r) {
            const int y = top + rowOrder[r];
            if (y >= height) continue;
            for (int x = 0; x < w && left + x < width; ++x) {
                const std::uint8_t index = indices[r * std::size_t(w) + std::size_t(x)];
                picture.at(left + x, y) = index < colours.size() ? colours[index] : kOpaque;
            }
        }
        return picture;
    }
}

}  // namespace cg
