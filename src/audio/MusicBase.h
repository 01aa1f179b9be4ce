#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace lantaro {

class AudioSource;

// The background music: one track at a time, looping, with a fade-out before the next one. It
// obeys the player's music setting and remembers the track while music is off. One per world.
class MusicBase final : public Component {
  public:
    static MusicBase& Instance();

    // The volume the player goes back to after a fade-out; taken from the player once known.
    float defaultVolume = 0.5f;

    std::string MusicMainMenu = "MusicMainMenu";
    std::string MusicMap = "MusicMap";
    std::string MusicMatch3 = "MusicMatch3";
    std::string MusicLevelCompleted = "MusicLevelCompleted";
    std::string MusicPreFail = "MusicPreFail";
    std::string MusicFailed = "MusicFailed";
    std::string MusicMapRevealOctopus = "MusicMapRevealOctopus";

    // The track that should be playing, empty for none; kept while music is off.
    std::string musicPlaying;
    bool isMusicPlayingLoop = false;

    // The player on this object, found (or added) on first use.
    AudioSource& Source();

    // Makes the clip the current track: at once, or after a fade-out of the current one of
    // crossFadeTime seconds. The track already sounding is left playing.
    void Play(const std::string& clip, bool isLoop, float crossFadeTime);
    // Stops the current track, at once for 0, else by a fade-out of that many seconds.
    void Stop(float fadout);
    void Pause();
    void Resume();
    void SetMusicActive(bool musicToggle);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine ReadDefaultVolume();
    Routine ChangeOver(std::string clip, bool loop, float crossFadeTime);
    Routine Fadout(float seconds);
    void PlayAtOnce(const std::string& clip, bool loop);
    // A new track or a stop overrides a fade under way; the player gets its volume back.
    void CancelFade();

    Handle<AudioSource> source_;
    RoutineHandle fade_;  // the change-over or fade-out under way
    Subscription focus_;
    Subscription pause_;
    Subscription quit_;
};

}  // namespace lantaro
