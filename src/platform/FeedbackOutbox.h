#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lantaro {

class World;

// Messages the player wrote to the developers, waiting for the online layer to send them. With
// a save folder they are appended to its "outbox.jsonl", one JSON object a line, readable by
// the owner only; without one they are kept in memory for this run. One per world.
class FeedbackOutbox {
  public:
    static FeedbackOutbox& Of(World& world);
    static constexpr const char* kFileName = "outbox.jsonl";

    std::optional<std::filesystem::path> folder;

    // False, with a log line, when the file cannot be written.
    bool Add(World& world, const std::string& line);
    // The messages added in this run, in order.
    const std::vector<std::string>& added() const { return added_; }

  private:
    std::vector<std::string> added_;
};

}  // namespace lantaro
