/*
 * Switches between an online and an offline score board by turning objects on and off. Enabling
 * picks the board from the present sign-in state, then subscriptions swap it on each later change
 * until disabling resets them.
 */
#include "scores/Offlineleadboard.h"

#include <string>

#include "online/SocialSignIn.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// An empty handle is passed over, so a board may lack some of its parts.
void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* found = object.get()) {
        found->SetActive(shown);
    }
}

}  // namespace

void Offlineleadboard::OnEnable() {
    SocialSignIn& social = SocialSignIn::Of(world());
    if (social.IsSignedIn()) {
        ShowOnlineLeadboard();
    } else {
        ShowOfflineLeadboard();
    }
    signIn_ = social.OnSignIn.Subscribe([this] { ShowOnlineLeadboard(); });
    signOut_ = social.OnSignOut.Subscribe([this] { ShowOfflineLeadboard(); });
}

void Offlineleadboard::OnDisable() {
    signIn_.Reset();
    signOut_.Reset();
    if (TextLabel* label = playerScore.get()) {
        label->text.clear();
    }
}

// Leaves the player's score text alone, since it hides the offline group.
void Offlineleadboard::ShowOnlineLeadboard() {
    Show(LeadboardManager, true);
    Show(group, false);
    Show(ShareButton, true);
}

void Offlineleadboard::ShowOfflineLeadboard() {
    Show(LeadboardManager, false);
    Show(group, true);
    Show(ShareButton, false);
    // Read anew each time, so the label has the score saved at that moment.
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    if (TextLabel* label = playerScore.get()) {
        label->text = std::to_string(saved.GetScore(saved.OpenLevel()));
    }
}

}  // namespace lantaro
