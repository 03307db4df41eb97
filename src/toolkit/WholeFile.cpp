#include "toolkit/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "toolkit/ToolkitError.h"

namespace cg {
namespace {

constexpr std::string_view kHalfWritten = ".saving";

[[noreturn]] void Fail(const std::string& path, const char* step, int error) {
    throw ToolkitError("cannot save " + path + " (" + step + ": " + std::strerror(error) + ")");
}

// The rename is only durable once the folder's own entry is on the disk; a folder that cannot be
// synced still holds the whole file under one name or the other, so this is done as well as it can.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string HalfWrittenName(const std::string& path) {
    const std::filesystem::path whole(path);
    return (whole.parent_path() / ("." + whole.filename().string() + std::string(kHalfWritten))).string();
}

void WriteWholeFile(const std::string& path, std::string_view bytes, mode_t mode) {
    const std::string temporary = HalfWrittenName(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) Fail(path, "open", errno);
    const char* step = nullptr;
    int error = 0;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            step = "write";
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += std::size_t(n);
    }
    // A full disk often shows only here: the bytes sat in memory until the flush asked for blocks.
    if (step == nullptr && ::fsync(fd) != 0) step = "flush", error = errno;
    if (::close(fd) != 0 && step == nullptr) step = "close", error = errno;
    if (step == nullptr && std::rename(temporary.c_str(), path.c_str()) != 0) step = "rename", error = errno;
    if (step != nullptr) {
        std::remove(temporary.c_str());
        Fail(path, step, error);
    }
    SyncFolderOf(path);
}

void RemoveHalfWrittenFiles(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const bool halfWritten = name.size() > kHalfWritten.size() && name.compare(name.size() - kHalfWritten.size(), kHalfWritten.size(), kHalfWritten) == 0;
        std::error_code ignored;
        if (halfWritten && entry->is_regular_file(ignored)) std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace cg
