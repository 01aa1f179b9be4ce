/*
 * Builds the common skeleton of the popups and the pieces that are laid on their panels.
 * BuildPopupPanel makes the hidden popup with its dimmer, panel and Popup component, and
 * BuildPopupFrame adds an AnimationManager to the same object. The other helpers take that frame
 * and place their drawing orders relative to its order, so a whole popup moves between layers by
 * one number. Buttons reach the controller through a handle and a pointer to the operation to run.
 */
#include "scenes/PopupFrame.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/ScreenCover.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "scenes/CanvasParts.h"
#include "scenes/PressAction.h"

namespace lantaro {

PopupPanel BuildPopupPanel(Scene& scene, GameObject& registry, std::string name,
                           std::optional<TextId> title, Vec2 panelSize, int order,
                           const char* panelPicture) {
    GameObject& popup = CanvasObject(scene, registry, std::move(name), {0, 0}, false);
    // The dimmer lies one order below the panel, so a popup takes up orders from order - 1 to at
    // least order + 2. Popups that may overlap need their orders spaced further apart than that.
    AddPicture(popup, "dimmer", {720, 1280}, order - 1);
    popup.AddComponent<ScreenCover>();  // a landscape window too
    GameObject& panel = CanvasObject(scene, popup, "Image", {0, 30});
    AddPicture(panel, panelPicture, panelSize, order);
    if (title) {
        // The title's centre is 66 below the panel's top edge: on a panel 653 high that is y =
        // 326.5 - 66 = 260.5.
        TextLabel& label = AddText(CanvasObject(scene, panel, "Title", {0, panelSize.y / 2 - 66}),
                                   *title, 52, hud::kGold, order + 2);
        // One line: a second would run up over the panel's rim.
        label.wrapWidth = panelSize.x - 60;
        label.maxHeight = 64;
    }
    // Added after the panel exists, because the Popup needs its handle to animate it.
    popup.AddComponentWith<Popup>([&](Popup& p) { p.panel = panel.handle(); });
    return PopupPanel{popup, panel, order};
}

PopupFrame BuildPopupFrame(Scene& scene, GameObject& registry, std::string name,
                           std::optional<TextId> title, Vec2 panelSize, int order,
                           const char* panelPicture) {
    const PopupPanel shown =
        BuildPopupPanel(scene, registry, std::move(name), title, panelSize, order, panelPicture);
    auto& controller = shown.popup.AddComponent<AnimationManager>();
    return PopupFrame{shown.popup, shown.panel, controller, order};
}

std::array<GameObject*, 3> StarRow(Scene& scene, PopupFrame& frame, float y) {
    std::array<GameObject*, 3> stars{};
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        // The stars stand at x -130, 0 and 130, the middle one 24 higher and larger. With y = 100
        // their heights are 100, 124 and 100.
        const Vec2 at{static_cast<float>(i - 1) * 130, middle ? y + 24 : y};
        const Vec2 size = middle ? Vec2{130, 130} : Vec2{110, 110};
        GameObject& place =
            CanvasObject(scene, frame.panel, "StarPlace" + std::to_string(i + 1), at);
        AddPicture(place, "star_marker", size, frame.order + 1);
        // The lit star is a sibling of its empty place, not a child, so either can be hidden or
        // scaled without the other.
        GameObject& star = CanvasObject(scene, frame.panel, "Star" + std::to_string(i + 1), at);
        AddPicture(star, "star_lit", size, frame.order + 2);
        stars[static_cast<std::size_t>(i)] = &star;
    }
    return stars;
}

TextLabel& PanelLine(Scene& scene, PopupFrame& frame, GameObject& parent, std::string name,
                     TextId text, Vec2 at, float size) {
    return AddText(CanvasObject(scene, parent, std::move(name), at), text, size, hud::kCaption,
                   frame.order + 2);
}

TextLabel& PanelLine(Scene& scene, PopupFrame& frame, GameObject& parent, std::string name, Vec2 at,
                     float size) {
    // The plain string replaces the text id, so no fixed caption is tied to a label that another
    // component writes to.
    return AddText(CanvasObject(scene, parent, std::move(name), at), std::string(), size,
                   hud::kCaption, frame.order + 2);
}

Button& PopupButton(Scene& scene, PopupFrame& frame, GameObject& parent, const char* name,
                    const char* picture, std::optional<TextId> caption, Vec2 at,
                    PopupOperation operation, Vec2 size) {
    GameObject& object = CanvasObject(scene, parent, name, at);
    AddPicture(object, picture, size, frame.order + 1);
    if (caption) {
        // The letters scale with the button: a pill 127 high gets a size of about 46.
        AddText(CanvasObject(scene, object, "Text", {0, 4}), *caption, size.y * 0.36f,
                Color::White(), frame.order + 2);
    }
    auto& button = object.AddComponent<Button>();
    // The frame is usually a local of the function that builds the popup and is gone by the time
    // of a press, so the action keeps a handle to the controller instead of a reference to the
    // frame.
    const Handle<AnimationManager> controller = frame.controller.HandleOf(&frame.controller);
    object.AddComponent<PressAction>([controller, operation] {
        if (AnimationManager* shown = controller.get()) {
            (shown->*operation)();
        }
    });
    return button;
}

}  // namespace lantaro
