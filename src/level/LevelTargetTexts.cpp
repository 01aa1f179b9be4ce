/*
 * Keeps the goal descriptions in the current language. Start() registers UpdateText() as the
 * listener and OnDisable() ends that, since the callback holds a bare pointer to this manager.
 */
#include "level/LevelManager.h"
#include "localization/LocalizationManager.h"

namespace lantaro {

namespace {

constexpr const char* kTargetTextIds[] = {"ID_GLOBAL_TARGET_SCORE", "ID_GLOBAL_TARGET_BLOCK",
                                          "ID_GLOBAL_TARGET_INGRED", "ID_GLOBAL_TARGET_CAT"};

}  // namespace

void LevelManager::Start() {
    localization_.Listen(*this, [this] { UpdateText(); });
}

void LevelManager::OnDisable() {
    localization_.Stop();
}

void LevelManager::UpdateText() {
    const LocalizationManager* manager = LocalizationManager::instance();
    if (!manager) {
        return;
    }
    // Texts are matched by position, so targetDescriptions must not outgrow kTargetTextIds.
    for (std::size_t i = 0; i < targetDescriptions.size(); ++i) {
        targetDescriptions[i] = manager->GetLocalizedText(kTargetTextIds[i]);
    }
}

}  // namespace lantaro
