/*
 * Keeps the friends' avatars on the map in step with the friends list. PlaceFriends makes a full
 * pass on enabling, when the list loads and when a picture arrives: it destroys avatars that no
 * friend refers to, creates missing ones, then refreshes face and position. The handle in
 * FriendData ties a friend to an avatar, while made_ remembers the objects created here after
 * their friend has left the list.
 */
#include "online/FriendsOnMap.h"

#include <algorithm>

#include "map/LevelsMap.h"
#include "online/FriendPictures.h"
#include "online/NetworkManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

void FriendsOnMap::OnEnable() {
    loaded_ = NetworkManager::OnFriendsOnMapLoaded().Subscribe([this] { PlaceFriends(); });
    pictures_ = NetworkManager::OnPlayerPictureLoaded().Subscribe([this] { PlaceFriends(); });
    // The list may have loaded before the subscription, so a first pass is made without waiting
    // for an event.
    PlaceFriends();
}

void FriendsOnMap::OnDisable() {
    loaded_.Reset();
    pictures_.Reset();
}

void FriendsOnMap::PlaceFriends() {
    std::vector<FriendData>& friends = NetworkManager::friendsManager().friends();
    // Pictures of friends no longer listed (signed out, another account) go.
    for (Handle<GameObject>& made : made_) {
        GameObject* object = made.get();
        const bool listed =
            object && std::any_of(friends.begin(), friends.end(),
                                  [&](const FriendData& f) { return f.avatar.get() == object; });
        if (object && !listed) {
            gameObject().scene().Destroy(*object);
        }
    }
    std::erase_if(
        made_, [](const Handle<GameObject>& h) { return !h.get() || h.get()->pendingDestroy(); });

    const Template* picture = world().templates().Find(kTemplate);
    const LevelsMap* map = LevelsMap::_instance();
    for (FriendData& f : friends) {
        // A living avatar is reused, so repeated passes make no duplicates.
        if (!f.avatar.get() && picture) {
            GameObject& made = Instantiate(gameObject().scene(), *picture, &gameObject());
            f.avatar = made.handle();
            made_.push_back(made.handle());
        }
        GameObject* avatar = f.avatar.get();
        if (!avatar) {
            continue;
        }
        if (SpriteRenderer* face = avatar->GetComponentInChildren<SpriteRenderer>()) {
            face->sprite = FriendPictures::Of(world()).Shown(f.picture, f.pictureSeed);
        }
        const MapLevel* node = map ? map->GetLevel(f.level) : nullptr;
        // Hidden, not destroyed, so a later pass can show it again once its level has a node.
        avatar->SetActive(node != nullptr);
        if (node) {
            const Vec3 at = node->transform().position();
            // The offset is negative: a node at height 2 puts the picture at 1.544.
            avatar->transform().SetPosition({at.x, at.y + kBelowNode, at.z});
            avatar->transform().localScale = {kScale, kScale, kScale};
        }
    }
}

}  // namespace lantaro
