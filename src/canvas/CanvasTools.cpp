#include "canvas/CanvasTools.h"

#include "canvas/BucketTool.h"
#include "canvas/PencilTool.h"
#include "canvas/PointerRounding.h"
#include "toolkit/Trap.h"
#include "ui/Assets.h"
#include "ui/Catalogue.h"
#include "ui/Folders.h"

namespace cg {
namespace {

template <class T>
std::unique_ptr<Tool> Make(const ToolParts& parts) {
    return std::make_unique<T>(parts);
}

// One row a tool: the button that chooses it (by its name in the layout, whose pictures are its
// looks "normal" and "chosen"), the pointer over the page while it is chosen, and the tool. The
// buttons are dressed in this order when the choice changes.
struct ToolRow {
    ToolKind kind;
    std::string_view button;
    std::string_view pointer;
    std::unique_ptr<Tool> (*make)(const ToolParts& parts);
};
constexpr ToolRow kTools[] = {
    {ToolKind::Pencil, "pencilButton", asset::kPencilPointer, Make<PencilTool>},
    {ToolKind::Bucket, "bucketButton", asset::kBucketPointer, Make<BucketTool>},
};

std::size_t RowOf(ToolKind kind) {
    std::size_t row = 0;
    while (kTools[row].kind != kind) ++row;
    return row;
}

}  // namespace

CanvasTools::CanvasTools(Window& window, const Controls& controls, const Folders& folders, CanvasHistory& history, CurrentColour colour,
                         const EffectSound& sounds)
    : controls_(controls), folders_(folders) {
    const ToolParts parts{controls.canvas, history, std::move(colour), sounds, stroke_};
    for (const ToolRow& row : kTools) {
        tools_.push_back(row.make(parts));
        buttons_.push_back(&CatalogueControl(window, row.button));
        buttons_.back()->Click = [this, kind = row.kind] { Choose(kind); };
    }
    // Every press, with any tool, is where a stroke would start.
    controls.canvas.MouseDown = [this](MouseButton button, float x, float y) {
        stroke_ = {RoundHalfEven(x), RoundHalfEven(y)};
        Chosen().Press(button, stroke_.x, stroke_.y);
    };
    controls.canvas.MouseMove = [this](MouseButtons held, float x, float y) { Chosen().Move(held, x, y); };
    controls.canvas.MouseUp = [this](MouseButton button, float, float) { Chosen().Release(button); };
}

Tool& CanvasTools::Chosen() const { return *tools_[RowOf(current_)]; }

// The tool is switched before anything is loaded, so a missing picture or pointer file still
// leaves the chosen tool working (the pointer files are not among the files checked at start).
void CanvasTools::Choose(ToolKind tool) {
    current_ = tool;
    Trap("choose tool", [&] {
        for (std::size_t row = 0; row < std::size(kTools); ++row) {
            const ControlAssets& looks = AssetsOf(kTools[row].button);
            buttons_[row]->SetPicture(folders_.LoadAsset(kTools[row].kind == tool ? looks.chosen : looks.normal));
        }
        controls_.canvas.SetMouseIcon(folders_.LoadAsset(kTools[RowOf(tool)].pointer));
    });
}

}  // namespace cg
