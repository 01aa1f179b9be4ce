#include "platform/OwnerOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace lantaro {

namespace {

bool WriteTo(const std::filesystem::path& file, int flags, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (fd < 0) {
        return false;
    }
    bool written = true;
    while (written && !bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        written = wrote > 0;
        bytes.remove_prefix(written ? static_cast<std::size_t>(wrote) : 0);
    }
    // A full disk may only show when the data leaves the cache.
    written = ::fsync(fd) == 0 && written;
    return ::close(fd) == 0 && written;
}

}  // namespace

bool AppendOwnerOnlyLine(const std::filesystem::path& file, std::string_view line) {
    return WriteTo(file, O_APPEND, std::string(line) + "\n");
}

bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view bytes) {
    // Written beside it and renamed over it, so a full disk never leaves half a file.
    const std::filesystem::path part = file.string() + ".part";
    if (WriteTo(part, O_TRUNC, bytes) && std::rename(part.c_str(), file.c_str()) == 0) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return false;
}

}  // namespace lantaro
