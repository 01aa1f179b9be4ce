/*
 * Puts together the whole game scene: saved data and language first, then the map, the level with
 * its canvas, the popups and the controller. The HUD, banner and boost bar builders return
 * handles, which BuildGameScene gathers and passes to LevelManager once those parts exist. The
 * templates made here are recipes: each holds a function that dresses a new object, run when one
 * is created from it and not while the scene is built. The levels map and the online parts come
 * last, the map taking the finished controller object.
 */
#include "scenes/GameScene.h"

#include "level/BoardClip.h"
#include "level/BoardMask.h"
#include "level/GameFieldAnim.h"
#include "level/LandscapeLayout.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "level/SwapSelection.h"
#include "localization/LocalizationManager.h"
#include "map/MapCamera.h"
#include "match/AI.h"
#include "match/Item.h"
#include "match/ItemAnimEvents.h"
#include "match/ItemClips.h"
#include "match/ScreenShake.h"
#include "platform/Animation.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/SaveTriggers.h"
#include "scenes/AudioPlayers.h"
#include "scenes/BoardEffects.h"
#include "scenes/BonusSkipHint.h"
#include "scenes/BoostBar.h"
#include "scenes/EconomyFaces.h"
#include "scenes/HandTutorialScene.h"
#include "scenes/LevelBanners.h"
#include "scenes/LevelHud.h"
#include "scenes/LevelPopups.h"
#include "scenes/LevelsMapScene.h"
#include "scenes/MapRewardPopup.h"
#include "scenes/MenuPopups.h"
#include "scenes/OnlineParts.h"
#include "scenes/PausePopup.h"

namespace lantaro {

namespace {

Template SpriteTemplate(std::string name, std::string picture, int order) {
    // The function owns the picture's name, because it runs after this call has returned. The name
    // is constant inside it, so each object gets a copy and the template can be used again.
    return Template{std::move(name), [picture = std::move(picture), order](GameObject& object) {
                        object.AddComponent<SpriteRenderer>(picture, order);
                    }};
}

GameObject& Child(Scene& scene, GameObject& parent, std::string name, bool active = true) {
    GameObject& child = scene.CreateObject(std::move(name), &parent);
    child.SetActive(active);
    return child;
}

// The pieces' pictures in every colour and kind, made once for all pieces.
std::shared_ptr<const PiecePictures> PieceColors() {
    // The names follow from the colour's number: colour 0 has "item_0", "item_0_striped_h",
    // "item_0_striped_v" and "item_0_package". A colour's number is its index in each of the three
    // lists.
    auto pictures = std::make_shared<PiecePictures>();
    for (int c = 0; c < kPieceColors; ++c) {
        const std::string name = "item_" + std::to_string(c);
        pictures->items.push_back(name);
        pictures->stripedItems.push_back(
            {.horizontal = name + "_striped_h", .vertical = name + "_striped_v"});
        pictures->packageItems.push_back(name + "_package");
    }
    // The list has one picture, with no colour number in its name.
    pictures->bombItems = {"bomb"};
    return pictures;
}

// A piece: the Item with its touch box on the root (whose scale the idle animation works), the
// picture and its clips on the child "Sprite".
Template PieceTemplate() {
    // The pictures and clips are made once, when the template is, and captured; each piece then
    // shares them instead of building its own.
    return Template{"Item", [pictures = PieceColors(), clips = ItemClips()](GameObject& object) {
                        object.SetTag("Item");
                        GameObject& picture = object.scene().CreateObject("Sprite", &object);
                        // Order 5 puts pieces above the squares and blocks, which are drawn at 0
                        // to 3.
                        auto& renderer = picture.AddComponent<SpriteRenderer>("", 5);
                        picture.AddComponent<BoardClip>().toColumn = true;
                        auto& animation = picture.AddComponent<Animation>();
                        auto& box = object.AddComponent<BoxCollider2D>();
                        box.size = {2, 2};  // one 1.2-unit square at the piece's 0.6 scale
                        // The renderer, the animation and the box are made before the Item, so
                        // their handles are ready to be set as it is added.
                        Item& item = object.AddComponentWith<Item>([&](Item& piece) {
                            piece.pictures = pictures;
                            piece.sprRenderer = renderer.HandleOf(&renderer);
                            piece.anim = animation.HandleOf(&animation);
                            piece.touchBox = box.HandleOf(&box);
                        });
                        // Sits beside the Animation on the picture while the Item is on the root,
                        // so it needs a handle back to the piece. That is why it is added after
                        // the Item.
                        auto& events = picture.AddComponent<ItemAnimEvents>();
                        events.item = item.handle();
                        animation.ShareClips(clips);
                    }};
}

// The time bonus badge; once its piece is destroyed it rises and fades on its own.
Template TimeBonusTemplate() {
    return Template{"5sec", [](GameObject& object) {
                        object.AddComponent<SpriteRenderer>("time_bonus", 6);
                        // The height is keyed from local 0 up to 2 while the alpha falls from 1 to
                        // 0 over the same time. A badge placed at another local height would jump
                        // to 0 as the clip starts.
                        AnimationClip fly;
                        fly.curves.push_back({AnimatedProperty::LocalY, {{0, 0}, {1, 2}}});
                        fly.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {1, 0}}});
                        object.AddComponent<Animation>().AddClip("5secfly", std::move(fly));
                    }};
}

