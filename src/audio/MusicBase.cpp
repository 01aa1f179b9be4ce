#include "audio/MusicBase.h"

#include "platform/World.h"

namespace lantaro {

MusicBase& MusicBase::Instance() {
    return World::Current().statics().Get<MusicBase>();
}

void MusicBase::PlayMusic(const std::string& clip, bool loop, float) {
    if (musicOn) {
        World::Current().audio().PlayMusic(clip, loop, 1.0f);
    }
}

}  // namespace lantaro
