#include "platform/OwnerOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace lantaro {

namespace {

bool WriteTo(const std::filesystem::path& file, int flags, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return written;
}

}  // namespace

bool AppendOwnerOnlyLine(const std::filesystem::path& file, std::string_view line) {
    return WriteTo(file, O_APPEND, std::string(line) + "\n");
}

bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view bytes) {
    return WriteTo(file, O_TRUNC, bytes);
}

}  // namespace lantaro
