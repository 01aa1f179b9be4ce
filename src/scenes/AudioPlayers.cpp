/*
 * Creates two scene objects, each pairing an AudioSource with the component for music or for
 * effects.
 */
#include "scenes/AudioPlayers.h"

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace lantaro {

namespace {

constexpr float kMusicVolume = 0.6f;  // under the effects, which play at full volume

}  // namespace

void AddAudioPlayers(Scene& scene) {
    GameObject& music = scene.CreateObject("Music");
    // Volume and looping are set while the source is being added, so they are in place before
    // MusicBase joins it.
    music.AddComponentWith<AudioSource>([](AudioSource& player) {
        player.SetVolume(kMusicVolume);
        player.loop = true;
    });
    music.AddComponent<MusicBase>();
    GameObject& sound = scene.CreateObject("Sound");
    sound.AddComponent<AudioSource>();
    sound.AddComponent<SoundBase>();
}

}  // namespace lantaro
