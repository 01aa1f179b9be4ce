#pragma once

#include <string>

#include "platform/Math.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

class GameObject;
class Image;
class Scene;
class TextLabel;

// Small builders of interface objects. Positions are canvas units from the parent's place.
GameObject& CanvasObject(Scene& scene, GameObject& parent, std::string name, Vec2 at,
                         bool active = true);
TextLabel& AddText(GameObject& object, std::string text, float fontSize, Color color,
                   int order = 2);
// A label that shows the text of an id in the current language.
TextLabel& AddText(GameObject& object, TextId text, float fontSize, Color color, int order = 2);
Image& AddPicture(GameObject& object, std::string picture, Vec2 size, int order = 1);

// The interface's colours.
namespace hud {
inline constexpr Color kInk{0.16f, 0.08f, 0.26f, 1};
inline constexpr Color kCaption{0.80f, 0.74f, 1.00f, 1};
inline constexpr Color kGold{1.00f, 0.84f, 0.30f, 1};
}  // namespace hud

}  // namespace lantaro
