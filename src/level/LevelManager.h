#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/GameState.h"
#include "level/LevelDefinition.h"
#include "level/LevelFileReader.h"
#include "level/SpritePerLevel.h"
#include "match/CombineManager.h"
#include "match/FindSeparating.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lantaro {

class GameObject;
class Item;
class Square;

// The level controller: the game state and its transitions, the preparation of a level from
// its file, the board of squares and the level's goal counters. One per world, reached through
// THIS() and Instance(); a second one destroys its own object when created.
//
// The level-file values are the LevelDefinition fields this class inherits (`maxCols`,
// `target`, `limit`, ...), so each load keeps what the file does not mention.
class LevelManager : public Component, public LevelDefinition {
  public:
    static LevelManager* THIS();
    static LevelManager* Instance();

    // Events of the controller, class-wide within the world.
    static Event<>& OnMapState();
    static Event<>& OnEnterGame();
    static Event<>& OnLevelLoaded();
    static Event<>& OnMenuPlay();
    static Event<>& OnMenuComplete();
    static Event<>& OnStartPlay();
    static Event<>& OnWin();
    static Event<>& OnLose();
    static Event<int>& LimitChangeEvent();
    static Event<int>& ScoreChangeEvent();
    static Event<int, int>& IngredientCountChangeEvent();
    static Event<int>& BlockCountChangeEvent();

    // --- game state ---
    GameState gameStatus() const { return GameStatus; }
    // Runs the new state's entry action, also when the state does not change.
    void SetGameStatus(GameState state);

    int passLevelCounter = 0;
    int moveID = 0;
    bool levelLoaded = false;
    int continueWatchAdsCount = 0;
    Vec3 lastCameraPosition{0, 7.25f, -10};

    bool DragBlocked() const { return dragBlocked; }
    void SetDragBlocked(bool blocked) { dragBlocked = blocked; }

    // --- values whose setters raise events ---
    int Limit() const { return limit; }
    void SetLimit(int value);
    static int Score();
    static void SetScore(int value);
    int TargetBlocks() const { return targetBlocks; }
    void SetTargetBlocks(int value);
    const std::array<int, 2>& IngrCountTarget() const { return ingrCountTarget; }
    void SetIngrCountTarget(std::array<int, 2> counts);

    // --- score and goals ---
    int stars = 0;
    int scoreForItem = 10;
    int scoreForBlock = 100;
    int scoreForWireBlock = 100;
    int scoreForSolidBlock = 100;
    int scoreForThrivingBlock = 100;
    int ingredientFlyCount = 0;
    bool win = false;
    std::array<std::string, 4> targetDescriptions{"Get %n score", "Collect blocks", "Collect items",
                                                  "Collect cats"};

    // Adds points for a destroyed piece or layer at a world position.
    void PopupScore(int value, Vec3 position, int color);
    // A destroyed piece or block layer that may feed a collection goal.
    void CheckCollectedTarget(GameObject& destroyed);
    void InitTargets();
    // The ingredient picture of a slot for a level; empty when no range covers it.
    std::string GetIngredientSpriteForLevel(int slot, int level) const;
    std::vector<SpritePerLevel> ingredientsPerLevel;
    // The picture of each collect colour: entry c - 1 for CollectItems value c.
    std::vector<std::string> collectSprites;

    // --- level flow ---
    void PrepareGame();
    void InitLevel();
    void EnableMap(bool enable);
    void MenuPlayEvent() { OnMenuPlay().Raise(); }
    // Opens the level-start popup after `delay` seconds.
    void ShowMenuPlay(float delay);
    void ResetProgress();
    // The map area of the open level (20 levels an area).
    int OpenMap() const;

    // --- level file ---
    void LoadLevel();
    void LoadDataFromLocal(int currentLevel);
    // Parses a level file's text into the fields above; sets levelLoaded when it all reads.
    void ProcessGameDataFromString(std::string_view mapText);
    const std::optional<LevelReadError>& lastLoadError() const { return lastLoadError_; }

    // --- board ---
    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    Vec2 firstSquarePosition;
    std::vector<Handle<Square>> squaresArray;
    bool thrivingBlockDestroyed = false;

