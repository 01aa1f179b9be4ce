// Every popup of the menu and the level scenes laid out with the game's real fonts, in every
// language and at phone, tablet and landscape window sizes: each button lies on its popup's
// panel, each button's words stay inside its pill with a margin, and every other text stays on
// its panel without running over one of its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "platform/Button.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Popup.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/FontBook.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"

namespace lantaro {
namespace {

constexpr float kMargin = 12;  // kept free round a button's words and in a panel's rim, in units

struct Rect {
    float left, bottom, right, top;
    bool Overlaps(const Rect& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    bool Holds(const Rect& o) const {
        return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
    }
};

std::string PathOf(const GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// The object's place relative to `root`, one of its ancestors, as laid out (popups are built
// closed, their panels not yet grown).
Vec2 PlaceIn(const GameObject& object, const GameObject& root) {
    Vec2 at{0, 0};
    for (const GameObject* o = &object; o && o != &root; o = o->parent()) {
        at.x += o->transform().localPosition.x;
        at.y += o->transform().localPosition.y;
    }
    return at;
}

Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
            centre.y + size.y / 2};
}

void EachBelow(const GameObject& root, const std::function<void(const GameObject&)>& visit) {
    for (const GameObject* child : root.children()) {
        visit(*child);
        EachBelow(*child, visit);
    }
}

// The nearest ancestor (or the object) that is a button with a picture.
const GameObject* ButtonOf(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o && o != &root; o = o->parent()) {
        if (o->GetComponent<Button>() && o->GetComponent<Image>()) {
            return o;
        }
    }
    return nullptr;
}

// The plate a widget sits on: its nearest pictured ancestor, or the popup's panel when that
// would be the popup's own full-screen dimmer.
const GameObject& PlateOf(const GameObject& object, const GameObject& root,
                          const GameObject& panel) {
    for (const GameObject* o = object.parent(); o && o != &root; o = o->parent()) {
        if (o->GetComponent<Image>() && !o->GetComponent<Button>()) {
            return *o;
        }
    }
    return panel;
}

// Whether two widgets of a closed popup show at the same time once it opens: neither is hidden
// below the popup's root (alternatives such as the account buttons are built hidden but one).
bool ShownWith(const GameObject& a, const GameObject& b, const GameObject& root) {
    const auto shown = [&root](const GameObject& object) {
        for (const GameObject* o = &object; o && o != &root; o = o->parent()) {
            if (!o->activeSelf()) {
                return false;
            }
        }
        return true;
    };
    return shown(a) && shown(b);
}

class PopupLayout : public ::testing::Test {
  protected:
    // The size in pixels at which a label's text is drawn, and its lines' box in canvas units.
    Vec2 TextBox(const TextLabel& label, const std::string& text, float ppu) {
        const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * ppu)); };
        const int wrap = pixels(label.wrapWidth);
        const int size =
            wrap > 0 ? fonts.FitSize(text, pixels(label.fontSize), wrap, pixels(label.maxHeight))
                     : pixels(label.fontSize);
        const float width =
            wrap > 0 ? static_cast<float>(wrap) : static_cast<float>(fonts.Measure(text, size));
        return {width / ppu, static_cast<float>(fonts.LinesHeight(text, size, wrap)) / ppu};
    }

    void CheckPopups(World& world) {
        LocalizationManager* manager = LocalizationManager::instance();
        ASSERT_NE(manager, nullptr);
        for (const LanguageKeys language :
             {LanguageKeys::ENGLISH, LanguageKeys::CHINESE_TRADITIONAL,
              LanguageKeys::CHINESE_SIMPLIFIED, LanguageKeys::FRENCH}) {
            manager->SetLanguage(language);
            for (const Screen screen :
                 {Screen{360, 640}, Screen{390, 844}, Screen{540, 960}, Screen{1280, 800}}) {
                const float ppu = CanvasFit(screen).pixelsPerUnit();
                for (const Component* component : world.scene().components()) {
                    if (component && component->Is<Popup>()) {
                        CheckPopup(static_cast<const Popup&>(*component), *manager, ppu,
                                   std::string(LanguageKeyName(language)) + " at " +
                                       std::to_string(screen.width) + "x" +
                                       std::to_string(screen.height) + " ");
                    }
                }
            }
        }
    }

    void CheckPopup(const Popup& popup, const LocalizationManager& manager, float ppu,
                    const std::string& where) {
        const GameObject& root = popup.gameObject();
        const GameObject* panel = popup.panel.get();
        if (!panel || !panel->GetComponent<Image>()) {
            return;
        }
        struct Placed {
            const GameObject* object;
            const GameObject* plate;
            Rect rect;
        };
        std::vector<Placed> buttons;
        EachBelow(root, [&](const GameObject& object) {
            const Image* picture = object.GetComponent<Image>();
            if (object.GetComponent<Button>() && picture) {
                const GameObject& on = PlateOf(object, root, *panel);
                const Rect rect = Around(PlaceIn(object, root), picture->size);
                EXPECT_TRUE(Around(PlaceIn(on, root), on.GetComponent<Image>()->size).Holds(rect))
                    << where << PathOf(object) << " is off its panel";
                // Buttons shown together never touch: a tap meant for one must not hit the other.
                for (const Placed& other : buttons) {
                    EXPECT_FALSE(ShownWith(object, *other.object, root) && other.plate == &on &&
                                 rect.Overlaps(other.rect))
                        << where << PathOf(object) << " overlaps " << PathOf(*other.object);
                }
                buttons.push_back({&object, &on, rect});
                ++checkedButtons;
            }
        });
        EachBelow(root, [&](const GameObject& object) {
            const TextLabel* label = object.GetComponent<TextLabel>();
            const LocalizedText* localized = object.GetComponent<LocalizedText>();
            if (!label || !localized) {
                return;
            }
            const std::string text = manager.GetLocalizedText(localized->localizedTextKey);
            const Vec2 box = TextBox(*label, text, ppu);
            const Rect textRect = Around(PlaceIn(object, root), box);
            const std::string what = where + PathOf(object) + ": \"" + text + "\"";
            if (const GameObject* button = ButtonOf(object, root)) {
                const Vec2 pill = button->GetComponent<Image>()->size;
                const Rect inner =
                    Around(PlaceIn(*button, root), {pill.x - 2 * kMargin, pill.y - 2 * kMargin});
                EXPECT_TRUE(inner.Holds(textRect)) << what << " is " << box.x << " x " << box.y
                                                   << " on a pill of " << pill.x << " x " << pill.y;
            } else {
                const GameObject* on = &PlateOf(object, root, *panel);
                const Vec2 plate = on->GetComponent<Image>()->size;
                EXPECT_TRUE(
                    Around(PlaceIn(*on, root), {plate.x - 2 * kMargin, plate.y - 2 * kMargin})
                        .Holds(textRect))
                    << what << " runs over its panel's rim";
                for (const Placed& other : buttons) {
                    EXPECT_FALSE(other.plate == on && textRect.Overlaps(other.rect))
                        << what << " runs over a button";
                }
            }
            ++checkedTexts;
        });
    }

    Log fontLog;
    FontBook fonts{fontLog};
    int checkedButtons = 0;
    int checkedTexts = 0;
};

