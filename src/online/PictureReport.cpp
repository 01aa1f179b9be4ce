/*
 * Registers a "picture" field that joins the player's own picture report with the names of the
 * friends whose picture has a sprite, read afresh at each call.
 */
#include "online/PictureReport.h"

#include "online/FriendPictures.h"
#include "online/NetworkManager.h"
#include "online/PlayerPicture.h"
#include "platform/StateReport.h"
#include "platform/World.h"

namespace lantaro {

void ReportPictures(World& world) {
    StateReport::Of(world).Set("picture", [&world] {
        nlohmann::json field = PlayerPicture::Of(world).Report(world);
        nlohmann::json friends = nlohmann::json::array();
        const FriendPictures& pictures = FriendPictures::Of(world);
        for (const FriendData& f : NetworkManager::Of(world).friendsManager().friends()) {
            // An empty sprite name means there is no picture to draw for this friend yet, so the
            // name is left out.
            if (!pictures.SpriteOf(f.picture).empty()) {
                friends.push_back(f.name);
            }
        }
        field["friendsLoaded"] = friends;
        return field;
    });
}

}  // namespace lantaro
