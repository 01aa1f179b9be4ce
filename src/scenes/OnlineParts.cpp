/*
 * Builds the scene objects of the online layer and wires them to the components that drive them.
 * BuildOnlineParts puts the friends' holder on the map and hangs a leaderboard under the
 * level-complete popup, which must already be known to CanvasGlobal. The progress offer and the
 * leaderboard follow one pattern: the component sits on an object of its own and holds a handle to
 * the hidden object that it governs. Buttons are bound to methods of these components, so each
 * component is created before its buttons.
 */
#include "scenes/OnlineParts.h"

#include <string>

#include "online/FriendsOnMap.h"
#include "online/NetworkManager.h"
#include "online/OnlineLeadboard.h"
#include "online/ProgressOffer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "scenes/AccountPopup.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/MenuParts.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

namespace {

// Over the map's nodes and numbers, under the player's own avatar.
constexpr int kFriendOrder = -15;
constexpr int kRows = 4;
// With the level-complete popup, under the shops it may open.
constexpr int kBoardOrder = kLevelPopupOrder;
constexpr float kRowHeight = 46;
constexpr Vec2 kBoardSize{560, 400};
// The level-complete panel moves up by this while the board is shown under it.
constexpr float kPanelLift = 150;
constexpr float kNameWidth = 240;
constexpr Vec2 kRowPicture{40, 40};
constexpr Vec2 kSmallButton{220, 80};
constexpr const char* kLikePage = "https://lantaro.example/feed";

// The sprite sits on a child, so the avatar's root stays free to be placed without touching the
// picture's own transform.
Template FriendAvatarTemplate() {
    return Template{"FriendAvatar", [](GameObject& object) {
                        GameObject& picture = object.scene().CreateObject("Picture", &object);
                        picture.AddComponent<SpriteRenderer>("friend_picture_0", kFriendOrder);
                    }};
}

// The text starts empty and draws one order above the row's picture. The caller sets a wrap width
// afterwards where the text needs one.
TextLabel& RowText(Scene& scene, GameObject& row, const char* name, float x, TextAlignment align) {
    TextLabel& label = AddText(CanvasObject(scene, row, name, {x, 0}), std::string(), 32,
                               Color::White(), kBoardOrder + 2);
    label.alignment = align;
    return label;
}

void BuildLeadboard(Scene& scene, GameObject& complete) {
    // The holder is separate from the board because the component sits on the holder: hiding the
    // board then does not disable the component that has to show it.
    GameObject& holder = CanvasObject(scene, complete, "Leadboard", {0, -440});
    GameObject& board = CanvasObject(scene, holder, "Board", {0, 0}, false);
    AddPicture(board, "popup_panel", kBoardSize, kBoardOrder);
    AddText(CanvasObject(scene, board, "Title", {0, kBoardSize.y / 2 - 50}), texts::kFriends, 44,
            hud::kGold, kBoardOrder + 2)
        .wrapWidth = kBoardSize.x - 60;
    auto& leadboard = holder.AddComponentWith<OnlineLeadboard>([&](OnlineLeadboard& l) {
        l.board = board.handle();
        l.likePageURL = kLikePage;
        // The lift is set up only when the level-complete object carries a Popup, since it is that
        // popup's panel that moves.
        if (const Popup* popup = complete.GetComponent<Popup>()) {
            l.lifted = popup->panel;
            l.lift = kPanelLift;
        }
    });
    // Rows go down from y 85 in steps of 46: 85, 39, -7 and -53. The last picture ends at -73,
    // above the buttons, whose top edge is at -100. A fifth row would run into them.
    for (int i = 0; i < kRows; ++i) {
        GameObject& row =
            CanvasObject(scene, board, "Row" + std::to_string(i + 1), {0, 85 - i * kRowHeight});
        OnlineLeadboard::Row entry;
        entry.object = row.handle();
        TextLabel& place = RowText(scene, row, "Place", -230, TextAlignment::Left);
        // The picture is 40 wide and centred at -175, so it covers -195 to -155 and leaves 10
        // before the name.
        Image& picture = AddPicture(CanvasObject(scene, row, "Picture", {-175, 0}),
                                    "friend_picture_0", kRowPicture, kBoardOrder + 1);
        picture.raycastTarget = false;
        // A wrapped box is centred on its object: its left edge at -145.
        TextLabel& name = RowText(scene, row, "Name", -145 + kNameWidth / 2, TextAlignment::Left);
        TextLabel& score = RowText(scene, row, "Score", 230, TextAlignment::Right);
        name.wrapWidth = kNameWidth;
        entry.place = place.HandleOf(&place);
        entry.name = name.HandleOf(&name);
        entry.score = score.HandleOf(&score);
        entry.picture = picture.HandleOf(&picture);
        // Rows are added from the top down, so the order of this list is the order on the board.
        leadboard.rows.push_back(entry);
    }
    // At 220 wide and centred 130 to either side, the two buttons leave a gap of 40 between them
    // and 40 to each edge of the board.
    MenuButton(scene, board, "Share", "button_green", texts::kShare, {-130, -140}, kSmallButton,
               Call(leadboard, &OnlineLeadboard::Share), kBoardOrder + 1);
    MenuButton(scene, board, "Like", "button_green", texts::kLike, {130, -140}, kSmallButton,
               Call(leadboard, &OnlineLeadboard::Like), kBoardOrder + 1);
}

}  // namespace

