#include "scenes/GameReport.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/StateReport.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// Later children of the registry are drawn over earlier ones.
std::size_t SiblingIndex(const GameObject& popup) {
    const GameObject* parent = popup.parent();
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &popup) -
                                    siblings.begin());
}

nlohmann::json OpenPopups() {
    const CanvasGlobal& registry = CanvasGlobal::Instance();
    std::vector<const GameObject*> open;
    for (const Handle<GameObject>& popup :
         {registry.UIMenuPlay, registry.UIMenuPause, registry.UIMenuComplete, registry.UIMenuFailed,
          registry.UIPreFailed, registry.rate}) {
        if (const GameObject* object = popup.get(); object && object->activeInHierarchy()) {
            open.push_back(object);
        }
    }
    std::stable_sort(open.begin(), open.end(), [](const GameObject* a, const GameObject* b) {
        return SiblingIndex(*a) > SiblingIndex(*b);
    });
    nlohmann::json names = nlohmann::json::array();
    for (const GameObject* popup : open) {
        names.push_back(popup->name());
    }
    return names;
}

}  // namespace

void ReportGame(World& world) {
    StateReport& report = StateReport::Of(world);
    report.Set("state", [] {
        const LevelManager* manager = LevelManager::THIS();
        return manager ? nlohmann::json(GameStateName(manager->gameStatus())) : nlohmann::json();
    });
    report.Set("level", [] { return GamePlayerPrefsData::Instance().OpenLevel(); });
    report.Set("popups", [] { return OpenPopups(); });
}

}  // namespace lantaro
