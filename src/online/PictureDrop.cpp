#include "online/PictureDrop.h"

#include "online/PlayerPicture.h"
#include "platform/World.h"

namespace lantaro {

void PictureDrop::Update() {
    const auto& dropped = world().input().droppedFiles();
    // Of several files dropped at once, the last stays: take that one alone.
    if (!dropped.empty()) {
        PlayerPicture::Of(world()).UseFile(world(), dropped.back());
    }
}

}  // namespace lantaro
