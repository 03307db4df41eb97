#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Window.h"

namespace cg {

class Folders;
class Gallery;
class MusicSwitch;
class Palette;
class Screens;
class SoundEffects;
class Undo;

// Roll-over pictures. The platform tells nobody when the pointer leaves a control, so a button's
// own mouse move shows its hover picture and whatever lies around it (the window background, the
// canvas, a neighbouring button, an overlay's picture) puts it back to normal. Which mouse move
// resets which control is a table; the resets are deliberately not symmetric.
class Hover {
public:
    struct Features {
        const SoundEffects& sounds;
        const MusicSwitch& music;
        Palette& palette;
        Gallery& gallery;
        const Screens& screens;
        const Undo& undo;
    };
    Hover(Window& window, const Folders& folders, Features features);

    // The canvas's mouse move when it draws nothing.
    void OnCanvasMove() { Run(canvasRow_); }
    // The music button's normal picture for how its switch stands now (switched on at start).
    void ShowMusicButtonAtRest();

private:
    enum class Kind { Button, SoundButton, MusicButton, UndoButton, Swatches, LitThumbnail };
    struct Step {
        Kind kind;
        bool lit;                   // the hover picture, else the normal one
        Control* control;           // a button's
        std::string_view normal, hover;  // a button's two pictures
    };
    struct Row {
        const Control* owner = nullptr;  // null: the window's own mouse move
        bool guarded = false;            // the move counts only while the owner stands at its place
        float guardTop = 0;
        std::vector<Step> steps;
    };

    static Kind KindOf(std::string_view target);
    // Loads the row's pictures in order; the first picture that cannot be read ends the handler
    // (the window's trap reports it), leaving the ones before it in place.
    void Run(const Row& row);

    const Folders& folders_;
    Features features_;
    Control& musicButton_;
    std::vector<Row> rows_;
    Row canvasRow_;
};

}  // namespace cg