void BuildOnlineParts(World& world, GameObject& map) {
    Scene& scene = world.scene();
    // The template is registered before FriendsOnMap is added, so it can be found from the
    // component's first moment.
    world.templates().Register(FriendsOnMap::kTemplate, FriendAvatarTemplate());
    scene.CreateObject("Friends", &map).AddComponent<FriendsOnMap>();
    // A scene without a level-complete popup simply gets no leaderboard. The popup must therefore
    // be built before this call.
    if (GameObject* complete = CanvasGlobal::Instance().UIMenuComplete.get()) {
        BuildLeadboard(scene, *complete);
    }
}

void BuildProgressOfferPopup(Scene& scene, GameObject& registry) {
    GameObject& panel =
        MenuPopup(scene, registry, "OnlineProgress", texts::kOnlineProgress, {600, 620});
    // MenuPopup returns the panel, and the popup is its parent. This relies on that nesting.
    GameObject& popup = *panel.parent();
    popup.GetComponent<Popup>()->closableByBack = false;  // a choice must be made
    // Not on the popup, which is hidden while no copy waits: it must hear the copy come.
    auto& offer =
        CanvasObject(scene, registry, "ProgressOfferWatch", {0, 0})
            .AddComponentWith<ProgressOffer>([&](ProgressOffer& o) { o.popup = popup.handle(); });
    MenuText(scene, panel, "Text", texts::kOnlineProgressQuestion, {0, 70}, 500);
    // The buttons are 100 high and centred 120 apart, which leaves 20 between them. Both call the
    // watcher outside the popup, so the popup itself needs no logic.
    MenuButton(scene, panel, "TakeOnlineProgress", "button_green", texts::kTakeOnlineProgress,
               {0, -95}, {440, 100}, Call(offer, &ProgressOffer::TakeOnlineProgress));
    MenuButton(scene, panel, "KeepDeviceProgress", "button_red", texts::kKeepDeviceProgress,
               {0, -215}, {440, 100}, Call(offer, &ProgressOffer::KeepDeviceProgress));
}

void AddAccountButtons(Scene& scene, GameObject& settingsPanel) {
    // The connection is checked once, while the settings are built. Connecting later does not add
    // the buttons to a panel that already exists.
    if (NetworkManager::Of(scene.world()).connected()) {
        BuildAccountSettings(scene, settingsPanel);
    }
}

}  // namespace lantaro
