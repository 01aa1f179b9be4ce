/*
 * Builds the popup in which the player chooses a picture, the settings button that opens it and
 * the portrait on the map's avatar. PictureChoice sits on the popup and is filled with handles to
 * the marks, the own picture and the fault line. Each grid cell passes its number to it when
 * pressed. The popup is published through CanvasGlobal, where the settings button looks it up at
 * the moment of the press. AddPictureButton needs the Rate us button to exist already, since it
 * shares that button's row.
 */
#include "scenes/PicturePopup.h"

#include <string>

#include "localization/LocalizedText.h"
#include "online/FriendPicture.h"
#include "online/OwnPortrait.h"
#include "online/PictureChoice.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "progress/CanvasGlobal.h"
#include "scenes/CanvasParts.h"
#include "scenes/MenuParts.h"
#include "scenes/PressAction.h"
#include "scenes/WorldParts.h"

namespace lantaro {

namespace {

constexpr Vec2 kPanelSize{600, 900};
constexpr int kColumns = 8;
constexpr float kCell = 64;
constexpr float kFirstRowY = 250;
constexpr Vec2 kCellPicture{56, 56};
constexpr Vec2 kMark{66, 66};
constexpr Vec2 kOwnPicture{110, 110};
constexpr Vec2 kHalfButton{232, 90};
constexpr float kHalfX = 122;
constexpr Color kFaultColor{1.0f, 0.42f, 0.38f, 1};
// Over the face in the avatar's pin, which it replaces.
constexpr Vec3 kPortraitAt{0, 0.98f, 0};
constexpr float kPortraitScale = 0.5f;

// With raycastTarget off the image takes no presses, so a mark drawn over a cell does not block
// the cell's button.
Image& Picture(GameObject& object, const std::string& sprite, Vec2 size, int order) {
    Image& image = AddPicture(object, sprite, size, order);
    image.raycastTarget = false;
    return image;
}

void PictureCell(Scene& scene, GameObject& grid, PictureChoice& choice, int picture) {
    // The remainder gives the column and the integer division the row, with the columns centred on
    // x 0. Picture 10 is in column 2 of row 1: x = (2 - 3.5) * 64 = -96 and y = 250 - 64 = 186.
    const Vec2 at{(picture % kColumns - (kColumns - 1) / 2.0f) * kCell,
                  kFirstRowY - static_cast<float>(picture / kColumns) * kCell};
    GameObject& cell = CanvasObject(scene, grid, "ChoosePicture" + std::to_string(picture), at);
    AddPicture(cell, FriendPictureName(picture), kCellPicture, menu::kButtonOrder);
    GameObject& mark = CanvasObject(scene, cell, "Mark", {0, 0}, false);
    Picture(mark, "picture_mark", kMark, menu::kSignOrder);
    // Cells are built in ascending order, so a mark's index in this list equals its picture's
    // number. Building them in another order would break that match.
    choice.marks.push_back(mark.handle());
    // The press action keeps a handle instead of the reference, so a press after the component is
    // gone does nothing.
    const Handle<PictureChoice> target = choice.HandleOf(&choice);
    cell.AddComponent<Button>();
    cell.AddComponent<PressAction>([target, picture] {
        if (PictureChoice* found = target.get()) {
            found->Choose(picture);
        }
    });
}

}  // namespace

void BuildPicturePopup(Scene& scene, GameObject& registry) {
    GameObject& panel = MenuPopup(scene, registry, "Picture", texts::kPicture, kPanelSize);
    GameObject& popup = *panel.parent();
    auto& choice = popup.AddComponent<PictureChoice>();
    GameObject& grid = CanvasObject(scene, panel, "Pictures", {0, 0});
    // Four rows fit: the marks of the fourth end at y 25, while the own picture's mark begins at
    // about 2. More than 32 pictures would need the parts below moved.
    for (int picture = 0; picture < kFriendPictures; ++picture) {
        PictureCell(scene, grid, choice, picture);
    }

    GameObject& own = CanvasObject(scene, panel, "OwnPicture", {0, -60}, false);
    Picture(own, "", kOwnPicture, menu::kButtonOrder).gameObject().AddComponent<OwnPortrait>();
    // This mark is built shown under the own picture, so it appears and disappears with it and
    // needs no handle. It is 1.12 times the picture, about 123 across, and so shows as a rim.
    Picture(CanvasObject(scene, own, "Mark", {0, 0}), "picture_mark", kOwnPicture * 1.12f,
            menu::kSignOrder);
    choice.own = own.handle();

    MenuText(scene, panel, "UseOwnPicture", texts::kUseOwnPicture, {0, -185}, 520, 30);
    GameObject& fault = CanvasObject(scene, panel, "Fault", {0, -282}, false);
    // The line starts with one of the fault texts because it needs a text id: the LocalizedText
    // fetched below comes with it, and PictureChoice gets its handle to change the message.
    TextLabel& faultLabel =
        AddText(fault, texts::kPictureFaults[0], 30, kFaultColor, menu::kSignOrder);
    faultLabel.wrapWidth = 520;
    choice.fault = fault.handle();
    LocalizedText* faultText = fault.GetComponent<LocalizedText>();
    choice.faultText = faultText->HandleOf(faultText);
    // The ids keep the order of kPictureFaults, so an index means the same fault in both lists.
    for (const TextId& text : texts::kPictureFaults) {
        choice.faultTexts.emplace_back(text.id);
    }
    CloseButton(scene, panel);
    CanvasGlobal::Instance().UIPicture = popup.handle();
}

void AddPictureButton(Scene& scene, GameObject& settingsPanel) {
    GameObject* rate = settingsPanel.Find("RateUs");
    if (!rate) {
        return;
    }
    // Rate us gives up half its row.
    const float y = rate->transform().localPosition.y;
    rate->transform().localPosition.x = -kHalfX;
    if (Image* look = rate->GetComponent<Image>()) {
        look->size = kHalfButton;
    }
    if (GameObject* text = rate->Find("Text")) {
        if (TextLabel* label = text->GetComponent<TextLabel>()) {
            // The caption must wrap within the narrower button: 232 - 40 = 192.
            label->wrapWidth = kHalfButton.x - 40;
        }
    }
    // The panel's parent is the settings popup, which carries the Popup component to close.
    const Handle<GameObject> settings = settingsPanel.parent()->handle();
    MenuButton(scene, settingsPanel, "Picture", "button_green", texts::kPicture, {kHalfX, y},
               kHalfButton, [settings] {
                   // The settings are closed before the picture popup is shown. If they are
                   // already gone, the picture popup is still opened.
                   if (GameObject* shown = settings.get()) {
                       if (Popup* popup = shown->GetComponent<Popup>()) {
                           popup->Close();
                       }
                   }
                   CanvasGlobal::Show(CanvasGlobal::Instance().UIPicture);
               });
}

void AddOwnPortrait(Scene& scene, GameObject& avatar, int order) {
    GameObject& portrait = Child(scene, avatar, "Portrait", kPortraitAt);
    // The caller chooses the order, which has to be above the avatar's face for the portrait to
    // cover it.
    Sprite(portrait, "", order, kPortraitScale);
    portrait.AddComponent<OwnPortrait>();
}

}  // namespace lantaro