    Square* GetSquare(int col, int row, bool safe = false) const;
    void GenerateLevel();
    void CreateSquare(int col, int row, bool chessColor);
    void CreateObstacles(int col, int row, GameObject& square, SquareTypes type);
    void GenerateOutline();
    void SetOutline(int col, int row, float zRot);
    GameObject& CreateOutline(Square& square);
    void AnimateField(Vec3 fieldPosition);
    // One growth step of the thriving blocks, at each rest of the board.
    void SpreadThrivingBlock();

    // --- pieces ---
    Template itemTemplate;
    // The ingredients on the board (destroy animations included) of the kind in slot i.
    std::vector<Item*> GetIngredients(int i) const;
    // New pieces on every empty square that accepts them; with `falling` they drop in from
    // above, skipping squares under a solid obstacle.
    void GenerateNewItems(bool falling);
    // Removes every plain piece: quietly when `withoutEffects`, else as if matched.
    void DestroyItems(bool withoutEffects);

    // --- winning and losing ---
    bool isPreFailAnimRunning = false;
    int FailedCost = 12;
    int ExtraFailedMoves = 5;
    int ExtraFailedSecs = 30;
    RoutineHandle timeTickRoutine;
    // Stars earned so far (never fewer) and their effects and sounds.
    void CheckStars();
    // The star bar follows the score towards the third star score.
    void UpdateBar();
    // Ends the level into the bonus show when its goal is reached, or into the failed banner
    // when the limit has run out and the board is quiet.
    void CheckWinLose();
    bool AnyPieceFalling() const;

    // --- dead boards ---
    // The board has no move: a banner, then a reshuffle of the plain pieces (only in play).
    void NoMatches();
    // Up to `count` distinct plain pieces drawn at random (all of them, in random order, when
    // fewer stand on the board). With none at all the level goes on to its end show.
    std::vector<Item*> GetRandomItems(int count);

    // --- lines ---
    // Every line of at least `matches` pieces on the board, column by column; also kept in
    // newCombines until the next search.
    std::vector<std::vector<Handle<Item>>> GetMatches(
        FindSeparating separating = FindSeparating::NONE, int matches = 3);
    std::vector<std::vector<Handle<Item>>> newCombines;
    std::vector<Handle<Item>> countedSquares;  // pieces the line finder has looked at
    bool onlyFalling = false;                  // lines count only pieces that are still dropping in

    // --- shapes and swaps ---
    // The cascade after an accepted swap: destroys the groups, refills, repeats until still.
    void FallingDown();
    // The piece whose touch box holds a world point, or null.
    Item* GetItemAt(Vec2 world) const;
    std::unique_ptr<CombineManager> combineManager;
    Handle<Item> lastDraggedItem;   // the piece the player moved in the last accepted swap
    Handle<Item> lastSwitchedItem;  // the other piece of that swap

    // --- scene data, set by the scene builder ---
    Handle<GameObject> GameField;
    Handle<GameObject> Level;
    Handle<GameObject> LevelsMap;
    Handle<GameObject> levelCanvas;
    Handle<GameObject> ingrObject;
    Handle<GameObject> blocksObject;
    Handle<GameObject> scoreTargetObject;
    std::array<Handle<GameObject>, 3> starAnims;
    std::array<Handle<GameObject>, 2> InGameBoosts;
    Template squareTemplate;
    std::string squareSprite1;
    Template blockTemplate;
    Template wireBlockTemplate;
    Template solidBlockTemplate;
    Template undestroyableBlockTemplate;
    Template thrivingBlockTemplate;
    std::string doubleBlock;
    std::vector<std::string> outline1;
    std::string outline2;
    std::string outline3;
    int ShowRateEvery = 0;  // the rating request's interval in level starts; 0 or less: never

  protected:
    void OnCreate() override;
    // The input step: a press on a piece starts its drag; the back key pauses a running level
    // and otherwise leaves the game.
    void Update() override;

  private:
    void RunEntryAction(GameState state);
    void CountBlockTargets();
    Routine ShowMenuPlayAfter(float delay);
    void ReGenLevel();
    Routine RegenMatches(bool onlyFalling);
    Routine NoMatchesCor();
    Routine TimeTick();
    Routine PreFailAnim();
    Routine PreWinAnimationsCor();

    GameState GameStatus = GameState::Map;
    bool dragBlocked = false;
    int targetBlocks = 0;
    std::optional<LevelReadError> lastLoadError_;
};

}  // namespace lantaro
