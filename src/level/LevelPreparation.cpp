/*
 * Takes a level from its file to a board on screen and switches the view between map and board.
 * PrepareGame clears what the last level left, hides the map, loads the file and announces the
 * level; InitLevel later builds the squares and pieces from the definition loaded. Loading writes
 * into the fields this controller inherits, and levelLoaded with lastLoadError_ tells whether the
 * result can be used. EnableMap serves both directions and empties the game field each time, so it
 * has to run before a board is built, not after.
 */
#include <algorithm>
#include <cmath>

#include "level/LandscapeFit.h"
#include "level/LevelManager.h"
#include "level/LevelPlayability.h"
#include "level/ProgressBarScript.h"
#include "level/Square.h"
#include "map/MapCamera.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

// Does nothing for an empty handle, so scene objects that were not set are simply skipped.
void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

}  // namespace

void LevelManager::PrepareGame() {
    ingredientFlyCount = 0;
    SetScore(0);
    stars = 0;
    moveID = 0;
    win = false;
    activatedBoost.Reset();  // a selection left from the last level is dropped unpaid
    // Needed because resetting the handle directly bypasses SetActivatedBoost, which would have
    // unlocked the buttons.
    UnLockBoosts();

    SetActive(blocksObject, false);
    SetActive(ingrObject, false);
    SetActive(scoreTargetObject, false);
    for (const auto& star : starAnims) {
        SetActive(star, false);
    }

    // Cleared before loading because a load keeps whatever the file does not mention; otherwise
    // the last level's collection goals would carry over.
    collectItems = {CollectItems::None, CollectItems::None};
    ingrTarget = {Ingredients::None, Ingredients::None};
    ingrCountTarget = {0, 0};
    SetTargetBlocks(0);

    EnableMap(false);

    if (GameObject* field = GameField.get()) {
        field->transform().localPosition = {};
        // Read after the local position is zeroed, so the board's origin is the field's resting
        // place and not wherever it was last moved.
        firstSquarePosition = field->transform().position().xy();
    }
    squaresArray.assign(static_cast<std::size_t>(maxRows * maxCols), {});

    LoadLevel();
    if (!levelLoaded) {
        return;  // the reason is in the log; the state stays PrepareGame
    }
    CountBlockTargets();

    if (GameObject* canvas = levelCanvas.get()) {
        if (GameObject* prePlay = canvas->Find("PrePlay")) {
            prePlay->SetActive(true);
        }
    }
    if (InGameBoosts.size() >= 2) {
        SetActive(InGameBoosts[0], limitType == LIMIT::MOVES);
        SetActive(InGameBoosts[1], limitType == LIMIT::TIME);
    }
    OnEnterGame().Raise();
}

void LevelManager::CountBlockTargets() {
    for (const SquareBlocks& cell : levelSquaresFile) {
        if (const int layers = BlockLayersOf(cell); layers > 0) {
            // Adds to the running count, so it relies on PrepareGame having set it to zero. Cells
            // with 2 and 1 layers raise BlockCountChangeEvent with 2, then 3.
            SetTargetBlocks(targetBlocks + layers);
        }
    }
}

void LevelManager::InitLevel() {
    GenerateLevel();
    GenerateOutline();
    ReGenLevel();
    InitTargets();
    // Entering the map switches the field off; it comes back on as the last step, once squares,
    // pieces and goals are in place.
    SetActive(GameField, true);
}

void LevelManager::FitCameraToScreen() {
    World& w = world();
    const Screen& screen = w.screen();
    const auto rounded = [](float ratio) { return std::round(ratio * 100) / 100; };
    // A screen wider than the interface's reference (a tablet, a landscape window) shows the
    // world as the reference does, between the same side bars as the interface; fitted to its
    // width the board would be cut off at the top and bottom.
    const float aspect =
        std::max(rounded(static_cast<float>(screen.height) / static_cast<float>(screen.width)),
                 rounded(CanvasFit::kReference.y / CanvasFit::kReference.x));
    // The orthographic size is half the visible height, so the visible width stays about 7.95
    // units when the screen's own ratio is used. A 1000 x 2000 screen has ratio 2, giving 7.95,
    // thus 15.9 units high and 7.95 wide.
    w.camera().orthographicSize = aspect * 7.95f * 0.5f;
    // A level lying down fills the height; its panel and boost bar stand beside the board.
    if (!mapShown_) {
        if (const auto landscape = FitLandscape(screen)) {
            w.camera().orthographicSize = landscape->cameraHalfHeight;
        }
    }
    fittedScreen_ = screen;
}

