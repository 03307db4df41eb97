#include "toolkit/SceneScaler.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "toolkit/PixelRuns.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cg {
namespace {

// Packed per-channel arithmetic: red and blue (or green and alpha) side by side, 16 bits each,
// so a 256-weighted sum of them never carries into the other.
constexpr std::uint32_t kLanes = 0x00FF00FFu;
constexpr std::uint32_t kHalf = 0x00800080u;

std::uint32_t Weighted(std::uint32_t rb, std::uint32_t ga) { return ((rb >> 8) & kLanes) | (ga & ~kLanes); }

// Two pixels blended byte by byte, a by 256 - w and b by w: the same sums as the blends of whole
// rows below.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = kHalf + (a & kLanes) * (256 - w) + (b & kLanes) * w;
    const std::uint32_t ga = kHalf + ((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w;
    return Weighted(rb, ga);
}

// The first index in [from, to) for which pred holds, pred being false then true along the range.
template <typename Pred>
int FirstWhere(int from, int to, Pred pred) {
    while (from < to) {
        const int mid = from + (to - from) / 2;
        if (pred(mid)) to = mid;
        else from = mid + 1;
    }
    return from;
}

// Fills count pixels with one value. The C library's wide-character fill is a fill of 32-bit
// units here, and for long runs it writes whole cache lines without reading them first, as a
// plain loop must: twice as fast into a screen that the display server reads in between.
void FillPixels(std::uint32_t* out, int count, std::uint32_t value) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(out), static_cast<wchar_t>(value), std::size_t(count));
}

}  // namespace

SceneScaler::Axis::Axis(int sourceLength, int screenLength) {
    // In units of 1 / screenLength of a source pixel, source pixel j spans [j m, (j + 1) m) and
    // screen pixel i spans [i n, (i + 1) n).
    const std::int64_t n = sourceLength, m = screenLength;
    first.reserve(std::size_t(m));
    tapsAt.reserve(std::size_t(m) + 1);
    tapsAt.push_back(0);
    std::vector<std::uint16_t> taps;
    for (std::int64_t i = 0; i < m; ++i) {
        const std::int64_t low = i * n, high = (i + 1) * n;
        std::int64_t from = low / m;
        const std::int64_t last = (high - 1) / m;
        // Weights from the running sum of the cover, so that they add up to exactly 256.
        taps.clear();
        int given = 0;
        for (std::int64_t j = from; j <= last; ++j) {
            const std::int64_t covered = std::min(high, (j + 1) * m) - low;
            const int upTo = int((covered * 256 + n / 2) / n);
            taps.push_back(std::uint16_t(upTo - given));
            given = upTo;
        }
        // A sliver too thin to count is not read at all.
        std::size_t begin = 0, end = taps.size();
        while (taps[begin] == 0) ++begin;
        while (taps[end - 1] == 0) --end;
        first.push_back(int(from + std::int64_t(begin)));
        weight.insert(weight.end(), taps.begin() + std::ptrdiff_t(begin), taps.begin() + std::ptrdiff_t(end));
        tapsAt.push_back(int(weight.size()));
        maxTaps = std::max(maxTaps, int(end - begin));
    }
}

std::pair<int, int> SceneScaler::Axis::ScreenSpanOf(int from, int to) const {
    const int length = int(first.size());
    const int begin = FirstWhere(0, length, [&](int i) { return first[std::size_t(i)] + Taps(i) > from; });
    const int end = FirstWhere(begin, length, [&](int i) { return first[std::size_t(i)] >= to; });
    return {begin, end};
}

