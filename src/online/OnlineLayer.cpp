#include "online/OnlineLayer.h"

#include "online/FriendPictures.h"
#include "online/NetworkManager.h"
#include "online/NetworkPump.h"
#include "online/OnlineReport.h"
#include "online/PictureDrop.h"
#include "online/PictureReport.h"
#include "online/PlayerPicture.h"
#include "online/UsageStatistics.h"
#include "platform/FeedbackOutbox.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

#ifndef __EMSCRIPTEN__
#include "online/CurlTransport.h"
#endif

namespace lantaro {

void InstallOnline(World& world, const std::optional<std::string>& backendUrl) {
    GameObject& layer = world.scene().CreateObject("Online");
    layer.DontDestroyOnLoad();
    layer.AddComponent<NetworkPump>();
    // The save folder the stores were opened in, where the feedback waits too.
    layer.AddComponent<UsageStatistics>().folder = FeedbackOutbox::Of(world).folder;
    layer.AddComponent<PictureDrop>();
    PlayerPicture::Of(world).Restore(world);
    FriendPictures::Of(world).SetFolder(FeedbackOutbox::Of(world).folder);
    if (!backendUrl) {
        return;
    }
#ifdef __EMSCRIPTEN__
    // The page has no HTTP worker (no threads, no libcurl): it plays offline.
    world.log().Warning("Online play is not available in the browser; playing offline");
#else
    NetworkManager::Of(world).Connect(std::make_unique<CurlTransport>(), *backendUrl);
    ReportOnline(world);
    ReportPictures(world);
#endif
}

}  // namespace lantaro
