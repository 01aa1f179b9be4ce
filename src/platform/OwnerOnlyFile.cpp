#include "platform/OwnerOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace lantaro {

bool AppendOwnerOnlyLine(const std::filesystem::path& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::string text = std::string(line) + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

}  // namespace lantaro
