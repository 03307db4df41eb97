#pragma once
#include <map>
#include <string>

#include "toolkit/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace cg {

// The real platform: one borderless SDL window covering the screen, the 1024 x 768 scene scaled
// to it with its aspect kept, pointer positions mapped back, the keyboard grabbed while locked.
// SDL must have been initialised with video before one is made.
class SdlPlatform : public Platform {
public:
    // `designDirectory` holds the window's own design data: the cursor images and the icon.
    explicit SdlPlatform(const std::string& designDirectory);
    ~SdlPlatform() override;

    std::uint64_t NowMs() override;
    std::optional<InputEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override;
    void SleepUntil(std::uint64_t deadlineMs) override;
    void Present(const Frame& frame, const std::vector<ScreenRect>& changed) override;
    void SetWindowVisible(bool visible) override;
    void MinimizeWindow() override;
    void SetPointer(CursorKind cursor, const Picture* customIcon) override;
    void SetExclusiveFullscreen() override;
    void SetDisplayMode(int width, int height, int bitsPerPixel) override;
    void RestoreDisplayMode() override;
    bool LockKeyboard() override;
    void UnlockKeyboard() override;
    [[noreturn]] void EndProcess(int status) override;

private:
    std::optional<InputEvent> Translate(const void* sdlEvent);
    void ApplyKeyboardGrab();
    SDL_Cursor* CursorFor(CursorKind cursor, const Picture* customIcon);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::map<CursorKind, SDL_Cursor*> cursors_;
    std::map<std::string, SDL_Cursor*> iconCursors_;
    SDL_Cursor* arrow_ = nullptr;
    bool keepsPixels_ = false;  // the renderer's target keeps the last frame between presents
    bool keyboardLocked_ = false;
    bool minimized_ = false;
    bool shown_ = false;
};

}  // namespace cg
