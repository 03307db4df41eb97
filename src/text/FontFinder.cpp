#include "text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>

#include "text/Utf8.h"

namespace cg {
namespace {

// The families asked for, most wanted first: the look of the book's pictures, then a face with
// most of the world's alphabets, then whatever the desktop has.
constexpr const char* kFamilies[] = {"Comic Neue", "DejaVu Sans", "sans-serif"};

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// fontconfig names languages as RFC 3066 does: pt-br, not pt_BR.
std::string FontconfigLanguage(std::string_view language) {
    std::string name(language.substr(0, language.find_first_of(".@")));
    for (char& c : name) c = c == '_' ? '-' : char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name;
}

}  // namespace

FontFile FindFont(std::string_view language, std::span<const std::string> texts) {
    std::set<char32_t> needed;
    for (const std::string& text : texts)
        ForEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) {
            if (c > ' ') needed.insert(c);
        });
    if (!FcInit()) return {};
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    for (const char* family : kFamilies) FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    const std::string lang = FontconfigLanguage(language);
    if (!lang.empty()) FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return {};
    FontFile best;
    std::size_t bestCovered = 0;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
        std::size_t covered = 0;
        for (const char32_t c : needed) covered += FcCharSetHasChar(charset, FcChar32(c)) ? 1 : 0;
        if (best.path.empty() || covered > bestCovered) {
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            best = {reinterpret_cast<const char*>(file), index, covered == needed.size()};
            bestCovered = covered;
        }
        if (covered == needed.size()) break;
    }
    return best;
}

}  // namespace cg
