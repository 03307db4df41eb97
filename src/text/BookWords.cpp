#include "text/BookWords.h"

#include <cstdlib>
#include <iostream>

#include "text/WordsTable.h"
#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

// A damaged catalogue leaves the book in English rather than without a start.
Translations ReadCatalogue(ChosenLanguage& language) {
    if (language.catalogue.empty()) return {};
    try {
        return Translations::Read(language.catalogue);
    } catch (const ToolkitError& error) {
        std::cerr << "crayon-garden: " << error.what() << "; the book speaks English\n";
        language = {std::string(kSourceLanguage), {}};
        return {};
    }
}

}  // namespace

BookWords::BookWords(Window& window, Typefaces* typefaces, std::string_view languageSetting, const std::filesystem::path& programDirectory,
                     std::ostream* shownWords)
    : window_(window),
      language_(ChooseLanguage(WantedLanguages(languageSetting, [](const char* name) { return std::getenv(name); }),
                               CatalogueFolders(programDirectory))) {
    if (typefaces == nullptr) return;
    const Translations translations = ReadCatalogue(language_);
    lettering_ = std::make_unique<BookLettering>(TheWordsTable(), language_.language, translations, *typefaces, programDirectory);
    lettering_->LogShownTexts(shownWords);
    window_.SetLettering(lettering_.get());
}

BookWords::~BookWords() { window_.SetLettering(nullptr); }

}  // namespace cg