TEST_F(PopupLayout, MenuScenePopupsFitInEveryLanguageAndSize) {
    ASSERT_GT(fonts.Measure("Mg", 40), 0) << "no font found";
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    world.log().SetSink({});
    BuildMainMenuScene(world);
    HeadlessRunner(world).RunFrames(2);
    CheckPopups(world);
    EXPECT_GT(checkedButtons, 4 * 4 * 10);
    EXPECT_GT(checkedTexts, 4 * 4 * 10);
}

TEST_F(PopupLayout, LevelScenePopupsFitInEveryLanguageAndSize) {
    ASSERT_GT(fonts.Measure("Mg", 40), 0) << "no font found";
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    world.log().SetSink({});
    BuildGameScene(world);
    HeadlessRunner(world).RunFrames(2);
    CheckPopups(world);
    EXPECT_GT(checkedButtons, 4 * 4 * 20);
    EXPECT_GT(checkedTexts, 4 * 4 * 20);
}

// The same check at the menu's own buttons, which sit on no popup.
TEST_F(PopupLayout, MainMenuButtonWordsStayInsideTheirPills) {
    ASSERT_GT(fonts.Measure("Mg", 40), 0) << "no font found";
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    world.log().SetSink({});
    BuildMainMenuScene(world);
    HeadlessRunner(world).RunFrames(2);
    LocalizationManager* manager = LocalizationManager::instance();
    ASSERT_NE(manager, nullptr);
    const GameObject* menu = nullptr;  // built hidden until the terms are accepted
    for (const Component* component : world.scene().components()) {
        if (component && component->Is<Button>() && component->gameObject().parent() &&
            component->gameObject().parent()->name() == "Menu") {
            menu = component->gameObject().parent();
        }
    }
    ASSERT_NE(menu, nullptr);
    for (const LanguageKeys language : {LanguageKeys::ENGLISH, LanguageKeys::CHINESE_TRADITIONAL,
                                        LanguageKeys::CHINESE_SIMPLIFIED, LanguageKeys::FRENCH}) {
        manager->SetLanguage(language);
        for (const GameObject* button : menu->children()) {
            const GameObject* words = button->Find("Text");
            ASSERT_NE(words, nullptr) << PathOf(*button);
            const TextLabel& label = *words->GetComponent<TextLabel>();
            const std::string text =
                manager->GetLocalizedText(words->GetComponent<LocalizedText>()->localizedTextKey);
            const Vec2 box = TextBox(label, text, 1);
            const Vec2 pill = button->GetComponent<Image>()->size;
            EXPECT_LE(box.x, pill.x - 2 * kMargin) << LanguageKeyName(language) << " " << text;
            EXPECT_LE(box.y, pill.y - 2 * kMargin) << LanguageKeyName(language) << " " << text;
            ++checkedTexts;
        }
    }
    EXPECT_EQ(checkedTexts, 4 * 3);
}

