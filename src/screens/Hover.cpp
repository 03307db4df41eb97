#include "screens/Hover.h"

#include <array>

#include "assets/Folders.h"
#include "audio/MusicSwitch.h"
#include "audio/SoundEffects.h"
#include "canvas/Undo.h"
#include "gallery/Gallery.h"
#include "main/Catalogue.h"
#include "palette/Palette.h"
#include "screens/Screens.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"

namespace cg {
namespace {

// The two switches show the pair of their current state.
const ControlAssets& SwitchPictures(std::string_view button, bool on) { return AssetsOf(button, on ? "on" : "off"); }

// Targets that are not one button.
constexpr std::string_view kAllSwatches = "swatches";          // each crayon at rest
constexpr std::string_view kLitThumbnailTarget = "litThumbnail";  // back to white, while the gallery shows
constexpr std::string_view kWindow = "window";

struct StepName {
    std::string_view target;
    bool lit;
};
struct RowName {
    std::string_view owner;
    bool guarded;
    std::array<StepName, 9> steps;  // ends at the first empty target
};

constexpr bool N = false;  // the normal picture
constexpr bool H = true;   // the hover picture

// clang-format off
constexpr RowName kWindowRow{kWindow, false, {{{"galleryButton", N}, {kAllSwatches, N}, {"eraserButton", N}, {"freshPageButton", N}, {"backButton", N}, {kLitThumbnailTarget, N}, {"soundButton", N}, {"musicButton", N}, {"undoButton", N}}}};
constexpr RowName kCanvasRow{"canvas", true, {{{"galleryButton", N}, {"eraserButton", N}, {"freshPageButton", N}, {"soundButton", N}, {"musicButton", N}, {"undoButton", N}}}};
constexpr RowName kControlRows[] = {
    {"galleryButton",    true,  {{{"galleryButton", H}, {"eraserButton", N}, {"freshPageButton", N}, {"soundButton", N}}}},
    {"soundButton",      true,  {{{"soundButton", H}, {"eraserButton", N}, {"freshPageButton", N}}}},
    {"musicButton",      true,  {{{"musicButton", H}, {"eraserButton", N}, {"freshPageButton", N}, {"soundButton", N}}}},
    {"eraserButton",     true,  {{{"eraserButton", H}, {"freshPageButton", N}}}},
    {"freshPageButton",  true,  {{{"freshPageButton", H}, {"eraserButton", N}}}},
    {"backButton",       true,  {{{"backButton", H}}}},
    {"undoButton",       true,  {{{"undoButton", H}}}},
    {"exitPrompt",       false, {{{"yesButton", N}, {"noButton", N}}}},
    {"yesButton",        true,  {{{"yesButton", H}}}},
    {"noButton",         true,  {{{"noButton", H}}}},
    {"aboutPanel",       false, {{{"aboutCloseButton", N}, {"makerLink", N}, {"productLink", N}}}},
    {"aboutCloseButton", true,  {{{"aboutCloseButton", H}}}},
    {"makerLink",        true,  {{{"makerLink", H}}}},
    {"productLink",      true,  {{{"productLink", H}}}},
    {"grownUpCheck",     false, {{{"grownUpCloseButton", N}}}},
    {"grownUpCloseButton", true, {{{"grownUpCloseButton", H}}}},
};
// clang-format on

}  // namespace

Hover::Hover(Window& window, const Folders& folders, Features features)
    : folders_(folders), features_(features), musicButton_(CatalogueControl(window, "musicButton")) {
    const auto resolve = [&window](const RowName& name) {
        Row row;
        row.guarded = name.guarded;
        if (name.owner != kWindow) {
            row.owner = &CatalogueControl(window, name.owner);
            row.guardTop = float(CatalogueEntryOf(name.owner).top);
        }
        for (const StepName& step : name.steps) {
            if (step.target.empty()) break;
            Step resolved{KindOf(step.target), step.lit, nullptr, {}, {}};
            if (resolved.kind != Kind::Swatches && resolved.kind != Kind::LitThumbnail) resolved.control = &CatalogueControl(window, step.target);
            if (resolved.kind == Kind::Button) {
                resolved.normal = AssetsOf(step.target).normal;
                resolved.hover = AssetsOf(step.target).hover;
            }
            row.steps.push_back(std::move(resolved));
        }
        return row;
    };
    window.MouseMove = [this, row = resolve(kWindowRow)](MouseButtons, float, float) { Run(row); };
    canvasRow_ = resolve(kCanvasRow);
    for (const RowName& name : kControlRows) {
        Control& owner = CatalogueControl(window, name.owner);
        owner.MouseMove = [this, row = resolve(name)](MouseButtons, float, float) { Run(row); };
    }
}

void Hover::ShowMusicButtonAtRest() {
    const ControlAssets& pair = SwitchPictures("musicButton", features_.music.On());
    Trap("music button", [&] { musicButton_.SetPicture(folders_.LoadAsset(pair.normal)); });
}

// Targets whose pictures follow a feature's state; every other button has the catalogue's picture
// and its hover twin.
Hover::Kind Hover::KindOf(std::string_view target) {
    if (target == kAllSwatches) return Kind::Swatches;
    if (target == kLitThumbnailTarget) return Kind::LitThumbnail;
    if (target == "soundButton") return Kind::SoundButton;
    if (target == "musicButton") return Kind::MusicButton;
    if (target == "undoButton") return Kind::UndoButton;
    return Kind::Button;
}

void Hover::Run(const Row& row) {
    if (row.guarded && row.owner->Top() != row.guardTop) return;
    for (const Step& step : row.steps) {
        const bool lit = step.lit;
        switch (step.kind) {
            case Kind::Button: step.control->SetPicture(folders_.LoadAsset(lit ? step.hover : step.normal)); break;
            case Kind::SoundButton: {
                const ControlAssets& pair = SwitchPictures("soundButton", features_.sounds.On());
                step.control->SetPicture(folders_.LoadAsset(lit ? pair.hover : pair.normal));
                break;
            }
            case Kind::MusicButton: {
                const ControlAssets& pair = SwitchPictures("musicButton", features_.music.On());
                step.control->SetPicture(folders_.LoadAsset(lit ? pair.hover : pair.normal));
                break;
            }
            case Kind::UndoButton:
                step.control->SetPicture(folders_.LoadAsset(lit ? features_.undo.HoverPicture() : features_.undo.NormalPicture()));
                break;
            case Kind::Swatches: features_.palette.ShowAtRest(); break;
            case Kind::LitThumbnail:
                if (features_.screens.Current() == Screen::Gallery) features_.gallery.PutLitThumbnailBack();
                break;
        }
    }
}

}  // namespace cg
