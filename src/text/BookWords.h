#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "text/BookLettering.h"
#include "text/LanguageChoice.h"
#include "toolkit/Window.h"

namespace cg {

// The book speaks the family's language: the language chosen from the settings and the
// environment, its catalogue read, and its words drawn over the window's pictures for as long as
// this lives.
class BookWords {
public:
    // `typefaces` null: no words are drawn (tests that do not look at them). `shownWords`, when
    // given, hears each text as it first shows (BookLettering::LogShownTexts).
    BookWords(Window& window, Typefaces* typefaces, std::string_view languageSetting, const std::filesystem::path& programDirectory,
              std::ostream* shownWords = nullptr);
    ~BookWords();
    BookWords(const BookWords&) = delete;
    BookWords& operator=(const BookWords&) = delete;

    const ChosenLanguage& Language() const { return language_; }
    // Null without typefaces.
    const BookLettering* Lettering() const { return lettering_.get(); }

private:
    Window& window_;
    ChosenLanguage language_;
    std::unique_ptr<BookLettering> lettering_;
};

}  // namespace cg
