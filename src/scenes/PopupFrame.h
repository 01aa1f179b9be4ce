#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Math.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

class AnimationManager;
class Button;
class GameObject;
class Scene;
class TextLabel;

// The popups' shared look: a dimmed screen, a panel "Image" with its title, and the Popup that
// grows it open and shrinks it closed. Built hidden.
struct PopupPanel {
    GameObject& popup;
    GameObject& panel;
    int order;  // the panel's drawing order; what lies on it draws above
};

// The same with the popup controller, for the popups the controller knows by name.
struct PopupFrame {
    GameObject& popup;
    GameObject& panel;
    AnimationManager& controller;
    int order;  // the panel's drawing order; what lies on it draws above
};

// Level popups draw from order 10, the shops over them from 30, the reward over those.
inline constexpr int kLevelPopupOrder = 11;
inline constexpr int kShopPopupOrder = 31;
inline constexpr int kRewardPopupOrder = 41;
inline constexpr Vec2 kPillSize{380, 127};
// Every popup's Close: its size, and its centre this far above its panel's bottom edge, so it
// keeps the same clear margin inside the rim on every panel.
inline constexpr Vec2 kCloseSize{240, 86};
inline constexpr float kCloseRise = 80;
constexpr float CloseY(float panelHeight) {
    return -panelHeight / 2 + kCloseRise;
}
// What every watch-a-video button wears, so the action looks the same wherever it is offered.
inline constexpr const char* kAdvertButton = "button_green";

// Without a title, the panel's top is left to the popup's own lines. The title shrinks to fit
// the panel in every language.
PopupPanel BuildPopupPanel(Scene& scene, GameObject& registry, std::string name,
                           std::optional<TextId> title, Vec2 panelSize, int order,
                           const char* panelPicture = "popup_panel");
PopupFrame BuildPopupFrame(Scene& scene, GameObject& registry, std::string name,
                           std::optional<TextId> title, Vec2 panelSize, int order,
                           const char* panelPicture = "popup_panel");

// Three empty star places in a row with a lit star "Star1".."Star3" on each, the middle one
// raised; returns the lit stars.
std::array<GameObject*, 3> StarRow(Scene& scene, PopupFrame& frame, float y);

// A line of pale text on the panel: a caption, or a blank for the label component that fills
// it, named for that label.
TextLabel& PanelLine(Scene& scene, PopupFrame& frame, GameObject& parent, std::string name,
                     TextId text, Vec2 at, float size);
TextLabel& PanelLine(Scene& scene, PopupFrame& frame, GameObject& parent, std::string name, Vec2 at,
                     float size);

// A pill button named after the controller operation it runs, with its caption (none for a
// button that shows a price instead).
using PopupOperation = void (AnimationManager::*)();
Button& PopupButton(Scene& scene, PopupFrame& frame, GameObject& parent, const char* name,
                    const char* picture, std::optional<TextId> caption, Vec2 at,
                    PopupOperation operation, Vec2 size = kPillSize);

}  // namespace lantaro
