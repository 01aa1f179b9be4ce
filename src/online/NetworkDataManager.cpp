/*
 * Keeps the signed-in account's progress record in step with the saved game. The Set methods go
 * through MirrorProgress, which marks a change as dirty and calls Push; Push sends a freshly
 * captured copy once the download is settled and no earlier send is running. DownloadProgress
 * opens that gate, or leaves an offer that TakeOffered or KeepDeviceProgress must settle first.
 */
#include "online/NetworkDataManager.h"

#include <algorithm>

#include "online/JsonFields.h"
#include "online/NetworkManager.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// Levels count from 1, so level - 1 is the index into knownScores_: level 1 is entry 0 and level
// kLevels is the last entry.
bool IsLevel(int level) {
    return level >= 1 && level <= ProgressCopy::kLevels;
}

}  // namespace

void NetworkDataManager::SetBoosterData() {
    MirrorProgress();
}

void NetworkDataManager::SetPlayerScore(int level, int score) {
    // A score that is no better skips the mirror below too; after a win the stars still go out,
    // because NetworkManager also calls SetStars.
    if (!network_.IsLoggedIn() || !IsLevel(level) || score <= knownScore(level)) {
        return;
    }
    int& known = knownScores_[static_cast<std::size_t>(level - 1)];
    const int before = known;
    known = score;  // a second win before the answer sends only a better score
    const int stars = GamePlayerPrefsData::Instance().GetStarCount(level);
    network_.Function(
        "postScore", {{"level", level}, {"score", score}, {"stars", stars}},
        [this, level](const nlohmann::json& result) {
            // The answer can raise the known best but not lower it: with 1200 known, a best of
            // 1500 makes it 1500, while a missing one counts as 0 and leaves 1200.
            int& best = knownScores_[static_cast<std::size_t>(level - 1)];
            best = std::max(best, IntField(result, "best", 0, ProgressCopy::kMaxScore).value_or(0));
        },
        [this, level, before](const BackendReply&) {
            knownScores_[static_cast<std::size_t>(level - 1)] = before;
        });
    MirrorProgress();
}

void NetworkDataManager::SetPlayerLevel(int level) {
    // NetworkManager passes the level after the one won, so winning the last level gives kLevels +
    // 1; capped to kLevels, it is not sent again once that level is known.
    if (network_.IsLoggedIn() && std::min(level, ProgressCopy::kLevels) > knownLevel_) {
        MirrorProgress();
    }
}

void NetworkDataManager::SetStars() {
    MirrorProgress();
}

void NetworkDataManager::MirrorProgress() {
    if (!network_.IsLoggedIn()) {
        return;
    }
    // Marked even when Push cannot send yet, so the change waits for the download, the player's
    // choice or the running send.
    dirty_ = true;
    Push();
}

int NetworkDataManager::knownScore(int level) const {
    return IsLevel(level) ? knownScores_[static_cast<std::size_t>(level - 1)] : 0;
}

void NetworkDataManager::Know(const ProgressCopy& copy) {
    for (std::size_t i = 0; i < knownScores_.size(); ++i) {
        knownScores_[i] = std::max(knownScores_[i], copy.scores[i]);
    }
    knownLevel_ = std::max(knownLevel_, copy.openLevel);
}

void NetworkDataManager::DownloadProgress() {
    network_.Function(
        "progress", nlohmann::json::object(),
        [this, account = account_](const nlohmann::json& record) {
            if (account != account_) {
                return;  // an answer for an account signed out since
            }
            const ProgressCopy device = CaptureProgress(GamePlayerPrefsData::Instance());
            if (record.is_null()) {
                World::Current().log().Info("Online: no progress copy yet; sending this device's");
                downloaded_ = true;
                dirty_ = true;
                Push();
                return;
            }
            // Kept before the copy is checked, so an unreadable record is replaced under its own
            // id instead of a second one being created.
            objectId_ = TextField(record, "objectId");
            const std::optional<ProgressCopy> copy = ReadBackendProgress(record);
            downloaded_ = true;
            if (!copy) {
                World::Current().log().Warning(
                    "Online: the backend's progress copy is unreadable; this device's replaces it");
                dirty_ = true;
                Push();
                return;
            }
            Know(*copy);
            if (copy->SameAs(device)) {
                Push();
                return;
            }
            // Nothing is sent while the player chooses: either copy may be the one they want.
            downloaded_ = false;
            offered_ = copy;
            OnProgressOffered.Raise();
        });
}

void NetworkDataManager::TakeOffered() {
    if (!offered_) {
        return;
    }
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    ApplyProgress(*offered_, saved);
    saved.Save();
    offered_.reset();
    downloaded_ = true;
    network_.ShowSlotInUse();
}

void NetworkDataManager::KeepDeviceProgress() {
    if (!offered_) {
        return;
    }
    offered_.reset();
    downloaded_ = true;
    dirty_ = true;
    Push();
}

// Raising account_ makes the download and push handlers still under way return early. They no
// longer reset pushing_, so it is reset here; otherwise Push would stay blocked for the next
// account.
void NetworkDataManager::Forget() {
    ++account_;
    objectId_.clear();
    downloaded_ = pushing_ = dirty_ = false;
    offered_.reset();
    std::fill(knownScores_.begin(), knownScores_.end(), 0);
    knownLevel_ = 0;
}

void NetworkDataManager::Push() {
    if (!downloaded_ || pushing_ || !dirty_) {
        return;
    }
    World& world = World::Current();
    const ProgressCopy copy = CaptureProgress(GamePlayerPrefsData::Instance());
    const nlohmann::json fields = BackendFields(copy, FormatDeviceTime(world.deviceClock().Now()));
    const auto done = [this, copy, account = account_](const nlohmann::json& answer) {
        if (account != account_) {
            return;
        }
        pushing_ = false;
        if (objectId_.empty()) {
            objectId_ = TextField(answer, "objectId");
        }
        Know(copy);
        Push();  // what changed meanwhile
    };
    const auto failed = [this, account = account_](const BackendReply&) {
        if (account == account_) {
            pushing_ = false;
        }
    };
    // Cleared before the call: a change made while it is under way sets it again, and done then
    // sends the newer copy.
    dirty_ = false;
    pushing_ = objectId_.empty() ? network_.Request("POST", "/classes/Progress", fields,
                                                    "Progress copy", done, failed)
                                 : network_.Request("PUT", "/classes/Progress/" + objectId_, fields,
                                                    "Progress copy", done, failed);
    if (!pushing_) {
        dirty_ = true;  // kept for when the backend can be reached again
    }
}

}  // namespace lantaro
