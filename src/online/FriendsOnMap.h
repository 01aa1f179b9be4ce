#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// The friends container on the map: a picture for each friend, from the template
// "Prefabs/FriendAvatar", standing by the node of the friend's highest level. Follows the
// friends list as the online layer loads it; a friend whose level has no node is not shown.
class FriendsOnMap : public Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/FriendAvatar";
    // Under the node, so the friend's picture does not hide its number.
    static constexpr float kBelowNode = -0.456f;
    static constexpr float kScale = 0.75f;

    void PlaceFriends();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription loaded_;
    Subscription pictures_;
    std::vector<Handle<GameObject>> made_;
};

}  // namespace lantaro
