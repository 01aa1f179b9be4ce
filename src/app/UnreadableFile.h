#pragma once

#include <filesystem>
#include <string>

namespace lantaro {

// Why a file could not be read, for the message after "cannot read file": "it does not
// exist", "permission denied", "it is a directory", "it is not a regular file" or, when none
// of these holds, "read error".
std::string WhyUnreadable(const std::filesystem::path& file);

}  // namespace lantaro
