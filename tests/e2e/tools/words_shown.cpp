// Writes each picture that carries words as the program shows it, its words drawn over it, for
// the end-to-end tests to compare the screen with:
//   crayon-words-shown PROGRAM_DIR OUT_DIR
// in the language the environment and the settings file choose, as the program would; OUT_DIR
// gets PICTURE/<name>.png for each such picture.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>

#include "main/Settings.h"
#include "text/BookWords.h"
#include "text/TtfTypesetter.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/sdl/SdlPictureCodec.h"

int main(int argc, char** argv) {
    const cg::SdlPictureCodec pictures;
    cg::UsePictureCodec(pictures);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path program = argv[1], out = argv[2];
    try {
        cg::HeadlessPlatform platform;
        cg::Window window(platform);
        cg::TtfTypefaces typefaces;
        const cg::BookWords words(window, &typefaces, cg::LoadSettings(std::cerr).language, program);
        std::set<std::string> done;
        for (const cg::PlacedText& text : cg::TheWordsTable()) {
            for (const std::string& relative : cg::PicturesOfPlace(text.place)) {
                if (!done.insert(relative).second) continue;
                const cg::PictureRef picture = cg::LoadPicture(program / relative).Value();
                // Drawn as a background at the scene's corner, where nothing lies over it.
                window.SetBackground(picture);
                cg::Frame frame;
                window.Compose(frame);
                cg::Picture shown(picture->width, picture->height);
                for (int y = 0; y < shown.height && y < cg::Frame::kHeight; ++y)
                    for (int x = 0; x < shown.width && x < cg::Frame::kWidth; ++x) shown.SetColour(x, y, frame.ColourAt(x, y));
                std::filesystem::create_directories((out / relative).parent_path());
                cg::SavePng(shown, (out / relative).string() + ".png");
            }
        }
        std::cout << words.Language().language << '\n';
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crayon-words-shown: %s\n", error.what());
        return 1;
    }
    return 0;
}