namespace {

ScreenRect Fitted(int sceneWidth, int sceneHeight, int screenWidth, int screenHeight) {
    int width = screenWidth, height = screenHeight;
    if (std::int64_t(screenWidth) * sceneHeight <= std::int64_t(screenHeight) * sceneWidth)
        height = int(std::int64_t(screenWidth) * sceneHeight / sceneWidth);
    else
        width = int(std::int64_t(screenHeight) * sceneWidth / sceneHeight);
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int left = (screenWidth - width) / 2, top = (screenHeight - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

SceneScaler::SceneScaler(int sceneWidth, int sceneHeight, int screenWidth, int screenHeight, RedAt redAt)
    : sceneWidth_(sceneWidth),
      sceneHeight_(sceneHeight),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      redAt_(redAt),
      area_(Fitted(sceneWidth, sceneHeight, screenWidth, screenHeight)),
      across_(sceneWidth, area_.Width()),
      down_(sceneHeight, area_.Height()),
      rows_(std::size_t(down_.maxTaps) * std::size_t(area_.Width())),
      rowHeld_(std::size_t(down_.maxTaps), -1),
      rowAt_(std::size_t(down_.maxTaps), nullptr),
      onlyRowOf_(std::size_t(sceneHeight), -1),
      screenOrdered_(std::size_t(sceneWidth) + 1),
      leftOfPair_(std::size_t(area_.Width())),
      rightOfPair_(std::size_t(area_.Width())) {
    for (int y = area_.Height() - 1; y >= 0; --y)
        if (down_.Taps(y) == 1) onlyRowOf_[std::size_t(down_.first[std::size_t(y)])] = y;
    if (across_.maxTaps > 2) return;
    // Each screen pixel's weights for the scene pixel it starts in and the next, once per byte.
    leftByteWeights_.reserve(std::size_t(area_.Width()) * 4);
    rightByteWeights_.reserve(std::size_t(area_.Width()) * 4);
    for (int x = 0; x < area_.Width(); ++x) {
        const std::uint16_t* weights = across_.weight.data() + across_.tapsAt[std::size_t(x)];
        const std::uint16_t next = across_.Taps(x) == 2 ? weights[1] : 0;
        for (int byte = 0; byte < 4; ++byte) {
            leftByteWeights_.push_back(std::uint16_t(256 - next));
            rightByteWeights_.push_back(next);
        }
    }
    screenFrom_.assign(std::size_t(sceneWidth) + 1, area_.Width());
    screenUntil_.assign(std::size_t(sceneWidth) + 1, area_.Width());
    for (int x = 0, j = 0, k = 0; x < area_.Width(); ++x) {
        const int first = across_.first[std::size_t(x)], last = first + across_.Taps(x) - 1;
        for (; j <= first; ++j) screenFrom_[std::size_t(j)] = x;
        for (; k <= last; ++k) screenUntil_[std::size_t(k)] = x;
    }
}

std::vector<ScreenRect> SceneScaler::Bars() const {
    const ScreenRect bars[] = {
        {0, 0, screenWidth_, area_.top},
        {0, area_.bottom, screenWidth_, screenHeight_},
        {0, area_.top, area_.left, area_.bottom},
        {area_.right, area_.top, screenWidth_, area_.bottom},
    };
    std::vector<ScreenRect> out;
    for (const ScreenRect& bar : bars)
        if (!bar.Empty()) out.push_back(bar);
    return out;
}

ScreenRect SceneScaler::ScreenPartOf(const ScreenRect& sceneRect) const {
    const ScreenRect inside = sceneRect.Intersect({0, 0, sceneWidth_, sceneHeight_});
    if (inside.Empty()) return {};
    const auto [left, right] = across_.ScreenSpanOf(inside.left, inside.right);
    const auto [top, bottom] = down_.ScreenSpanOf(inside.top, inside.bottom);
    return ScreenRect{left, top, right, bottom}.Offset(area_.left, area_.top);
}

std::uint32_t SceneScaler::ToScreen(std::uint32_t p) const {
    if (redAt_ == RedAt::ThirdByte) p = (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    return p | 0xFF000000u;
}

void SceneScaler::ToScreenOrder(const Pixel* scene, int count, std::uint32_t* out) const {
    // One loop per order, each simple enough for vector code.
    if (redAt_ == RedAt::ThirdByte) {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t p = scene[i];
            out[i] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    } else {
        for (int i = 0; i < count; ++i) out[i] = scene[i] | 0xFF000000u;
    }
}

void SceneScaler::ScaleRow(const Pixel* sceneRow, int left, int right, std::uint32_t* out) {
    if (across_.maxTaps > 2) {
        for (int x = left; x < right; ++x) {
            const Pixel* source = sceneRow + across_.first[std::size_t(x)];
            const std::uint16_t* weights = across_.weight.data() + across_.tapsAt[std::size_t(x)];
            const int taps = across_.Taps(x);
            std::uint32_t rb = kHalf, ga = kHalf;
            for (int t = 0; t < taps; ++t) {
                rb += (source[t] & kLanes) * weights[t];
                ga += ((source[t] >> 8) & kLanes) * weights[t];
            }
            *out++ = ToScreen(Weighted(rb, ga));
        }
        return;
    }
    // Unscaled across, the row is only put in the screen's order.
    if (area_.Width() == sceneWidth_) {
        ToScreenOrder(sceneRow + left, right - left, out);
        return;
    }
    const auto [from, to] = across_.SourceSpanOf(left, right);
    if (FindRuns(sceneRow, from, to)) {
        DrawRuns(sceneRow, left, right, out);
        return;
    }
    // Enlarged, each screen pixel blends a scene pixel with the next one (by nothing when it lies
    // within one). The scene's pixels are put in the screen's order once, before they are spread;
    // each screen pixel's pair is gathered, then all are blended byte by byte in one loop that
    // compilers turn into vector code.
    ToScreenOrder(sceneRow + from, to - from, screenOrdered_.data() + from);
    const std::uint32_t* source = screenOrdered_.data();
    const int width = right - left;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t* at = source + across_.first[std::size_t(left + x)];
        leftOfPair_[std::size_t(x)] = at[0];
        rightOfPair_[std::size_t(x)] = at[1];
    }
    const auto* a = reinterpret_cast<const std::uint8_t*>(leftOfPair_.data());
    const auto* b = reinterpret_cast<const std::uint8_t*>(rightOfPair_.data());
    const std::uint16_t* leftWeights = leftByteWeights_.data() + std::size_t(left) * 4;
    const std::uint16_t* rightWeights = rightByteWeights_.data() + std::size_t(left) * 4;
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    for (int i = 0; i < width * 4; ++i)
        o[i] = std::uint8_t(std::uint16_t(std::uint16_t(a[i] * leftWeights[i]) + std::uint16_t(b[i] * rightWeights[i]) + 128u) >> 8);
}

bool SceneScaler::FindRuns(const Pixel* sceneRow, int from, int to) {
    if (sceneRow == runsOf_) return runsFound_;
    runsOf_ = sceneRow;
    runsFound_ = false;
    // Filling pays once runs average several screen pixels; a row of detail is left to the
    // blend of every pixel, which is vector code.
    const int mostRuns = (to - from) / 4 + 1;
    runStarts_.clear();
    for (int j = from; j < to; j = RunEnd(sceneRow, j, to)) {
        if (int(runStarts_.size()) == mostRuns) return false;
        runStarts_.push_back(j);
    }
    runStarts_.push_back(to);
    return runsFound_ = true;
}

void SceneScaler::DrawRuns(const Pixel* sceneRow, int left, int right, std::uint32_t* out) const {
    const auto blendUpTo = [&](int& x, int end) {
        for (; x < end; ++x) {
            const int first = across_.first[std::size_t(x)];
            const std::uint32_t a = ToScreen(sceneRow[first]);
            const std::uint32_t next = rightByteWeights_[std::size_t(x) * 4];
            out[x - left] = next == 0 ? a : Blend(a, ToScreen(sceneRow[first + 1]), next);
        }
    };
    int x = left;
    for (std::size_t r = 0; r + 1 < runStarts_.size(); ++r) {
        const int start = runStarts_[r], end = runStarts_[r + 1];
        // The screen pixels that read nothing but this run.
        const int within = std::max(x, screenFrom_[std::size_t(start)]), beyond = std::min(right, screenUntil_[std::size_t(end)]);
        blendUpTo(x, within);
        if (beyond > x) {
            FillPixels(out + (x - left), beyond - x, ToScreen(sceneRow[start]));
            x = beyond;
        }
    }
    blendUpTo(x, right);
}

namespace {

// Two rows blended byte by byte in 16 bits, the same sums as the packed ones. Where the rows
// agree, as they do over most of a flat picture, the blend is the pixels themselves.
void BlendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint16_t upperWeight, std::uint16_t lowerWeight,
               std::uint32_t* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i wu = _mm_set1_epi16(short(upperWeight)), wl = _mm_set1_epi16(short(lowerWeight));
    const auto blend = [&](__m128i a, __m128i b) {
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, wu), _mm_mullo_epi16(b, wl)), half);
        return _mm_srli_epi16(sum, 8);
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        __m128i* to = reinterpret_cast<__m128i*>(out + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)) == 0xFFFF) {
            _mm_storeu_si128(to, a);
            continue;
        }
        const __m128i low = blend(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(to, _mm_packus_epi16(low, high));
    }
