#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class TextLabel;

// The score board of the level-complete popup: the player's own best score for the level while
// no social account is signed in, the online leaderboard once one is. It follows signing in
// and out while it is shown.
class Offlineleadboard : public Component {
  public:
    Handle<TextLabel> playerScore;
    Handle<GameObject> group;  // the offline board
    Handle<GameObject> ShareButton;
    Handle<GameObject> LeadboardManager;

    void ShowOnlineLeadboard();
    void ShowOfflineLeadboard();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription signIn_;
    Subscription signOut_;
};

}  // namespace lantaro
