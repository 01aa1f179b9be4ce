#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/ProgressCopy.h"
#include "platform/Event.h"

namespace lantaro {

class NetworkManager;

// The backend's copy of the player's progress (levels, stars, scores, gems, boosts) and the
// per-level best scores. After signing in the copy is read back first: until it has come and,
// when it differs from the device, the player has chosen which to keep, nothing is written to
// it, so a second device never overwrites what the first one sent.
class NetworkDataManager {
  public:
    explicit NetworkDataManager(NetworkManager& network) : network_(network) {}

    void SetBoosterData();
    // Sent only when above the backend's known best for that level.
    void SetPlayerScore(int level, int score);
    // Sent only when above the known highest level.
    void SetPlayerLevel(int level);
    void SetStars();
    // Any mirrored value changed: the whole copy is sent, one call at a time.
    void MirrorProgress();

    // Reads the backend's copy after signing in; creates it from the device when it has none.
    void DownloadProgress();
    // The backend's copy that differs from the device's, while the player has not chosen.
    const std::optional<ProgressCopy>& offered() const { return offered_; }
    Event<> OnProgressOffered;
    // The player's choice: the backend's copy replaces the slot, or the device's is sent.
    void TakeOffered();
    void KeepDeviceProgress();
    // Signed out: forget what was known of the account's copy.
    void Forget();

    bool downloaded() const { return downloaded_; }
    int knownScore(int level) const;

  private:
    void Push();
    void Created(const std::string& objectId);
    void Know(const ProgressCopy& copy);

    NetworkManager& network_;
    std::string objectId_;  // the backend's Progress record, once known
    bool downloaded_ = false;
    bool pushing_ = false;
    bool dirty_ = false;
    std::optional<ProgressCopy> offered_;
    std::vector<int> knownScores_ = std::vector<int>(ProgressCopy::kLevels);
    int knownLevel_ = 0;
    int account_ =
        0;  // counts the accounts signed in, so late answers for an earlier one are dropped
};

}  // namespace lantaro