#endif
    const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    for (int i = x * 4; i < width * 4; ++i) {
        const std::uint16_t sum = std::uint16_t(std::uint16_t(a[i] * upperWeight) + std::uint16_t(b[i] * lowerWeight) + 128u);
        o[i] = std::uint8_t(sum >> 8);
    }
}

}  // namespace

void SceneScaler::Scale(const Pixel* scene, const ScreenRect& screenPart, void* screen, int screenPitch) {
    const ScreenRect part = screenPart.Intersect(area_).Offset(-area_.left, -area_.top);
    if (part.Empty()) return;
    const int width = part.Width();
    const std::size_t rowLength = std::size_t(area_.Width());
    std::fill(rowHeld_.begin(), rowHeld_.end(), -1);
    runsOf_ = nullptr;
    const auto screenRow = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<char*>(screen) + std::ptrdiff_t(y + area_.top) * screenPitch) + part.left +
               area_.left;
    };
    const auto sceneRowAt = [&](int sceneRow) { return scene + std::size_t(sceneRow) * std::size_t(sceneWidth_); };
    // A scene row scaled across goes straight to the first screen row that is nothing but it, if
    // this part has one, and is read back from there: that row needs no copy.
    const auto rowScaled = [&](int sceneRow) -> const std::uint32_t* {
        const std::size_t slot = std::size_t(sceneRow % down_.maxTaps);
        if (rowHeld_[slot] != sceneRow) {
            const int only = onlyRowOf_[std::size_t(sceneRow)];
            std::uint32_t* row = only >= part.top && only < part.bottom ? screenRow(only) : rows_.data() + slot * rowLength;
            ScaleRow(sceneRowAt(sceneRow), part.left, part.right, row);
            rowHeld_[slot] = sceneRow;
            rowAt_[slot] = row;
        }
        return rowAt_[slot];
    };
    // The scene pixels this part reads of each row. Named apart rather than bound as a pair, since
    // the lambdas below capture them and clang before 16 cannot capture a structured binding.
    const std::pair<int, int> sceneSpan = across_.SourceSpanOf(part.left, part.right);
    const int sceneFrom = sceneSpan.first;
    const int sceneTo = sceneSpan.second;
    const auto rowsAgree = [&](int upper) {
        return std::memcmp(sceneRowAt(upper) + sceneFrom, sceneRowAt(upper + 1) + sceneFrom, std::size_t(sceneTo - sceneFrom) * sizeof(Pixel)) == 0;
    };
    // A screen row that is one scene row scaled across. Drawn again from the row's runs where it
    // has few, since filling is faster than copying (no line of the screen is read before it is
    // written); else copied from where the row was scaled.
    const bool enlargedAcross = across_.maxTaps <= 2 && area_.Width() != sceneWidth_;
    const auto drawSceneRow = [&](int sceneRow, std::uint32_t* out) {
        const std::size_t slot = std::size_t(sceneRow % down_.maxTaps);
        if (rowHeld_[slot] == sceneRow && rowAt_[slot] == out) return;
        const Pixel* row = sceneRowAt(sceneRow);
        if (enlargedAcross && FindRuns(row, sceneFrom, sceneTo)) {
            DrawRuns(row, part.left, part.right, out);
            if (rowHeld_[slot] != sceneRow) {  // later blends read it from here
                rowHeld_[slot] = sceneRow;
                rowAt_[slot] = out;
            }
            return;
        }
        const std::uint32_t* scaled = rowScaled(sceneRow);
        if (scaled != out) std::memcpy(out, scaled, std::size_t(width) * 4);
    };
    for (int y = part.top; y < part.bottom; ++y) {
        std::uint32_t* out = screenRow(y);
        const int firstRow = down_.first[std::size_t(y)];
        const std::uint16_t* weights = down_.weight.data() + down_.tapsAt[std::size_t(y)];
        const int taps = down_.Taps(y);
        // Two scene rows that agree blend to either of them, as over most of a flat picture.
        if (taps == 1 || (taps == 2 && rowsAgree(firstRow))) {
            drawSceneRow(firstRow, out);
        } else if (taps == 2) {
            const std::uint32_t* upper = rowScaled(firstRow);
            BlendRows(upper, rowScaled(firstRow + 1), weights[0], weights[1], out, width);
        } else {
            for (int t = 0; t < taps; ++t) rowScaled(firstRow + t);
            for (int x = 0; x < width; ++x) {
                std::uint32_t rb = kHalf, ga = kHalf;
                for (int t = 0; t < taps; ++t) {
                    const std::uint32_t p = rowAt_[std::size_t((firstRow + t) % down_.maxTaps)][x];
                    rb += (p & kLanes) * weights[t];
                    ga += ((p >> 8) & kLanes) * weights[t];
                }
                out[x] = Weighted(rb, ga);
            }
        }
    }
}