void LevelManager::EnableMap(bool enable) {
    World& w = world();
    // Set before the fitting below, which reads it to choose between the map's view and the
    // landscape one.
    mapShown_ = enable;
    // A board in portrait keeps the map's view; lying down it gets the view of its own.
    if (enable || FitLandscape(w.screen())) {
        FitCameraToScreen();
    }
    if (auto* mapCamera = gameObject().GetComponent<MapCamera>()) {
        mapCamera->SetEnabled(enable);
    }
    if (GameObject* map = LevelsMap.get()) {
        // Switched to the opposite first, so the second call is a real change even if the map was
        // already as asked.
        map->SetActive(!enable);
        map->SetActive(enable);
    }
    SetActive(Level, !enable);
    if (enable) {
        w.camera().position = lastCameraPosition;
        SetActive(GameField, false);
    } else {
        // Saved before the camera moves to the board; the next EnableMap(true) puts it back here.
        lastCameraPosition = w.camera().position;
        w.camera().position = {0, 0, -10};
    }
    if (GameObject* field = GameField.get()) {
        // Walks a copy of the list, since destroying a child at once alters the field's own list
        // during the loop.
        for (GameObject* child : std::vector<GameObject*>(field->children())) {
            w.scene().DestroyImmediate(*child);
        }
    }
}

void LevelManager::LoadLevel() {
    LoadDataFromLocal(GamePlayerPrefsData::Instance().OpenLevel());
}

void LevelManager::LoadDataFromLocal(int currentLevel) {
    // Cleared up front, so the early return for a missing level leaves it false.
    levelLoaded = false;
    const std::string path = "Levels/" + std::to_string(currentLevel);
    Resources& resources = world().resources();
    std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        text = resources.LoadText(path);
    }
    if (!text) {
        lastLoadError_ = LevelReadError{0, "level resource not found"};
        world().log().Error("Level \"" + path + "\" not found");
        return;
    }
    ProcessGameDataFromString(*text);
    if (lastLoadError_) {
        world().log().Error("Level \"" + path +
                            "\" cannot be opened: " + DescribeNote(*lastLoadError_));
    }
}

void LevelManager::ProcessGameDataFromString(std::string_view mapText) {
    levelLoaded = false;
    LevelReadHooks hooks;
    // The reader fills the inherited `limit` without going through SetLimit, so the hook raises
    // the event in its place.
    hooks.onLimit = [](int amount) { LimitChangeEvent().Raise(amount); };
    hooks.onStars = [] {
        if (ProgressBarScript* bar = ProgressBarScript::Instance()) {
            bar->InitBar();
        }
    };
    // The qualifier picks the free function; without it the name would find this method. The
    // result also replaces any error from an earlier load.
    lastLoadError_ = lantaro::ProcessGameDataFromString(mapText, *this, hooks);
    if (!lastLoadError_) {
        // Asked only when the text was read in full, so a reading error is never replaced by this
        // one.
        if (std::optional<std::string> why = WhyUnbuildable(*this)) {
            lastLoadError_ = LevelReadError{0, std::move(*why)};
        }
    }
    // PrepareGame sized the array from the dimensions held before the load. A file with a
    // different board size needs it resized, because GetSquare returns null for indexes past its
    // end.
    if (squaresArray.size() != levelSquaresFile.size()) {
        squaresArray.assign(levelSquaresFile.size(), {});
    }
    levelLoaded = !lastLoadError_;
}

}  // namespace lantaro
