#pragma once

#include <array>
#include <string>

#include "platform/Math.h"

namespace lantaro {

class AnimationManager;
class Button;
class GameObject;
class Scene;

// The popups' shared look: a dimmed screen, a panel "Image" with its title, the Popup that
// grows it open and shrinks it closed, and the popup controller. Built hidden.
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

PopupFrame BuildPopupFrame(Scene& scene, GameObject& registry, std::string name, const char* title,
                           Vec2 panelSize, int order, const char* panelPicture = "popup_panel");

// Three empty star places in a row with a lit star "Star1".."Star3" on each, the middle one
// raised; returns the lit stars.
std::array<GameObject*, 3> StarRow(Scene& scene, PopupFrame& frame, float y);

// A line of pale text on the panel, named for the label that fills it.
void PanelLine(Scene& scene, PopupFrame& frame, GameObject& parent, std::string name,
               const char* text, Vec2 at, float size);

// A pill button named after the controller operation it runs, with its caption.
using PopupOperation = void (AnimationManager::*)();
Button& PopupButton(Scene& scene, PopupFrame& frame, GameObject& parent, const char* name,
                    const char* picture, const char* caption, Vec2 at, PopupOperation operation,
                    Vec2 size = kPillSize);

}  // namespace lantaro
