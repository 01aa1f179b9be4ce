/*
 * Writes a level value into the label of its own object, with the object's name choosing which
 * one. The text is written on enabling and again whenever the language listener calls, after the
 * shared level word and the level's own goal texts have been renewed. Goal texts come from the
 * level manager, while the level number comes from the saved player data.
 */
#include "progress/Counter_.h"

#include "level/LevelManager.h"
#include "localization/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

std::string Described(const LevelManager& level) {
    switch (level.target) {
        case Target::SCORE: {
            std::string text = level.targetDescriptions[0];
            const std::string score = std::to_string(level.star1);
            // The search resumes behind the inserted number, so inserted text is not scanned
            // again. With star1 at 1000, "Reach %n points" is matched at 6, becomes "Reach 1000
            // points", and the search goes on from 10.
            for (auto at = text.find("%n"); at != std::string::npos;
                 at = text.find("%n", at + score.size())) {
                text.replace(at, 2, score);
            }
            return text;
        }
        case Target::BLOCKS:
            return level.targetDescriptions[1];
        case Target::INGREDIENT:
            return level.targetDescriptions[2];
        case Target::COLLECT:
            return level.targetDescriptions[3];
    }
    return {};
}

}  // namespace

void Counter_::OnEnable() {
    // Fills the label at once, as the language callback may come later; until then "LevelFull"
    // uses the word already stored.
    UpdateText();
    // Called once a language table is loaded, and again at every switch.
    language_.Listen(*this, [this] {
        stringLevelFull = LocalizationManager::instance()->GetLocalizedText("ID_GLOBAL_LEVEL");
        // The level's goal texts may not have followed the language yet.
        if (LevelManager* level = LevelManager::THIS()) {
            // Must come before this label's own update, which copies the goal text out of the
            // level.
            level->UpdateText();
        }
        UpdateText();
    });
}

void Counter_::OnDisable() {
    language_.Stop();
}

void Counter_::UpdateText() {
    TextLabel* label = gameObject().GetComponent<TextLabel>();
    const LevelManager* level = LevelManager::THIS();
    if (!label || !level) {
        return;
    }
    const std::string& name = gameObject().name();
    const int open = GamePlayerPrefsData::Instance().OpenLevel();
    // An object with none of these names keeps the text it has.
    if (name == "TargetScore") {
        label->text = std::to_string(level->star1);
    } else if (name == "LevelShort") {
        label->text = std::to_string(open);
    } else if (name == "LevelFull") {
        label->text = stringLevelFull + " " + std::to_string(open);
    } else if (name == "TargetDescription1") {
        label->text = Described(*level);
    }
}

}  // namespace lantaro
