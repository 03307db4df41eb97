#pragma once
#include <map>
#include <string>
#include <unordered_map>

#include "toolkit/Picture.h"

namespace cg {

// Decoded pictures by file. A file asked for again under the same spelling yields the very same
// picture object, so a control can tell by identity that it is asked to show what it already
// shows (roll-over handlers do so on every pointer move). Under another spelling the pixels are
// copied, not decoded again, and that copy is then kept under its own spelling.
//
// Small pictures (buttons, swatches, thumbnails, pointers) stay for the program's life: they are
// shown again and again. Large ones (backgrounds, pages, overlay panels) stay only while something
// holds them, so a background or page nobody shows any more gives its memory back.
class PictureCache {
public:
    // What identifies one version of a file: a file that changed or was replaced is a new one.
    struct Stamp {
        long long size = -1;
        long long mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    // The picture of `file` as `source` names it, or null when it must be decoded; a failure when
    // this version of the file is already known not to decode.
    Result<PictureRef> Find(const std::string& file, Stamp stamp, const std::string& source);
    void Keep(const std::string& file, Stamp stamp, const PictureRef& picture);
    void KeepUndecodable(const std::string& file, Stamp stamp);
    void Forget(const std::string& file) { entries_.erase(file); }
    void Clear() { entries_.clear(); }

    // Pictures of at most this many pixels are kept whether or not they are shown.
    static constexpr long long kSmallPixels = 256LL * 256;

private:
    struct Slot {
        PictureRef kept;                  // small pictures
        std::weak_ptr<const Picture> held;  // large ones, while someone holds them
        PictureRef Live() const { return kept ? kept : held.lock(); }
    };
    struct Entry {
        Stamp stamp;
        bool undecodable = false;
        std::map<std::string, Slot> bySource;
    };
    static void Put(Entry& entry, const PictureRef& picture);

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace cg
