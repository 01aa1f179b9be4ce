#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

// Packed text resources by path: "Levels/12" is the file data/Levels/12.txt (or .json) under the
// data folder. Texts added in memory (tests, generated data) take precedence over files.
class Resources {
  public:
    explicit Resources(std::filesystem::path dataRoot = {}) : dataRoot_(std::move(dataRoot)) {}

    void SetDataRoot(std::filesystem::path root) { dataRoot_ = std::move(root); }
    const std::filesystem::path& dataRoot() const { return dataRoot_; }
    // False for a world made without data on purpose (a simulation, a test): what only the
    // data folder holds is then missing by design, not by fault.
    bool hasDataFolder() const { return !dataRoot_.empty(); }

    void AddText(std::string path, std::string text);
    // The text of a resource, or nothing when no such resource exists. A path that would leave
    // the data folder ("..", an absolute path) names no resource.
    std::optional<std::string> LoadText(std::string_view path) const;

    std::filesystem::path FileFor(std::string_view path, std::string_view extension) const;

  private:
    std::filesystem::path dataRoot_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace lantaro
