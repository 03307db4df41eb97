#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/TextFit.h"
#include "text/Translations.h"
#include "text/WordsTable.h"
#include "toolkit/Lettering.h"

namespace cg {

// The words of the whole book in one language: every text of the words table translated, set
// into its box once, and drawn over each picture of its place whenever that picture shows.
class BookLettering : public Lettering {
public:
    // One text as it is set: where, in which words, and how it came out.
    struct SetText {
        const PlacedText* placed;
        std::string shown;  // translated
        Writing writing;
        FittedText fitted;
    };

    // `programDirectory` names the pictures as the window loads them. A language without a
    // typeface on this machine (`typefaces` finds none) draws no words; the pictures still show.
    BookLettering(const std::vector<PlacedText>& table, std::string language, const Translations& translations,
                  Typefaces& typefaces, const std::filesystem::path& programDirectory);

    Words WordsOver(const Picture& picture) const override;

    const std::string& Language() const { return language_; }
    const std::vector<SetText>& Texts() const { return texts_; }
    // The words drawn over one place (a control's name, or galleryScreen); null when none.
    const Picture* WordsOf(const std::string& place) const;

    // Each text, the first time it is drawn, is written as "place: text" on its own line to
    // `log` (for a test that must know what a screen says); null: nowhere.
    void LogShownTexts(std::ostream* log) { log_ = log; }

private:
    struct Layer {
        Picture picture;
        int left = 0, top = 0;
        std::vector<const SetText*> texts;
    };
    void Draw(Typesetter& typesetter, const SetText& text, Layer& layer);

    std::string language_;
    std::vector<SetText> texts_;
    std::map<std::string, Layer> byPlace_;
    std::unordered_map<std::string, const Layer*> byPicture_;  // by the picture's source, as loaded
    std::ostream* log_ = nullptr;
    mutable std::set<const Layer*> logged_;
};

// The pictures of a place, named relative to the program's folder.
std::vector<std::string> PicturesOfPlace(const std::string& place);

}  // namespace cg
