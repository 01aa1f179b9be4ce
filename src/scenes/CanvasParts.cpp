/*
 * Makes the objects and visual parts that popups and bars are put together from. CanvasObject
 * gives a placed child, and AddText and AddPicture hang a label or a picture on it, returning the
 * component itself so that the caller can go on to set its wrapping, outline or handle.
 */
#include "scenes/CanvasParts.h"

#include "localization/LocalizedText.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace lantaro {

GameObject& CanvasObject(Scene& scene, GameObject& parent, std::string name, Vec2 at, bool active) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.transform().localPosition = at;
    object.SetActive(active);
    return object;
}

TextLabel& AddText(GameObject& object, std::string text, float fontSize, Color color, int order) {
    auto& label = object.AddComponent<TextLabel>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.outlineColor = hud::kInk;
    label.sortingOrder = order;
    return label;
}

TextLabel& AddText(GameObject& object, TextId text, float fontSize, Color color, int order) {
    // The plain overload does the styling; the id then goes to a LocalizedText, added second so
    // that the label is already on the object.
    TextLabel& label = AddText(object, std::string(), fontSize, color, order);
    object.AddComponent<LocalizedText>(text.id);
    return label;
}

Image& AddPicture(GameObject& object, std::string picture, Vec2 size, int order) {
    auto& image = object.AddComponent<Image>(std::move(picture), size);
    image.sortingOrder = order;
    return image;
}

}  // namespace lantaro
