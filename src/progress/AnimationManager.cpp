/*
 * Drives a popup by the name of its object: what happens on opening, once open and on closing is
 * chosen by comparing that name, and mostly ends in a new game status on LevelManager. Where the
 * object has a Popup, its events time these steps; otherwise a routine waits and then calls
 * OnFinished. "PreFailed" differs, as nothing finishes it by itself and CloseMenu hands it to
 * OnFinished. A renamed object quietly loses its behaviour.
 */
#include "progress/AnimationManager.h"

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "map/LevelsMap.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "progress/TargetsMet.h"

namespace lantaro {

namespace {

// A path that leads to no object is skipped, so a popup may lack some of these pictures.
void SetChildActive(GameObject& root, const std::string& path, bool active) {
    if (GameObject* child = root.Find(path)) {
        child->SetActive(active);
    }
}

}  // namespace

// OnEnable uses this to leave out the automatic finish, and CloseMenu to settle the offer instead
// of just closing it.
bool AnimationManager::WaitsForThePlayer() const {
    return gameObject().name() == "PreFailed";
}

Popup* AnimationManager::popup() const {
    return gameObject().GetComponent<Popup>();
}

bool AnimationManager::Answering() const {
    const Popup* shown = popup();
    if (!shown) {
        return gameObject().activeInHierarchy();
    }
    // Buttons already count during the opening. Once the closing has begun they do not, so a
    // second press cannot act twice.
    return shown->state() == Popup::State::Opening || shown->state() == Popup::State::Open;
}

void AnimationManager::OnEnable() {
    Opening();
    if (Popup* shown = popup()) {
        // The handlers keep a handle rather than this, so one that outlives the manager finds
        // nothing and does nothing.
        const Handle<AnimationManager> self = HandleOf(this);
        // The continue offer's opening ends in its wait for the player, not in its end.
        if (!WaitsForThePlayer()) {
            opened_ = shown->openFinished.Subscribe([self] {
                if (AnimationManager* manager = self.get()) {
                    manager->OnFinished();
                }
            });
        }
        // The back key closes it as its close button does.
        back_ = shown->backPressed.Subscribe([self] {
            if (AnimationManager* manager = self.get()) {
                manager->CloseMenu();
            }
        });
    } else if (!WaitsForThePlayer()) {
        StartRoutine(Open());
    }
}

void AnimationManager::OnDisable() {
    opened_.Reset();
    back_.Reset();
}

Routine AnimationManager::Open() {
    co_await WaitSeconds(openingSeconds);
    OnFinished();
}

void AnimationManager::Opening() {
    const std::string& name = gameObject().name();
    SoundBase& sound = SoundBase::Instance();
    if (name == "MenuFailed") {
        MusicBase::Instance().Play(MusicBase::Instance().MusicFailed, true, 1.0f);
    }
    if (name == "MenuPause" || name == "GemsShop" || name == "MenuComplete") {
        sound.PlayOneShot(sound.UIOpen);
    }
    if (name == "MenuComplete") {
        // Hidden at each opening, because ShowStars only ever switches stars on; those from an
        // earlier level would otherwise stay lit.
        for (int i = 1; i <= 3; ++i) {
            SetChildActive(gameObject(), "Image/Star" + std::to_string(i), false);
        }
    }
}

// Reached from the popup's openFinished event, from the Open routine, or from CloseMenu for the
// continue offer. LevelManager may be absent, hence the tests of the pointer.
void AnimationManager::OnFinished() {
    const std::string& name = gameObject().name();
    LevelManager* manager = LevelManager::THIS();
    if (name == "MenuComplete") {
        StartRoutine(ShowStars(manager ? manager->stars : 0));
        GamePlayerPrefsData::Instance().Save();
    }
    // Only a running level is paused. A boost shop opened in another state leaves the status
    // alone, and CloseMenu likewise resumes only from Pause.
    if ((name == "MenuPause" || name == "BoostShop") && manager &&
        manager->gameStatus() == GameState::Playing) {
        manager->SetGameStatus(GameState::Pause);
    }
    if (name == "MenuFailed" && manager) {
        // Each target has a check and an uncheck picture, set to opposite values so that just one
        // shows.
        const TargetsMet met = TargetsMetBy(*manager);
        SetChildActive(gameObject(), "Image/TargetCheck1", met.main);
        SetChildActive(gameObject(), "Image/TargetUnCheck1", !met.main);
        SetChildActive(gameObject(), "Image/TargetCheck2", met.score);
        SetChildActive(gameObject(), "Image/TargetUnCheck2", !met.score);
    }
    if (name == "PrePlay" && manager) {
        manager->SetGameStatus(GameState::WaitForPopup);
    }
    // A limit of 0 ends the level and 1 or more resumes it. If the status has already moved on
    // from PreFailed, that choice is kept.
    if (name == "PreFailed" && manager && manager->gameStatus() == GameState::PreFailed) {
        // Closed with moves or seconds left (a time bonus landed after the banner), the level
        // goes on rather than waiting in the offer for ever.
        manager->SetGameStatus(manager->Limit() < 1 ? GameState::GameOver : GameState::Playing);
    }
    // The return matters: going on to the block below would deactivate the object and cut the
    // popup's closing short. Without a Popup, that block hides it.
    if (name == "PreFailed") {
        if (Popup* shown = popup()) {
            shown->Close();
            return;
        }
    }
    // These have done their work once shown and hide themselves. The last test matches any name
    // that contains the word, so numbered variants count too.
    if (name == "PrePlay" || name == "PreFailed" || name == "NoMoreMatches" ||
        name == "CompleteLabel" || name.find("gratzWord") != std::string::npos) {
        gameObject().SetActive(false);
    }
}

Routine AnimationManager::ShowStars(int stars) {
    SoundBase& sound = SoundBase::Instance();
    const std::string clips[] = {sound.Star1, sound.Star2, sound.Star3};
    for (int i = 1; i <= 3; ++i) {
        if (i <= stars) {
            SetChildActive(gameObject(), "Image/Star" + std::to_string(i), true);
            sound.PlayOneShot(clips[i - 1]);
        }
        // Waits for unearned stars as well: with 2 stars, the third round only waits. The routine
        // thus always makes three waits.
        co_await WaitSeconds(starSeconds);
    }
}

void AnimationManager::Play() {
    if (!Answering()) {
        return;
    }
    const std::string& name = gameObject().name();
    LevelManager* manager = LevelManager::THIS();
    if (name == "MenuFailed") {
        CloseMenu();  // back to the map, which closing sets
        if (manager) {
            manager->ShowMenuPlay(0);  // the same level again
        }
    } else if (name == "MenuPlay" && manager) {
        InitScript& economy = InitScript::Instance();
        // Without a life the start popup stays open and the status is untouched, so the player can
        // press again after the life shop.
        if (economy.Life() < 1) {
            BuyLifeShop();
            return;
        }
        // The level has to load within this call, since levelLoaded is read straight afterwards.
        manager->SetGameStatus(GameState::PrepareGame);
        if (!manager->levelLoaded) {
            // Nothing is spent on a level that cannot be played; the reason is in the log.
            manager->SetGameStatus(GameState::Map);
            return;
        }
        economy.SpendLife(1);
        CloseMenu();
    } else if (name == "MenuPause") {
        CloseMenu();
    }
}

void AnimationManager::CloseMenu() {
    // OnFinished sets the status and closes the offer itself, so none of the steps below may run
    // for it.
    if (WaitsForThePlayer()) {
        OnFinished();
        return;
    }
    const std::string& name = gameObject().name();
    LevelManager* manager = LevelManager::THIS();
    if (name == "MenuComplete" && manager) {
        // The map opens the next level and walks there, which opens its start popup.
        manager->SetGameStatus(GameState::Map);
        // With no stars earned, no level is unlocked and nobody walks on the map.
        if (LevelsMap* map = LevelsMap::_instance(); map && manager->stars > 0) {
            map->Run(map->UnlockNextLevel(manager->stars));
        }
    }
    // Tests the status first, so a game already on the map does not enter that state a second
    // time.
    if (name == "MenuFailed" && manager && manager->gameStatus() != GameState::Map) {
        manager->SetGameStatus(GameState::Map);
    }
    // Undoes the pause made in OnFinished. BackToMap depends on this test to keep a lost level
    // from resuming.
    if ((name == "MenuPause" || name == "BoostShop") && manager &&
        manager->gameStatus() == GameState::Pause) {
        manager->SetGameStatus(GameState::Playing);
    }
    // A Popup plays its closing before it goes; an object without one disappears at once and
    // without the sound.
    if (Popup* shown = popup()) {
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().UIClose);
        shown->Close();
    } else {
        gameObject().SetActive(false);
    }
}

void AnimationManager::ShowInfo() {
    if (Answering()) {
        CanvasGlobal::Show(CanvasGlobal::Instance().UIBoostInfo);
    }
}

void AnimationManager::BackToMap() {
    if (!Answering()) {
        return;
    }
    if (LevelManager* manager = LevelManager::THIS()) {
        // Must come before CloseMenu: with the status no longer Pause, closing the pause menu does
        // not set it back to Playing.
        manager->SetGameStatus(GameState::GameOver);
    }
    CloseMenu();
}

}  // namespace lantaro
