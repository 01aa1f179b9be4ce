#pragma once

#include <filesystem>
#include <string_view>

namespace lantaro {

// Appends `line` and a line break to `file`, creating it readable and writable by its owner
// only. False when it cannot be written.
bool AppendOwnerOnlyLine(const std::filesystem::path& file, std::string_view line);
// Writes `bytes` as the whole of `file`, created the same way; when it cannot be written (a full
// disk) the file stays as it was and no part of the new one is left.
bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lantaro
