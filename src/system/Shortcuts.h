#pragma once
#include "main/Controls.h"

namespace cg {

class Overlays;
class Printing;
class Undo;

// The grown-ups' shortcuts, Ctrl+P (print), Ctrl+X (the exit prompt), Ctrl+R (the about panel),
// Ctrl+Z (undo) and Ctrl+Y (redo), reached from the window and the main screen's controls; the gallery and the
// overlays' buttons have no key handler, so a key while one of them has the focus does nothing.
class Shortcuts {
public:
    Shortcuts(Window& window, const Controls& controls, Printing& printing, Overlays& overlays, Undo& undo);

private:
    // Ctrl must be the only modifier held: Ctrl+Shift+P is no shortcut.
    void OnKeyDown(int keyCode, int modifiers);

    Printing& printing_;
    Overlays& overlays_;
    Undo& undo_;
};

}  // namespace cg
