#include "ui/Catalogue.h"

#include <string>

#include "toolkit/ToolkitError.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"

namespace cg {

std::string_view StartPicture(const LayoutEntry& entry) {
    if (entry.look.empty()) return {};
    return PictureOf(AssetsOf(entry.name, entry.state), entry.look);
}

Control& CatalogueControl(Window& window, std::string_view name) {
    Control* control = window.Find(std::string(name));
    if (control == nullptr) throw ToolkitError("the layout has no " + std::string(name));
    return *control;
}

void BuildControls(Window& window, const std::filesystem::path& programDirectory, const AddSurface& addCanvas) {
    for (const LayoutEntry& entry : TheLayout().controls) {
        Control* control = nullptr;
        switch (entry.kind) {
            case ControlKind::Picture: control = &window.AddPicture(entry.name); break;
            case ControlKind::Canvas: control = &addCanvas(window, entry.name); break;
            case ControlKind::Timer: {
                Timer& timer = window.AddTimer(entry.name);
                timer.SetInterval(kTimerInterval);
                timer.SetEnabled(false);
                continue;
            }
        }
        control->SetLeft(float(entry.left));
        control->SetTop(float(entry.top));
        control->SetSize(entry.width, entry.height);
        control->SetVisible(entry.visible);
        control->SetCursor(entry.cursor);
        control->SetFlat(entry.flat);
        control->SetTabIndex(entry.tabIndex);
        if (!entry.look.empty())
            Trap(entry.name, "start picture", [&] { control->SetPicture(LoadPicture(programDirectory / StartPicture(entry)).Value()); });
    }
    window.SetCursor(CursorKind::Arrow);
    Trap("window", "start picture", [&] { window.SetBackground(LoadPicture(programDirectory / asset::kMainBackground).Value()); });
    window.SetFocus(&CatalogueControl(window, "canvas"));
}

}  // namespace cg
