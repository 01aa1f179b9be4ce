#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// The usage-statistics events: entering a level, winning and losing it, each with the open
// level. Signed in they go to the backend's analytics; otherwise (or when sending fails) they
// are appended as JSON lines to "events.jsonl" in the save folder, owner-only, for later.
class UsageStatistics : public Component {
  public:
    static constexpr const char* kFileName = "events.jsonl";

    // The save folder; none keeps the lines in memory for this run.
    std::optional<std::filesystem::path> folder;

    void Send(const std::string& name, int level);
    // The lines kept on the device in this run, in order.
    const std::vector<std::string>& kept() const { return kept_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Keep(const std::string& name, int level);

    std::vector<Subscription> subscriptions_;
    std::vector<std::string> kept_;
};

}  // namespace lantaro
