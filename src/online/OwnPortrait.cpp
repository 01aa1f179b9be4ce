/*
 * Copies the sprite name of the player's picture to the sprite renderer and the image of its
 * object, whichever of them are there. It does so when enabled and again at each picture event
 * until disabled.
 */
#include "online/OwnPortrait.h"

#include "online/NetworkManager.h"
#include "online/PlayerPicture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

void OwnPortrait::OnEnable() {
    changed_ = NetworkManager::OnPlayerPictureLoaded().Subscribe([this] { Show(); });
    Show();
}

void OwnPortrait::OnDisable() {
    changed_.Reset();
}

void OwnPortrait::Show() {
    const std::string sprite = PlayerPicture::Of(world()).Sprite(world());
    if (auto* face = gameObject().GetComponent<SpriteRenderer>()) {
        face->sprite = sprite;
    }
    if (Image* image = gameObject().GetComponent<Image>()) {
        image->sprite = sprite;
    }
}

}  // namespace lantaro
