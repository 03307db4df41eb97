#include "toolkit/PictureCache.h"

#include "toolkit/ToolkitError.h"

namespace cg {

Result<PictureRef> PictureCache::Find(const std::string& file, Stamp stamp, const std::string& source) {
    const auto it = entries_.find(file);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (entry.stamp != stamp) {
        entries_.erase(it);
        return nullptr;
    }
    if (entry.undecodable) return Failed{"cannot decode " + source};
    if (const auto slot = entry.bySource.find(source); slot != entry.bySource.end())
        if (PictureRef live = slot->second.Live()) return live;
    for (const auto& [otherSource, slot] : entry.bySource) {
        const PictureRef live = slot.Live();
        if (!live) continue;
        auto renamed = std::make_shared<Picture>(*live);
        renamed->source = source;
        Put(entry, renamed);
        return renamed;
    }
    return nullptr;
}

void PictureCache::Put(Entry& entry, const PictureRef& picture) {
    Slot& slot = entry.bySource[picture->source];
    if ((long long)picture->width * picture->height <= kSmallPixels) slot = Slot{picture, {}};
    else slot = Slot{nullptr, picture};
}

void PictureCache::Keep(const std::string& file, Stamp stamp, const PictureRef& picture) {
    // A program shows some 150 files; a bound keeps a caller with endless names from growing it.
    if (entries_.size() > 512) entries_.clear();
    Entry& entry = entries_[file];
    if (entry.stamp != stamp || entry.undecodable) entry = Entry{stamp, false, {}};
    Put(entry, picture);
}

void PictureCache::KeepUndecodable(const std::string& file, Stamp stamp) {
    if (entries_.size() > 512) entries_.clear();
    entries_[file] = Entry{stamp, true, {}};
}

}  // namespace cg
