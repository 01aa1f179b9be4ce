/*
 * Supplies the world's state report with the game's state, the open level, the open popups with
 * their buttons, and the special pieces on the board. ReportGame registers one function per field.
 * The functions capture nothing and look up the shared managers each time they run, so a report
 * shows that moment and the fields can be registered before a level is loaded.
 */
#include "scenes/GameReport.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/StateReport.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// Later children of the registry are drawn over earlier ones.
std::size_t SiblingIndex(const GameObject& popup) {
    // A popup without a parent has no siblings to be ranked among and counts as the lowest.
    const GameObject* parent = popup.parent();
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &popup) -
                                    siblings.begin());
}

// Asks for activity in the hierarchy, so a popup switched on under an inactive parent is not open.
// The sort runs from the highest sibling index down: popups at 2, 7 and 4 come out as 7, 4, 2.
// Being stable, it leaves equal indexes in the order of CanvasGlobal's list.
std::vector<const GameObject*> OpenPopupObjects() {
    std::vector<const GameObject*> open;
    for (const GameObject* object : CanvasGlobal::Instance().Popups()) {
        if (object->activeInHierarchy()) {
            open.push_back(object);
        }
    }
    std::stable_sort(open.begin(), open.end(), [](const GameObject* a, const GameObject* b) {
        return SiblingIndex(*a) > SiblingIndex(*b);
    });
    return open;
}

nlohmann::json OpenPopups() {
    nlohmann::json names = nlohmann::json::array();
    for (const GameObject* popup : OpenPopupObjects()) {
        names.push_back(popup->name());
    }
    return names;
}

// The first text shown on a button: its caption, or its price when it has no caption.
std::string Caption(const GameObject& object) {
    // Searches depth first, the object's own label before its children, in the order they were
    // made. The life shop's refill button therefore gives its caption, which was made before its
    // price.
    if (const TextLabel* label = object.GetComponent<TextLabel>(); label && !label->text.empty()) {
        return label->text;
    }
    for (const GameObject* child : object.children()) {
        if (std::string text = Caption(*child); !text.empty()) {
            return text;
        }
    }
    return {};
}

// An inactive object ends the walk for its whole branch. The object's own flag is enough, because
// the walk starts from an open popup and goes down through active objects alone.
void AddButtons(const GameObject& object, nlohmann::json& buttons) {
    if (!object.activeSelf()) {
        return;
    }
    if (const Button* button = object.GetComponent<Button>()) {
        buttons.push_back({{"name", object.name()},
                           {"text", Caption(object)},
                           {"interactable", button->interactable},
                           {"pressable", button->IsPressable()}});
    }
    for (const GameObject* child : object.children()) {
        AddButtons(*child, buttons);
    }
}

// {"popup": [{"name", "text", "interactable", "pressable"}, ...]} of every open popup.
nlohmann::json OpenPopupButtons() {
    nlohmann::json popups = nlohmann::json::object();
    for (const GameObject* popup : OpenPopupObjects()) {
        // A popup without buttons still gets an entry, an empty array. The JSON object sorts its
        // keys by name, so the drawing order is found in "popups", not here.
        nlohmann::json buttons = nlohmann::json::array();
        AddButtons(*popup, buttons);
        popups[popup->name()] = std::move(buttons);
    }
    return popups;
}

// The special pieces on the board by kind: where the pre-level boosts and the moves put them.
nlohmann::json BoardSpecials() {
    // All three kinds start at zero, so a reader finds every key even when no level is loaded.
    nlohmann::json specials = {{"striped", 0}, {"package", 0}, {"bomb", 0}};
    const LevelManager* manager = LevelManager::THIS();
    if (!manager || !manager->levelLoaded) {
        return specials;
    }
    for (int row = 0; row < manager->maxRows; ++row) {
        for (int col = 0; col < manager->maxCols; ++col) {
            const Square* square = manager->GetSquare(col, row, true);
            const Item* piece = square ? square->item.get() : nullptr;
            // Squares can be missing or hold no piece; both are passed over.
            if (!piece) {
                continue;
            }
            switch (piece->currentType) {
                // The two stripe directions are counted as one kind.
                case ItemsTypes::VERTICAL_STRIPPED:
                case ItemsTypes::HORIZONTAL_STRIPPED:
                    specials["striped"] = specials["striped"].get<int>() + 1;
                    break;
                case ItemsTypes::PACKAGE:
                    specials["package"] = specials["package"].get<int>() + 1;
                    break;
                case ItemsTypes::BOMB:
                    specials["bomb"] = specials["bomb"].get<int>() + 1;
                    break;
                default:
                    break;
            }
        }
    }
    return specials;
}

}  // namespace

void ReportGame(World& world) {
    StateReport& report = StateReport::Of(world);
    report.Set("state", [] {
        const LevelManager* manager = LevelManager::THIS();
        // A default-made json is null, and both branches need the json type for the conditional to
        // compile.
        return manager ? nlohmann::json(GameStateName(manager->gameStatus())) : nlohmann::json();
    });
    report.Set("level", [] { return GamePlayerPrefsData::Instance().OpenLevel(); });
    report.Set("popups", [] { return OpenPopups(); });
    report.Set("popupButtons", [] { return OpenPopupButtons(); });
    report.Set("specials", [] { return BoardSpecials(); });
}

}  // namespace lantaro
