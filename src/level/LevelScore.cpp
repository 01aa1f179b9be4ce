/*
 * Adds points to the score and shows them as a short-lived label on the board. The score is stored
 * first because the bar and the star check both read it back through Score(). Switching popups off
 * or having no template skips only the label, so the points still count.
 */
#include <string>

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kLabelScale = 1 / 1.5f;
constexpr double kLabelLife = 0.3;

}  // namespace

void LevelManager::PopupScore(int value, Vec3 position, int color) {
    SetScore(Score() + value);
    UpdateBar();
    CheckStars();
    if (!showPopupScores || !popupScore) {
        return;
    }
    Scene& scene = world().scene();
    GameObject& label = Instantiate(scene, popupScore, scene.Find("CanvasScore"));
    label.transform().SetPosition(position);
    label.transform().localScale = {kLabelScale, kLabelScale, kLabelScale};
    if (auto* text = label.GetComponent<TextLabel>()) {
        text->text = std::to_string(value);
        // Ingredients, bombs and colourless scores keep the template's colours.
        const auto index = static_cast<std::size_t>(color);
        // The sign is tested on the int because a negative colour cast to size_t becomes a huge
        // index. Fill and outline lists are checked separately, so they may differ in length.
        if (color >= 0 && index < scoresColors.size()) {
            text->color = scoresColors[index];
        }
        if (color >= 0 && index < scoresColorsOutline.size()) {
            text->outlineColor = scoresColorsOutline[index];
        }
    }
    scene.Destroy(label, kLabelLife);
}

}  // namespace lantaro
