#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/TextCache.h"
#include "progress/SaveTriggers.h"
#include "scenes/LevelBanners.h"

namespace lantaro {
namespace {

// The level's banners laid out as the window draws them on the narrowest screens it takes,
// in the words they carry now and in long French and Chinese ones.
class BannerFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.log().SetSink({});
        canvas = &game.scene().CreateObject("Canvas");
        BuildLevelBanners(game.scene(), *canvas);
        // The banners' words come from the English table, read once the saved game is.
        game.scene().CreateObject("SavedGame").AddComponent<SaveTriggers>();
        LocalizationManager::MakeOnce(game.scene());
        HeadlessRunner(game).RunFrames(2);
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    TextLabel& Banner(const std::string& path) {
        GameObject* object = canvas->Find(path);
        TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
        if (!label) {
            ADD_FAILURE() << "no banner " << path;
            static TextLabel none;
            return none;
        }
        // Hidden, it has not taken its words yet: they are the ones it will show.
        if (const LocalizedText* localized = object->GetComponent<LocalizedText>()) {
            label->text =
                LocalizationManager::instance()->GetLocalizedText(localized->localizedTextKey);
        }
        return *label;
    }

    // How wide the label's drawn text is, in pixels, against the canvas's width on the screen.
    void ExpectFits(const TextLabel& label, Screen screen) {
        SCOPED_TRACE(label.text + " at " + std::to_string(screen.width) + " x " +
                     std::to_string(screen.height));
        Log log;
        FontBook fonts(log);
        TextCache cache(renderer, fonts);
        const float ppu = CanvasFit(screen).pixelsPerUnit();
        const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * ppu)); };
        const TextCache::Text* text = cache.Get(label.text, pixels(label.fontSize), label.color,
                                                label.outlineColor, pixels(label.wrapWidth));
        ASSERT_NE(text, nullptr);
        const float canvasWidth = CanvasFit::kReference.x * ppu;
        EXPECT_LE(static_cast<float>(text->width), canvasWidth * 0.92f);  // a margin each side
        EXPECT_LE(static_cast<float>(text->height), canvasWidth);
        // Still a banner: letters at least half their size, lines no more than three.
        EXPECT_GE(static_cast<float>(text->height), label.fontSize * ppu * 0.5f);
        EXPECT_LE(static_cast<float>(text->height), label.fontSize * ppu * 1.3f * 3);
    }

    World game{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    GameObject* canvas = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

const std::vector<std::string> kBanners = {"NoMoreMatches",
                                           "FailedLabel/OutOfMoves",
                                           "FailedLabel/OutOfTime",
                                           "CompleteLabel",
                                           "PreCompleteBanner",
                                           "gratzWord1",
                                           "gratzWord2",
                                           "gratzWord3",
                                           "gratzWord4"};

const Screen kNarrowest[] = {{540, 960}, {1080, 1920}, {540, 1170}};

TEST_F(BannerFitTest, EveryBannerFitsTheNarrowestScreens) {
    for (const std::string& name : kBanners) {
        for (Screen screen : kNarrowest) {
            ExpectFits(Banner(name), screen);
        }
    }
}

TEST_F(BannerFitTest, LongFrenchAndChineseWordsFitToo) {
    const char* words[] = {
        "Plus de combinaisons possibles", "Niveau terminé !",
        "Plus de coups disponibles",      "Extraordinairement fantastique !",
        "Anticonstitutionnellement",  // one word wider than the screen at full size
        "没有可以消除的组合了",           "关卡完成！",
        "时间到了，再试一次吧",
    };
    TextLabel& banner = Banner("NoMoreMatches");
    for (const char* text : words) {
        banner.text = text;
        for (Screen screen : kNarrowest) {
            ExpectFits(banner, screen);
        }
    }
}

}  // namespace
}  // namespace lantaro
