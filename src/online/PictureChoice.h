#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class LocalizedText;

// The picture popup: the generated pictures to choose from with the one in use marked, the
// player's own picture once they have one, and why the last file was not taken.
class PictureChoice : public Component {
  public:
    std::vector<Handle<GameObject>> marks;  // by generated picture
    Handle<GameObject> own;                 // shown while the player's own picture is in use
    Handle<GameObject> fault;               // shown while the last file was refused
    Handle<LocalizedText> faultText;
    std::vector<std::string> faultTexts;  // text ids by art::PictureFault

    void Choose(int picture);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show();

    Subscription changed_;
};

}  // namespace lantaro
