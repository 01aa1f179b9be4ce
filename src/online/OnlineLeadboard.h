#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Image;
class TextLabel;

// The online leaderboard of the open level on the level-complete popup: one row (picture,
// place, name, score) for each of the best players among the player and their friends, asked for
// each time it is shown. Its Share button posts the level's result to the feed; Like opens the
// game's page.
class OnlineLeadboard : public Component {
  public:
    struct Row {
        Handle<GameObject> object;
        Handle<TextLabel> place;
        Handle<TextLabel> name;
        Handle<TextLabel> score;
        Handle<Image> picture;
    };
    Handle<GameObject> board;  // shown while an account is signed in
    // Moved up by `lift` while the board is shown, to make room for it below.
    Handle<GameObject> lifted;
    float lift = 0;
    std::vector<Row> rows;
    std::string likePageURL;

    void ShowRows();
    void Share();
    void Like();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowBoard();

    Subscription loaded_;
    Subscription pictures_;
    Subscription signedIn_;
    Subscription signedOut_;
    std::optional<float> liftedFrom_;
};

}  // namespace lantaro
