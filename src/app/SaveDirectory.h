#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lantaro {

// Where the player's save lives: the folder given (--save), else $XDG_DATA_HOME/lantaro, else
// ~/.local/share/lantaro. Nothing when neither variable gives an absolute folder.
std::optional<std::filesystem::path> FindSaveDirectory(
    const std::optional<std::filesystem::path>& given);

// Creates the folder and any missing parents, owner-only (0700). False with `error` when that
// fails or something other than a folder is in the way.
bool CreateSaveDirectory(const std::filesystem::path& dir, std::string& error);

// Whether the save file `file` of `dir` is there to be read. A missing one (nothing saved yet)
// is not; false with `error` when the folder is no folder or cannot be looked into, since then
// a save that is there would read as none.
bool SaveFileThere(const std::filesystem::path& dir, const std::filesystem::path& file, bool& there,
                   std::string& error);

}  // namespace lantaro
