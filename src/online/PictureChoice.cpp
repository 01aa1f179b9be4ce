/*
 * Keeps the marks, the own-picture object and the fault text in step with PlayerPicture. Choose
 * only passes the number on; the redraw comes back through the picture event that an accepted
 * choice raises, which runs Show.
 */
#include "online/PictureChoice.h"

#include "localization/LocalizedText.h"
#include "online/NetworkManager.h"
#include "online/PlayerPicture.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void PictureChoice::OnEnable() {
    changed_ = NetworkManager::OnPlayerPictureLoaded().Subscribe([this] { Show(); });
    Show();
}

void PictureChoice::OnDisable() {
    changed_.Reset();
}

void PictureChoice::Choose(int picture) {
    PlayerPicture::Of(world()).Choose(world(), picture);
}

void PictureChoice::Show() {
    PlayerPicture& picture = PlayerPicture::Of(world());
    const std::optional<int> generated = picture.Generated(world());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (GameObject* mark = marks[i].get()) {
            // While the player's own picture is in use there is no generated number, so every mark
            // goes off.
            mark->SetActive(generated && static_cast<std::size_t>(*generated) == i);
        }
    }
    if (GameObject* shown = own.get()) {
        shown->SetActive(!generated);
    }
    const std::optional<art::PictureFault> refused = picture.lastFault();
    if (GameObject* shown = fault.get()) {
        shown->SetActive(refused.has_value());
    }
    LocalizedText* text = faultText.get();
    // Without a fault the index is one past the last text, so the test below fails and the text
    // stays as it was.
    const auto index = refused ? static_cast<std::size_t>(*refused) : faultTexts.size();
    if (text && index < faultTexts.size() && text->localizedTextKey != faultTexts[index]) {
        text->localizedTextKey = faultTexts[index];
        text->UpdateText();
    }
}

}  // namespace lantaro