// A floating score over the board: drawn in the world, above the pieces.
Template ScoreLabelTemplate() {
    return Template{"PopupScore", [](GameObject& object) {
                        auto& label = object.AddComponent<TextLabel>();
                        // The layer takes the label out of the interface and into the world's
                        // drawing, where 10 is above the pieces at 5 and the time badge at 6.
                        label.sortingLayerName = "Default";
                        label.sortingOrder = 10;
                    }};
}

// Score label colours by piece colour, in the pieces' order: red, orange, yellow, green, blue,
// purple.
const std::vector<Color> kScoreColors{{0.95f, 0.25f, 0.25f, 1}, {0.98f, 0.55f, 0.15f, 1},
                                      {0.98f, 0.85f, 0.2f, 1},  {0.3f, 0.85f, 0.35f, 1},
                                      {0.25f, 0.6f, 0.95f, 1},  {0.7f, 0.4f, 0.9f, 1}};
// Entry for entry a dark shade of kScoreColors. The two lists must keep the same length and order,
// so a colour added to one needs its partner in the other.
const std::vector<Color> kScoreOutlines{{0.4f, 0.05f, 0.05f, 1}, {0.45f, 0.2f, 0.0f, 1},
                                        {0.45f, 0.35f, 0.0f, 1}, {0.05f, 0.3f, 0.1f, 1},
                                        {0.05f, 0.15f, 0.4f, 1}, {0.25f, 0.1f, 0.35f, 1}};

void RegisterTemplates(Templates& templates) {
    // The arrow's order of 2 is above the squares at 0 and below the pieces at 5.
    templates.Register("Prefabs/arrow_ingredients",
                       SpriteTemplate("arrow_ingredients", "arrow_ingredients", 2));
    templates.Register("Prefabs/5sec", TimeBonusTemplate());
}

}  // namespace

