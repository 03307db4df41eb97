#pragma once
#include <memory>

#include "text/FontFinder.h"
#include "text/Typesetter.h"

namespace cg {

// Typefaces drawn by SDL_ttf, which shapes each line with HarfBuzz in its script and direction,
// so joined and right-to-left scripts come out as they are written.
class TtfTypefaces : public Typefaces {
public:
    TtfTypefaces();
    ~TtfTypefaces() override;
    TtfTypefaces(const TtfTypefaces&) = delete;
    TtfTypefaces& operator=(const TtfTypefaces&) = delete;

    // The typeface through fontconfig (FindFont); null when none opens.
    std::unique_ptr<Typesetter> For(std::string_view language, std::span<const std::string> texts) override;
    // The typeface in a given file.
    std::unique_ptr<Typesetter> Open(const FontFile& font);

private:
    bool started_ = false;
};

}  // namespace cg
