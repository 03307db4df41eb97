#pragma once
#include <map>
#include <string>

#include "toolkit/Control.h"

struct SDL_Cursor;

namespace cg {

// The pointers the window shows: its own (from the design folder's images), a control's icon made
// into a pointer once and kept, and the desktop's arrow for anything else.
class SdlCursors {
public:
    explicit SdlCursors(const std::string& designDirectory);
    ~SdlCursors();
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    void Show(CursorKind cursor, const Picture* customIcon);

private:
    SDL_Cursor* CursorFor(CursorKind cursor, const Picture* customIcon);

    std::map<CursorKind, SDL_Cursor*> cursors_;
    std::map<std::string, SDL_Cursor*> iconCursors_;
    SDL_Cursor* arrow_ = nullptr;
};

}  // namespace cg
