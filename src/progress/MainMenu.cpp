/*
 * Drives the main menu from the saved data to the level scene. Once the data is loaded, the music
 * starts and the terms either appear or count as accepted; acceptance shows the menu and begins
 * the preload. AO holds that load and also tells Play whether it may go on. PlayState switches the
 * three parts of the screen.
 */
#include "progress/MainMenu.h"

#include <string_view>

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "platform/ApplicationServices.h"
#include "platform/GameObject.h"
#include "platform/InterfaceInput.h"
#include "platform/Popup.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/MenuConfig.h"

namespace lantaro {

namespace {

constexpr std::string_view kLevelScene = "game";

}  // namespace

void MainMenu::Start() {
    World& game = world();
    InterfaceInput::Of(game).SetBackHandler([&game] { game.RequestQuit(); });
    // The callback may come later than this call, so it holds a handle and does nothing if the
    // menu is gone by then.
    const Handle<MainMenu> self = HandleOf(this);
    // Called at once when the saved data is already loaded.
    dataLoaded_ = GamePlayerPrefsData::Instance().RegisterDataLoadedEvent([self] {
        if (MainMenu* mainMenu = self.get()) {
            mainMenu->HandleDataLoaded();
        }
    });
}

void MainMenu::OnDestroy() {
    dataLoaded_.Reset();
    // Takes the quit action off the back key, so that it does not outlast the menu.
    InterfaceInput::Of(world()).SetBackHandler({});
}

void MainMenu::HandleDataLoaded() {
    PlayMainMenuMusic();
    if (!GamePlayerPrefsData::Instance().HasAgreedToTerms) {
        PlayState("MainMenu_AgreementAppear");
        return;
    }
    PlayState("MainMenu_Appear");
    StartLoadingMapScene();
}

void MainMenu::StartLoadingMapScene() {
    // A load already under way is kept, so repeated calls do not start a second one.
    if (!AO) {
        AO = world().scenes().LoadSceneAsync(kLevelScene);
    }
}

void MainMenu::PlayMainMenuMusic() {
    MusicBase& music = MusicBase::Instance();
    music.Play(music.MusicMainMenu, true, 0);
}

// A null AO means that the terms are still open or the saved data has not arrived.
void MainMenu::PlayButtonClicked() {
    if (!AO) {
        world().log().Warning("Play before the terms of service were accepted; nothing loads");
        return;
    }
    PlayState("MainMenu_LoadingMap");
    // The scene was requested earlier; this lets it become active.
    AO->allowSceneActivation = true;
}

void MainMenu::AcceptTermsButtonClicked() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.HasAgreedToTerms = true;
    // The acceptance goes into the save, so a later run skips the terms.
    saved.MarkChanged();
    PlayState("MainMenu_Appear");
    StartLoadingMapScene();
}

void MainMenu::PrivacyPolicyClicked() {
    ApplicationServices::Of(world()).OpenURL(world(), MenuConfig::Of(world()).privacyPolicyURL);
}

void MainMenu::TermsOfServiceClicked() {
    ApplicationServices::Of(world()).OpenURL(world(), MenuConfig::Of(world()).termsOfServiceURL);
}

// Matches the state by its exact name. The menu and the loading label are each shown in one state
// and hidden in the others, so Play hides the buttons.
void MainMenu::PlayState(const char* state) {
    const std::string_view name = state;
    const bool agreementShown = name == "MainMenu_AgreementAppear";
    if (GameObject* popup = agreement.get()) {
        if (agreementShown) {
            // The terms open by activation but leave through Close, and only if they are showing.
            popup->SetActive(true);
        } else if (Popup* shown = popup->GetComponent<Popup>(); shown && popup->activeSelf()) {
            shown->Close();
        }
    }
    if (GameObject* buttons = menu.get()) {
        buttons->SetActive(name == "MainMenu_Appear");
    }
    if (GameObject* label = loading.get()) {
        label->SetActive(name == "MainMenu_LoadingMap");
    }
}

}  // namespace lantaro
