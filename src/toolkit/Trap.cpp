#include "toolkit/Trap.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace cg {

void ReportTrapped(std::string_view who, std::string_view event, std::string_view what) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::lock_guard lock(mutex);
    std::string where(who);
    if (!event.empty()) where.append(" ").append(event);
    if (!reported.insert(where + '\n' + std::string(what)).second) return;
    std::fprintf(stderr, "crayon-garden: %s failed: %.*s\n", where.c_str(), int(what.size()), what.data());
}

}  // namespace cg
