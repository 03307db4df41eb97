#include "text/BookLettering.h"

#include <algorithm>
#include <ostream>

#include "text/Ink.h"
#include "toolkit/ToolkitError.h"
#include "ui/Assets.h"
#include "ui/Layout.h"

namespace cg {
namespace {

// A screen without controls of its own carries its words on its background.
struct ScreenPlace {
    std::string_view name;
    std::string_view background;
};
constexpr ScreenPlace kScreens[] = {{"galleryScreen", asset::kGalleryBackground}};

// `over` laid on `under` at (left, top), both with straight alpha.
void LayOver(Picture& under, const Picture& over, int left, int top) {
    for (int y = std::max(0, -top); y < over.height && y + top < under.height; ++y) {
        for (int x = std::max(0, -left); x < over.width && x + left < under.width; ++x) {
            Pixel& d = under.at(x + left, y + top);
            d = InkOver(over.at(x, y), d);
        }
    }
}

}  // namespace

std::vector<std::string> PicturesOfPlace(const std::string& place) {
    for (const ScreenPlace& screen : kScreens)
        if (screen.name == place) return {std::string(screen.background)};
    std::vector<std::string> pictures;
    for (const ControlAssets& row : AllControlAssets()) {
        if (row.control != place) continue;
        for (const std::string_view picture : {row.normal, row.hover, row.dimmed, row.chosen})
            if (!picture.empty()) pictures.emplace_back(picture);
    }
    if (pictures.empty()) throw ToolkitError("the words table names " + place + ", which has no pictures");
    return pictures;
}

BookLettering::BookLettering(const std::vector<PlacedText>& table, std::string language, const Translations& translations,
                             Typefaces& typefaces, const std::filesystem::path& programDirectory)
    : language_(std::move(language)) {
    texts_.reserve(table.size());
    std::vector<std::string> shown;
    for (const PlacedText& placed : table) {
        const std::string text(placed.translated ? translations.Translate(placed.text) : std::string_view(placed.text));
        texts_.push_back({&placed, text, WritingOf(text), {}});
        shown.push_back(text);
    }
    const std::unique_ptr<Typesetter> typesetter = typefaces.For(language_, shown);
    if (!typesetter) return;
    // Each place's layer covers the boxes of all its texts.
    for (SetText& text : texts_) {
        const PlacedText& p = *text.placed;
        text.fitted = FitText(*typesetter, text.shown, p.style, p.width, p.height);
        auto [it, added] = byPlace_.try_emplace(p.place);
        Layer& layer = it->second;
        if (added) {
            layer.left = p.left;
            layer.top = p.top;
        }
        const int right = std::max(layer.left + layer.picture.width, p.left + p.width);
        const int bottom = std::max(layer.top + layer.picture.height, p.top + p.height);
        layer.left = std::min(layer.left, p.left);
        layer.top = std::min(layer.top, p.top);
        layer.picture.width = right - layer.left;
        layer.picture.height = bottom - layer.top;
        layer.texts.push_back(&text);
    }
    for (auto& [place, layer] : byPlace_) {
        layer.picture.pixels.assign(std::size_t(layer.picture.width) * std::size_t(layer.picture.height), 0);
        for (const SetText* text : layer.texts) Draw(*typesetter, *text, layer);
        for (const std::string& picture : PicturesOfPlace(place)) byPicture_[(programDirectory / picture).string()] = &layer;
    }
}

void BookLettering::Draw(Typesetter& typesetter, const SetText& text, Layer& layer) {
    const PlacedText& p = *text.placed;
    const FittedText& fitted = text.fitted;
    // The pictures are the same in every language, so a box's alignment, which places a text
    // beside a picture's other parts, is too.
    const Alignment alignment = p.alignment;
    int y = p.top - layer.top + (p.height - fitted.height) / 2;
    for (const std::string& line : fitted.lines) {
        const Picture drawn = typesetter.DrawLine(line, fitted.style, text.writing);
        const int room = p.width - drawn.width;
        const int x = p.left - layer.left + (alignment == Alignment::Left ? 0 : alignment == Alignment::Right ? room : room / 2);
        LayOver(layer.picture, drawn, x, y);
        y += drawn.height;
    }
}

Lettering::Words BookLettering::WordsOver(const Picture& picture) const {
    const auto found = byPicture_.find(picture.source);
    if (found == byPicture_.end()) return {};
    const Layer& layer = *found->second;
    if (log_ != nullptr && logged_.insert(&layer).second) {
        for (const SetText* text : layer.texts) *log_ << text->placed->place << ": " << text->shown << '\n';
        log_->flush();
    }
    return {&layer.picture, layer.left, layer.top};
}

const Picture* BookLettering::WordsOf(const std::string& place) const {
    const auto found = byPlace_.find(place);
    return found == byPlace_.end() ? nullptr : &found->second.picture;
}

}  // namespace cg
