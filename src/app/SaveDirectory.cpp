/*
 * Picks, creates and probes the save folder. FindSaveDirectory only builds a path and leaves the
 * disk alone; the other two look at the disk and report trouble through `error`, with care to keep
 * a save that does not exist apart from one that cannot be seen.
 */
#include "app/SaveDirectory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lantaro {

namespace {

// An environment folder counts only when absolute, as the XDG rules say.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return std::nullopt;
    }
    std::filesystem::path dir(value);
    return dir.is_absolute() ? std::optional(dir) : std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindSaveDirectory(
    const std::optional<std::filesystem::path>& given) {
    // A given folder is taken as it is, even a relative one; the rule about absolute paths binds
    // only the environment.
    if (given) {
        return given;
    }
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *data / "lantaro";
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".local" / "share" / "lantaro";
    }
    return std::nullopt;
}

bool CreateSaveDirectory(const std::filesystem::path& dir, std::string& error) {
    std::filesystem::path path;
    // Makes parents one by one: /a/b tries "/", "/a" and "/a/b". Normalising first removes pairs
    // such as x/.., so x is not created on the way, and a trailing slash yields the empty part
    // skipped below. Folders already there keep their mode.
    for (const auto& part : dir.lexically_normal()) {
        path /= part;
        if (part.empty() || ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
            continue;
        }
        // Some file systems refuse to make a folder that is there with another error (a
        // browser's answers EINVAL for "/").
        if (std::error_code isFolder; std::filesystem::is_directory(path, isFolder)) {
            continue;
        }
        error = "cannot create the save folder " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::error_code status;
    // mkdir answers EEXIST for a plain file too, so the loop can end well with no folder at `dir`.
    if (!std::filesystem::is_directory(dir, status)) {
        error = "the save folder " + dir.string() + " is not a folder";
        return false;
    }
    return true;
}

bool SaveFileThere(const std::filesystem::path& dir, const std::filesystem::path& file, bool& there,
                   std::string& error) {
    std::error_code status;
    const auto folder = std::filesystem::status(dir, status);
    there = false;
    // Tested before `status`, because a missing path may set the error code as well and is no
    // error here. The file below is treated the same way.
    if (folder.type() == std::filesystem::file_type::not_found) {
        return true;
    }
    if (status) {
        error = "cannot look into the save folder " + dir.string() + ": " + status.message();
        return false;
    }
    if (!std::filesystem::is_directory(folder)) {
        error = "the save folder " + dir.string() + " is not a folder";
        return false;
    }
    const auto saved = std::filesystem::status(file, status);
    if (status && saved.type() != std::filesystem::file_type::not_found) {
        error = "cannot look for " + file.string() + ": " + status.message();
        return false;
    }
    there = std::filesystem::exists(saved);
    return true;
}

}  // namespace lantaro
