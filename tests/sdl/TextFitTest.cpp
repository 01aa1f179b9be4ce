// Every label of the level scene, in every language, laid out with the game's real fonts: it
// fits its box and every sign has a glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedButton.h"
#include "localization/LocalizedText.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/FontBook.h"
#include "scenes/GameScene.h"

namespace lantaro {
namespace {

constexpr float kCanvasWidth = 720;
constexpr float kMargin = 12;  // kept free on each side of a text on its picture

// The box a label has to fit: its wrap width, else the picture it sits on, else the canvas.
float BoxWidth(const GameObject& object, const TextLabel& label) {
    if (label.wrapWidth > 0) {
        return label.wrapWidth;
    }
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (const Image* image = at->GetComponent<Image>()) {
            return image->size.x - 2 * kMargin;
        }
    }
    return kCanvasWidth - 2 * kMargin;
}

std::string PathOf(const GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

TEST(TextFit, EveryLabelOfTheLevelFitsItsBoxInEveryLanguage) {
    Log fontLog;
    FontBook fonts(fontLog);
    ASSERT_GT(fonts.Measure("Mg", 40), 0) << "no font found";
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    world.log().SetSink({});
    BuildGameScene(world);
    HeadlessRunner runner(world);
    runner.RunFrames(2);
    LocalizationManager* manager = LocalizationManager::instance();
    ASSERT_NE(manager, nullptr);

    int checked = 0;
    for (const LanguageKeys language : {LanguageKeys::ENGLISH, LanguageKeys::CHINESE_TRADITIONAL,
                                        LanguageKeys::CHINESE_SIMPLIFIED, LanguageKeys::FRENCH}) {
        manager->SetLanguage(language);
        const auto check = [&](const GameObject& object) {
            const TextLabel* label = object.GetComponent<TextLabel>();
            const LocalizedText* localized = object.GetComponent<LocalizedText>();
            const LocalizedButton* button =
                object.parent() ? object.parent()->GetComponent<LocalizedButton>() : nullptr;
            if (!label || (!localized && !button)) {
                return;
            }
            // Hidden labels are laid out too, with the text they will show.
            const std::string text = localized
                                         ? manager->GetLocalizedText(localized->localizedTextKey)
                                         : manager->GetLanguageText(button->language);
            const int size = static_cast<int>(label->fontSize);
            const float box = BoxWidth(object, *label);
            const std::string where = std::string(LanguageKeyName(language)) + " " +
                                      PathOf(object) + ": \"" + text + "\"";
            EXPECT_FALSE(text.empty()) << where;
            EXPECT_EQ(fonts.Missing(text, size), "") << where;
            if (label->wrapWidth > 0) {
                // Drawn smaller when a word (or a line of Chinese) is wider than the box: it
                // must stay readable.
                const int fitted = fonts.FitSize(text, size, static_cast<int>(box));
                EXPECT_GE(fitted * 2, size) << where << " shrinks to " << fitted;
            } else {
                EXPECT_LE(static_cast<float>(fonts.Measure(text, size)), box)
                    << where << " is " << fonts.Measure(text, size) << " wide in a box of " << box;
            }
            ++checked;
        };
        for (const Component* component : world.scene().components()) {
            if (component && component->Is<TextLabel>()) {
                check(component->gameObject());
            }
        }
    }
    EXPECT_GT(checked, 4 * 25);
}

}  // namespace
}  // namespace lantaro
