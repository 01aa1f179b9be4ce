#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
struct SceneLoad;

// The main menu: on a first run it asks for the terms of service before anything else, then
// shows the menu and preloads the level scene "game", which Play lets in. The back key quits.
class MainMenu : public Component {
  public:
    Handle<GameObject> agreement;  // the terms popup with AcceptTerms and the two links
    Handle<GameObject> menu;       // the title screen's buttons
    Handle<GameObject> loading;    // shown from Play until the level scene is in
    // The pending load of the level scene; null until the terms are accepted.
    std::shared_ptr<SceneLoad> AO;

    void HandleDataLoaded();
    void StartLoadingMapScene();
    void PlayMainMenuMusic();
    void PlayButtonClicked();
    void AcceptTermsButtonClicked();
    void PrivacyPolicyClicked();
    void TermsOfServiceClicked();

  protected:
    // Waits for its first frame, so the scene is complete when the saved data answers.
    void Start() override;
    void OnDestroy() override;

  private:
    // The menu's states, as its animator would play them.
    void PlayState(const char* state);

    Subscription dataLoaded_;
};

}  // namespace lantaro