// The lowest and highest drawing orders of everything a popup draws.
std::pair<int, int> OrdersOf(const GameObject& popup) {
    std::pair<int, int> orders{popup.GetComponent<Image>()->sortingOrder,
                               popup.GetComponent<Image>()->sortingOrder};
    EachBelow(popup, [&](const GameObject& object) {
        for (const int order :
             {object.GetComponent<Image>() ? object.GetComponent<Image>()->sortingOrder
                                           : orders.first,
              object.GetComponent<TextLabel>() ? object.GetComponent<TextLabel>()->sortingOrder
                                               : orders.first}) {
            orders = {std::min(orders.first, order), std::max(orders.second, order)};
        }
    });
    return orders;
}

// A popup that opens over another (a shop whose price the gems do not cover opens the gem
// shop) draws wholly above it, dimmer included, so the two never show through each other.
TEST(PopupOrder, APopupOpenedOverAnotherDrawsWhollyAboveIt) {
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    world.log().SetSink({});
    BuildGameScene(world);
    HeadlessRunner(world).RunFrames(1);
    const GameObject* registry = world.scene().Find("CanvasGlobal");
    ASSERT_NE(registry, nullptr);
    const std::pair<const char*, const char*> pairs[] = {
        {"BoostShop", "GemsShop"}, {"LiveShop", "GemsShop"},  {"MenuPlay", "BoostShop"},
        {"MenuPlay", "BoostInfo"}, {"PreFailed", "GemsShop"}, {"MenuPause", "BoostShop"}};
    for (const auto& [under, over] : pairs) {
        const GameObject* below = registry->Find(under);
        const GameObject* above = registry->Find(over);
        ASSERT_TRUE(below && above) << under << " / " << over;
        EXPECT_LT(OrdersOf(*below).second, OrdersOf(*above).first) << over << " over " << under;
    }
}

}  // namespace
}  // namespace lantaro
