#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "text/Translations.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// A catalogue laid out as msgfmt writes one, in either byte order.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false) {
    std::string bytes;
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += char(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
    };
    const auto n = std::uint32_t(entries.size());
    const std::uint32_t originals = 28, translated = originals + 8 * n;
    std::uint32_t at = translated + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translated);
    word(0);
    word(0);
    std::string strings;
    std::vector<std::uint32_t> table;
    for (int side = 0; side < 2; ++side)
        for (const auto& [text, translation] : entries) {
            const std::string& s = side == 0 ? text : translation;
            word(std::uint32_t(s.size()));
            word(at + std::uint32_t(strings.size()));
            strings += s + '\0';
        }
    return bytes + strings;
}

TEST(Translations, ReadsEitherByteOrderAndLeavesTheRestInEnglish) {
    for (const bool bigEndian : {false, true}) {
        const Translations t = Translations::Parse(
            Catalogue({{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"Back", "Retour"}, {"Yes", "Oui"}, {"Close", ""}}, bigEndian), "fr.mo");
        EXPECT_EQ(t.Translate("Back"), "Retour");
        EXPECT_EQ(t.Translate("Yes"), "Oui");
        // An empty translation and a text the catalogue does not hold stay as written; the header is
        // no translation of the empty text.
        EXPECT_EQ(t.Translate("Close"), "Close");
        EXPECT_EQ(t.Translate("No"), "No");
        EXPECT_EQ(t.Translate(""), "");
        EXPECT_EQ(t.Size(), 2u);
    }
}

TEST(Translations, RefusesWhatIsNoCatalogue) {
    const std::string good = Catalogue({{"Back", "Retour"}});
    std::string pointingPast = good;
    pointingPast[28 + 4] = char(0xF0);  // the first string's start far past the end
    for (const std::string& bytes : {std::string(), std::string("GIF89a and so on"), good.substr(0, 20), pointingPast}) {
        try {
            Translations::Parse(bytes, "broken.mo");
            ADD_FAILURE() << "read " << bytes.size() << " bytes as a catalogue";
        } catch (const ToolkitError& error) {
            EXPECT_NE(std::string(error.what()).find("broken.mo"), std::string::npos) << error.what();
        }
    }
}

TEST(Translations, ReadsTheBuildsOwnCatalogue) {
    const Translations french = Translations::Read(std::string(CG_BIN_DIR) + "/locale/fr/LC_MESSAGES/crayon-garden.mo");
    EXPECT_EQ(french.Translate("Yes"), "Oui");
    EXPECT_THROW(Translations::Read(std::string(CG_BIN_DIR) + "/locale/xx/LC_MESSAGES/crayon-garden.mo"), ToolkitError);
}

}  // namespace
}  // namespace cg
