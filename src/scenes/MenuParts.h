#pragma once

#include <functional>
#include <string>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

class Button;
class GameObject;
class Scene;

// The look of the menus' popups: above the level's interface and its shops.
namespace menu {
inline constexpr int kPanelOrder = 41;
inline constexpr int kButtonOrder = 42;
inline constexpr int kSignOrder = 43;
}  // namespace menu

// Calls a member of a component for as long as it lives.
template <class T>
std::function<void()> Call(Handle<T> target, void (T::*member)()) {
    return [target, member] {
        if (T* found = target.get()) {
            (found->*member)();
        }
    };
}
template <class T>
std::function<void()> Call(T& component, void (T::*member)()) {
    return Call(component.HandleOf(&component), member);
}

// A closed popup named `name` under the registry: a dimmer, a panel of `size` with its title.
// Returns the panel, on which the popup's widgets go; its Popup is on panel's parent.
GameObject& MenuPopup(Scene& scene, GameObject& registry, std::string name, TextId title,
                      Vec2 size);
// A pill button named after its operation, with its label, calling `action` when pressed.
Button& MenuButton(Scene& scene, GameObject& parent, std::string name, const char* picture,
                   TextId label, Vec2 at, Vec2 size, std::function<void()> action,
                   int order = menu::kButtonOrder);
// Wrapped text in the popup's ink; with a height above 0 a longer text is drawn smaller to
// stay within it.
void MenuText(Scene& scene, GameObject& parent, std::string name, TextId text, Vec2 at, float width,
              float fontSize = 34, float height = 0);
// The Close button at the foot of a popup's panel, where every popup has it.
void CloseButton(Scene& scene, GameObject& panel);

}  // namespace lantaro
