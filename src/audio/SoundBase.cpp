#include "audio/SoundBase.h"

#include "platform/World.h"

namespace lantaro {

SoundBase& SoundBase::Instance() {
    return World::Current().statics().Get<SoundBase>();
}

void SoundBase::PlayOneShot(const std::string& clip) {
    if (soundOn) {
        World::Current().audio().PlayOneShot(clip, 1.0f);
    }
}

}  // namespace lantaro
