#include "toolkit/HeadlessPlatform.h"

#include "toolkit/ToolkitError.h"

namespace cg {

std::optional<InputEvent> HeadlessPlatform::WaitEvent(std::optional<std::uint64_t> deadlineMs) {
    if (!queue.empty()) {
        InputEvent event = queue.front();
        queue.pop_front();
        return event;
    }
    if (deadlineMs) {
        if (*deadlineMs > now) now = *deadlineMs;
        return std::nullopt;
    }
    if (quitWhenIdle) return InputEvent{InputEvent::Type::Quit};
    return std::nullopt;
}

void HeadlessPlatform::SetWindowVisible(bool visible) {
    windowVisible = visible;
    if (visible) minimized = false;
    if (visible && !firstShownAt) firstShownAt = now;
    calls.push_back(visible ? "show" : "hide");
}

void HeadlessPlatform::MinimizeWindow() {
    minimized = true;
    calls.push_back("minimize");
}

void HeadlessPlatform::SetPointer(CursorKind cursor, const Picture* customIcon) {
    pointer = cursor;
    pointerIcon = customIcon;
}

void HeadlessPlatform::EnterFullScreen() {
    calls.push_back("full screen");
    if (refuseDisplay) throw ToolkitError("the display refused full screen");
    fullscreen = true;
}

void HeadlessPlatform::LeaveFullScreen() {
    calls.push_back("leave full screen");
    fullscreen = false;
}

bool HeadlessPlatform::LockKeyboard() {
    calls.push_back("lock keyboard");
    keyboardLocked = !refuseKeyboardLock;
    return keyboardLocked;
}

void HeadlessPlatform::UnlockKeyboard() {
    calls.push_back("unlock keyboard");
    keyboardLocked = false;
}

}  // namespace cg
