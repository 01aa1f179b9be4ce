#pragma once

#include <string>
#include <string_view>

namespace lantaro {

class GamePlayerPrefsData;
class PreferencesStore;

// One progress slot per account on this device, the offline one (no account) included, kept in
// the encrypting store beside the saved game. The saved game holds the slot in use; switching
// accounts puts it back in its own slot and takes out the other's, so signing into a wrong or
// shared account never loses anyone's progress.
class ProgressSlots {
  public:
    // Whether a backend user id may name a slot: letters and digits only, as the backend makes
    // them, so an id can never reach into other keys.
    static bool IsUsableUserId(std::string_view userId);
    static std::string KeyOf(std::string_view userId);

    explicit ProgressSlots(PreferencesStore& store) : store_(store) {}

    bool Has(std::string_view userId) const;
    // Keeps the progress in use in the slot of its account (`saved.UserID`) and takes out the
    // slot of `userId`. An account without a slot starts from the offline progress when coming
    // from offline (the progress made before signing in is carried into the account), and from
    // a fresh start when coming from another account. Then UserID := userId. The caller saves.
    void SwitchTo(GamePlayerPrefsData& saved, const std::string& userId);

  private:
    PreferencesStore& store_;
};

}  // namespace lantaro
