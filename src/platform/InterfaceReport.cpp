/*
 * Answers what a player can press and read at the moment by walking the scene's components. One
 * template picks components by type, and the button and label queries filter what it visits.
 * ReportEngine hands these queries to the state report as callbacks that hold the world by
 * reference, so the world must outlive their use.
 */
#include "platform/InterfaceReport.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/StateReport.h"
#include "platform/TextField.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// Matches the path from its last step backwards while climbing the parents: for "Buttons/BuyLife"
// the object must be named "BuyLife" and its parent "Buttons". Ancestors above the path's first
// step may have any name, and running out of parents fails the match.
bool EndsPath(const GameObject& object, std::string_view path) {
    const GameObject* step = &object;
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!step || step->name() != last) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path = path.substr(0, slash);
        step = step->parent();
    }
}

template <class T, class Visit>
void ForEachComponent(const Scene& scene, Visit&& visit) {
    for (Component* c : scene.components()) {
        if (c && c->Is<T>()) {
            visit(static_cast<T&>(*c));
        }
    }
}

}  // namespace

std::vector<Button*> PressableButtons(const Scene& scene) {
    std::vector<Button*> buttons;
    ForEachComponent<Button>(scene, [&](Button& button) {
        if (button.IsPressable()) {
            buttons.push_back(&button);
        }
    });
    return buttons;
}

Button* FindPressableButton(const Scene& scene, std::string_view path) {
    for (Button* button : PressableButtons(scene)) {
        if (EndsPath(button->gameObject(), path)) {
            return button;
        }
    }
    return nullptr;
}

nlohmann::json VisibleLabels(const Scene& scene) {
    nlohmann::json labels = nlohmann::json::object();
    ForEachComponent<TextLabel>(scene, [&](const TextLabel& label) {
        if (!label.isActiveAndEnabled() || label.text.empty() || label.color.a <= 0) {
            return;
        }
        const GameObject* owner = label.gameObject().parent();
        if (const TextField* field = owner ? owner->GetComponent<TextField>() : nullptr;
            field && field->masked) {
            return;  // a password, even one shown on the screen, stays out of every report
        }
        const std::string& name = label.gameObject().name();
        if (!labels.contains(name)) {
            labels[name] = label.text;
            return;
        }
        nlohmann::json& texts = labels[name];
        // A name's first label is stored as a plain string, and the second turns it into a list:
        // "A", then ["A", "B"], then ["A", "B", "C"].
        if (!texts.is_array()) {
            texts = nlohmann::json::array({texts});
        }
        texts.push_back(label.text);
    });
    return labels;
}

void ReportEngine(World& world) {
    StateReport& report = StateReport::Of(world);
    report.Set("scene", [&world] { return world.scenes().activeScene(); });
    // The scene is fetched inside the callback instead of being captured here.
    report.Set("labels", [&world] { return VisibleLabels(world.scene()); });
    report.Set("buttons", [&world] {
        nlohmann::json names = nlohmann::json::array();
        for (const Button* button : PressableButtons(world.scene())) {
            names.push_back(button->gameObject().name());
        }
        return names;
    });
}

}  // namespace lantaro