void SceneScaler::Fill(const ScreenRect& rect, Pixel colour, void* screen, int screenPitch) const {
    const ScreenRect inside = rect.Intersect({0, 0, screenWidth_, screenHeight_});
    if (inside.Empty()) return;
    const std::uint32_t value = ToScreen(colour);
    for (int y = inside.top; y < inside.bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(screen) + std::ptrdiff_t(y) * screenPitch);
        FillPixels(row + inside.left, inside.Width(), value);
    }
}

namespace {

// How many scene rows above and below a row its bar colour is averaged over.
constexpr int kBarSmoothingRows = 24;

Pixel AverageOf(const Pixel* pixels, int count, int step) {
    std::uint64_t sum[3] = {};
    for (int i = 0; i < count; ++i) {
        const Colour c = ColourOf(pixels[std::ptrdiff_t(i) * step]);
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
    }
    const auto mean = [&](int channel) { return std::uint8_t((sum[channel] + std::uint64_t(count) / 2) / std::uint64_t(count)); };
    return PixelOf(Colour{mean(0), mean(1), mean(2)});
}

}  // namespace

SceneScaler::BarColours SceneScaler::BarColoursOf(const Pixel* scene) const {
    BarColours colours;
    colours.above = AverageOf(scene, sceneWidth_, 1);
    colours.below = AverageOf(scene + std::size_t(sceneHeight_ - 1) * std::size_t(sceneWidth_), sceneWidth_, 1);
    colours.besideRows.reserve(std::size_t(sceneHeight_));
    for (int row = 0; row < sceneHeight_; ++row) {
        const int from = std::max(0, row - kBarSmoothingRows), to = std::min(sceneHeight_, row + kBarSmoothingRows + 1);
        colours.besideRows.push_back(AverageOf(scene + std::size_t(from) * std::size_t(sceneWidth_), to - from, sceneWidth_));
    }
    return colours;
}

void SceneScaler::DrawBars(const BarColours& colours, void* screen, int screenPitch) const {
    Fill({0, 0, screenWidth_, area_.top}, colours.above, screen, screenPitch);
    Fill({0, area_.bottom, screenWidth_, screenHeight_}, colours.below, screen, screenPitch);
    if (area_.left == 0 && area_.right == screenWidth_) return;
    for (int y = area_.top; y < area_.bottom; ++y) {
        const Pixel colour = colours.besideRows[std::size_t(down_.first[std::size_t(y - area_.top)])];
        Fill({0, y, area_.left, y + 1}, colour, screen, screenPitch);
        Fill({area_.right, y, screenWidth_, y + 1}, colour, screen, screenPitch);
    }
}

}  // namespace cg