LevelManager& BuildGameScene(World& world) {
    Scene& scene = world.scene();
    RegisterTemplates(world.templates());
    AddAudioPlayers(scene);
    // First, so the saved data is loaded before anything reads it.
    scene.CreateObject("SavedGame").AddComponent<SaveTriggers>();
    // Comes before the interface, whose labels with a text id depend on the current language.
    LocalizationManager::MakeOnce(scene);

    // Map and level are separate root objects, and the controller gets a handle to each.
    GameObject& map = scene.CreateObject("LevelsMap");
    BuildEconomyBar(scene, map);
    scene.CreateObject("AI").AddComponent<AI>();

    GameObject& level = scene.CreateObject("Level");
    GameObject& field = Child(scene, level, "GameField");
    // The board's placement (maxCols / 2.75 left of centre) centres a board at this scale.
    field.transform().localScale = {0.68f, 0.68f, 1};
    field.AddComponent<Animation>();
    field.AddComponent<GameFieldAnim>();
    BuildHandTutorial(scene, level);
    GameObject& canvas = Child(scene, level, "Canvas");
    canvas.AddComponent<Animation>();
    Child(scene, canvas, "CanvasScore");
    // The HUD has to be built before the boost bar, which is given the "Moves" and "Time" objects
    // found under the HUD's "TopPanel".
    const LevelHud hud = BuildLevelHud(scene, canvas);
    const std::vector<Handle<GameObject>> praise = BuildLevelBanners(scene, canvas);
    BuildBonusSkipHint(scene, canvas);
    const std::vector<Handle<GameObject>> boosts =
        BuildBoostBar(world, canvas, canvas.Find("TopPanel/Moves")->handle(),
                      canvas.Find("TopPanel/Time")->handle());
    // Both objects are found by name, so the layout can be added only after the HUD and the boost
    // bar are built. Renaming "TopPanel" or "BoostBar" in their builders means changing it here as
    // well.
    canvas.AddComponentWith<LandscapeLayout>([&](LandscapeLayout& layout) {
        layout.panel = canvas.Find("TopPanel")->handle();
        layout.boostBar = canvas.Find("BoostBar")->handle();
        layout.tallPanelPicture = "hud_panel_tall";
        layout.tallPanelSize = {320, 620};
        layout.panelStep = 200.0f / 245;  // the columns' row spacing is 245
    });

    // This object is the popups' parent in the scene, while CanvasGlobal::Instance() keeps the
    // handles they are opened by.
    GameObject& global = scene.CreateObject("CanvasGlobal");
    CanvasGlobal& popups = CanvasGlobal::Instance();
    BuildLevelPopups(world, global);
    // The pause popup's builder returns its object and leaves the registering to this line; the
    // shop builders store their handles themselves.
    popups.UIMenuPause = BuildPausePopup(scene, global).handle();
    BuildShopPopups(scene, global);
    BuildMapRewardPopup(scene, global);
    BuildMenuPopups(scene, global);

    BuildMatch3Pool(scene);

    GameObject& controller = scene.CreateObject("LevelManager");
    controller.AddComponent<MapCamera>();
    // Kept by reference because LevelManager, added further down to the same object, needs a
    // handle to it.
    ScreenShake& shake = controller.AddComponent<ScreenShake>();
    controller.AddComponent<SwapSelection>();
    controller.AddComponent<BoardMask>();
    // The function captures this scope's locals by reference, which is sound because it does its
    // work within the adding call. The parts it hands over must all be built above this line.
    LevelManager& manager = controller.AddComponentWith<LevelManager>([&](LevelManager& lm) {
        lm.GameField = field.handle();
        lm.Level = level.handle();
        lm.LevelsMap = map.handle();
        lm.levelCanvas = canvas.handle();
        lm.ingrObject = hud.ingr;
        lm.blocksObject = hud.blocks;
        lm.scoreTargetObject = hud.scoreTarget;
        lm.starAnims = hud.starEffects;
        lm.InGameBoosts = boosts;
        // A square is the floor of the board, at order 0, and carries its Square component from
        // the moment it is made.
        lm.squareTemplate = Template{"Square", [](GameObject& object) {
                                         object.AddComponent<SpriteRenderer>("square", 0);
                                         object.AddComponent<Square>();
                                     }};
        lm.squareSprite1 = "square_dark";
        lm.blockTemplate = SpriteTemplate("Block", "block", 0);
        lm.doubleBlock = "block_double";
        lm.wireBlockTemplate = SpriteTemplate("WireBlock", "wire", 0);
        lm.solidBlockTemplate = SpriteTemplate("SolidBlock", "solid", 0);
        // Drawn at 3, over the other blocks at 0 and still under the pieces at 5.
        lm.undestroyableBlockTemplate = SpriteTemplate("UndestroyableBlock", "undestroyable", 3);
        lm.thrivingBlockTemplate = SpriteTemplate("ThrivingBlock", "thriving", 0);
        lm.outline1 = {"outline_straight_a", "outline_straight_b"};
        lm.outline2 = "outline_inner_corner";
        lm.outline3 = "outline_outer_corner";
        lm.itemTemplate = PieceTemplate();
        lm.gratzWords = praise;
        lm.screenShake = shake.HandleOf(&shake);
        lm.popupScore = ScoreLabelTemplate();
        lm.scoresColors = kScoreColors;
        lm.scoresColorsOutline = kScoreOutlines;
        // A single range covers levels 1 to 1,000,000, so they all share the same two pictures.
        // Different ingredients for some levels would mean splitting the range.
        lm.ingredientsPerLevel = {
            {.minLevel = 1, .maxLevel = 1'000'000, .sprites = {"ingredient_1", "ingredient_2"}}};
        // Uses the same names as the plain pieces in PieceColors, so index c means the same colour
        // in both lists.
        for (int c = 0; c < kPieceColors; ++c) {
            lm.collectSprites.push_back("item_" + std::to_string(c));
        }
    });
    // Needs the controller object with its MapCamera and LevelManager in place, hence its position
    // after them.
    BuildLevelsMap(world, map, controller);
    BuildOnlineParts(world, map);
    return manager;
}

}  // namespace lantaro
