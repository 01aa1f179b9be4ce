#include "app/UnreadableFile.h"

#include <unistd.h>

namespace lantaro {

std::string WhyUnreadable(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return "it does not exist";
    }
    if (error == std::errc::permission_denied) {
        return "permission denied";  // a folder on the way cannot be entered
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return "it is a directory";
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return "it is not a regular file";
    }
    if (access(file.c_str(), R_OK) != 0) {
        return "permission denied";
    }
    return "read error";
}

}  // namespace lantaro
