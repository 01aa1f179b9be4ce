#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/GameState.h"
#include "level/LevelDefinition.h"
#include "level/LevelFileReader.h"
#include "level/SpritePerLevel.h"
#include "localization/LanguageListener.h"
#include "match/CombineManager.h"
#include "match/FindSeparating.h"
#include "match/ItemsTypes.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "progress/BoostType.h"

namespace lantaro {

class BoostIcon;
class GameObject;
class Item;
class ScreenShake;
class Square;
class SwapSelection;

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
    // The pause menu opens only over a level in play; false (and nothing opens) otherwise. The
    // back key and the HUD's pause button both go through here.
    bool ShowPauseMenu();

    int passLevelCounter = 0;
    int moveID = 0;
    int reshuffles = 0;  // dead boards reshuffled in this world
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

    // Inline: the line finders and the move finder ask for squares millions of times a run.
    Square* GetSquare(int col, int row, bool safe = false) const {
        if (safe) {
            col = std::clamp(col, 0, maxCols - 1);
            row = std::clamp(row, 0, maxRows - 1);
        } else if (col < 0 || row < 0 || col >= maxCols || row >= maxRows) {
            return nullptr;
        }
        const auto index = static_cast<std::size_t>(col + row * maxCols);
        return index < squaresArray.size() ? squaresArray[index].get() : nullptr;
    }
    void GenerateLevel();
    void CreateSquare(int col, int row, bool chessColor);
    void CreateObstacles(int col, int row, GameObject& square, SquareTypes type);
    void GenerateOutline();
    void SetOutline(int col, int row, float zRot);
    // Corner pieces where the square's corners stick out of the board; with drawEach each
    // takes a random draw (see CreateOutline).
    void RoundCorners(int col, int row, bool drawEach);
    // A frame piece on the square: a straight one at random, or the given picture.
    GameObject& CreateOutline(Square& square);
    GameObject& AddOutline(Square& square, std::string picture);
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

    // --- lines ---
    // Every line of at least `matches` pieces on the board, column by column: newCombines,
    // valid until the next search.
    const std::vector<std::vector<Handle<Item>>>& GetMatches(
        FindSeparating separating = FindSeparating::NONE, int matches = 3);
    std::vector<std::vector<Handle<Item>>> newCombines;
    std::vector<Handle<Item>> countedSquares;  // pieces the line finder has looked at
    bool onlyFalling = false;                  // lines count only pieces that are still dropping in
    // Each piece also carries the pass that counted it, so asking needs no search of the list.
    bool IsCounted(const Item& piece) const;
    void NoteCounted(Item& piece);
    // Forgets what was counted after the list held `noted` pieces.
    void ForgetCountedSince(std::size_t noted);

    // --- shapes and swaps ---
    // The piece whose touch box holds a world point, or null.
    Item* GetItemAt(Vec2 world) const;
    std::unique_ptr<CombineManager> combineManager;
    Handle<Item> lastDraggedItem;   // the piece the player moved in the last accepted swap
    Handle<Item> lastSwitchedItem;  // the other piece of that swap

    // --- cascade: falling and refill ---
    // The cascade after an accepted swap, a boost or a bomb sweep: destroys the groups, lets
    // pieces fall and slide, refills, repeats until the board is still, then releases input.
    // Asked while one runs, the running cascade makes one more pass instead.
    void FallingDown();
    // The cascade 0.2 seconds from now (after a board boost).
    void FindMatchDelay();
    void FindMatches() { FallingDown(); }
    // The cascade once the pieces of a fresh board have landed.
    void CheckFallingAtStart();
    bool IsAllItemsFallDown() const;
    bool IsAllDestoyFinished() const;
    bool IsIngredientFalling() const;
    // Ingredients on the bottom row leave the board at the next pass.
    void CheckIngredient();
    // The lowest square of every column that is not a hole.
    std::vector<Square*> GetBottomRow() const;
    void CheckItemsPositions();
    // The piece of every square, row by row (null where none stands).
    std::vector<Item*> GetItems() const;
    bool IsCascadeRunning() const { return cascade_.IsRunning(); }
    std::vector<std::vector<Handle<Item>>> combinedItems;  // groups of the current pass
    std::vector<Handle<GameObject>> gratzWords;            // praise captions of long cascades

    // --- scene data, set by the scene builder ---
    Handle<GameObject> GameField;
    Handle<GameObject> Level;
    Handle<GameObject> LevelsMap;
    Handle<GameObject> levelCanvas;
    // The squid of the map's reveals, made on the first one.
    Handle<GameObject> MapRevealEnemy;
    Handle<GameObject> ingrObject;
    Handle<GameObject> blocksObject;
    Handle<GameObject> scoreTargetObject;
    std::array<Handle<GameObject>, 3> starAnims;
    // The boost bar's buttons: entry 0 extra moves, entry 1 extra time (only the one that fits
    // the limit kind is shown), then the board boosts.
    std::vector<Handle<GameObject>> InGameBoosts;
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

    // --- destruction and special effects (LevelBoardQueries.cpp, LevelSpecialEffects.cpp,
    // LevelRandomItems.cpp, LevelScore.cpp, LevelCollect.cpp) ---
    std::vector<Handle<Item>> destroyAnyway;  // destroyed at the next cascade pass
    Handle<ScreenShake> screenShake;          // may be absent: effects then do not shake
    bool showPopupScores = true;
    Template popupScore;  // the floating score label, with a TextLabel
    std::vector<Color> scoresColors;
    std::vector<Color> scoresColorsOutline;

    // The pieces of a row or column (clamped to the board) in board order; null entries for
    // squares without a piece.
    std::vector<Handle<Item>> GetRow(int row) const;
    std::vector<Handle<Item>> GetColumn(int col) const;
    // The squares of a row or column holding a solid or thriving block.
    std::vector<Square*> GetRowSquaresObstacles(int row) const;
    std::vector<Square*> GetColumnSquaresObstacles(int col) const;
    // The pieces of the 3 x 3 block around a square, row by row from above; clamped to the
    // board, so an edge square is listed more than once.
    std::vector<Handle<Item>> GetItemsAround(const Square& square) const;
    // Every special piece, colour bomb and ingredient.
    std::vector<Handle<Item>> GetAllExtaItems() const;
    // Up to `count` distinct plain pieces, drawn at random; none left enters the bonus show.
    std::vector<Handle<Item>> GetRandomItems(int count);
    // Every piece of colour p becomes kind k (striped: each draws its own direction); with
    // NONE they are queued in destroyAnyway instead.
    void SetTypeByColor(int p, ItemsTypes k);
    // Two colour bombs: the board is swept column by column outwards from `col`.
    void DestroyDoubleBomb(int col);
    // The stripe flash over a striped piece's line, and the camera shake along it.
    void StrippedShow(GameObject& item, bool horizontal);
    // A collected piece's or block's copy flies to its goal display; the count drops on landing.
    void StartAnimateIngredient(GameObject& copy, int slot);

    // The goal texts in the current language, called after every language switch.
    void UpdateText();
    // --- boosts (LevelBoosts.cpp) ---
    // Pieces the chosen pre-level boosts will turn once the board is filled; 0 when not chosen.
    int BoostPackage = 0;
    int BoostStriped = 0;
    int BoostColorfullBomb = 0;
    int ExtraBoostMoves = 5;
    int ExtraBoostSecs = 30;
    Handle<BoostIcon> activatedBoost;  // the selected in-level boost; cleared without spending
    // The selected in-level boost's kind; None when nothing is selected.
    BoostType SelectedBoost() const;
    // Selecting locks the other buttons. Clearing while Playing pays for the boost that was
    // selected; clearing in any other state spends nothing. Either way the buttons unlock.
    void SetActivatedBoost(BoostIcon* value);
    void LockBoosts();
    void UnLockBoosts();
    // Chooses or drops a pre-level boost (Packages, Stripes or Colorful_bomb).
    void SetPreLevelBoost(BoostType type, bool chosen);
    // Turns random plain pieces as the chosen pre-level boosts say, one boost of each kind
    // spent; at the start of a level once the board is filled, and after each reshuffle.
    void SetPreBoosts();
    // A press on a piece while the hammer or the wand is selected: the effect starts on it
    // and the boost is paid for. False for a piece the boost ignores (an ordinary press).
    bool UseBoostOn(Item& piece);
    // What the hammer or the wand does once its effect reaches the square.
    void ApplyBoardBoost(BoostType type, Square& square);

  protected:
    void OnCreate() override;
    // Follows the language from here on (EnableLocalization); disabled, it stops (Disable...).
    void Start() override;
    void OnDisable() override;
    // The input step: a press on a piece starts its drag; the back key pauses a running level
    // and otherwise leaves the game. The camera is fitted again when the screen has changed.
    // The frame's pointer events are followed in order, each move a drag step of the pressed
    // piece, so a press, move and release within one frame still make a swipe.
    void Update() override;

  private:
    // The camera's half-size from the screen's shape; again whenever the screen changes (a
    // turned tablet, a resized window), so the board always fits.
    void FitCameraToScreen();
    void PointerPressed(Vec2 point);
    void PointerReleased(Vec2 point);
    // The tap-to-swap choice when that setting is on, else null.
    SwapSelection* TapToSwap() const;
    void RunEntryAction(GameState state);
    // Leaving a level: its routines (cascade, bonus show, failure banner, time tick, flights)
    // end with it, and the flags they would have cleared on their way out are cleared.
    void StopLevelRoutines();
    void CountBlockTargets();
    Routine ShowMenuPlayAfter(float delay);
    LanguageListener localization_;
    void ReGenLevel();
    Routine RegenMatches(bool onlyFalling);
    Routine NoMatchesCor();
    Routine TimeTick();
    Routine PreFailAnim();
    Routine PreWinAnimationsCor();
    Routine FallingDownCor();
    Routine FindMatchDelayCor();
    Routine CheckFallingAtStartCor();
    void EndCascade(int combo);
    void RemoveStalePieces();
    void ShowPraise();
    Routine DoubleBombSweep(int firstCol, int step, bool startsCascade);
    Routine AnimateIngredient(Handle<GameObject> copy, int slot);
    GameObject& MakeFlyingCopy(const GameObject& original, const std::string& picture, float scale);

    GameState GameStatus = GameState::Map;
    bool dragBlocked = false;
    int targetBlocks = 0;
    std::optional<LevelReadError> lastLoadError_;
    RoutineHandle cascade_;
    bool cascadeAgain_ = false;           // FallingDown was asked while the cascade ran
    std::optional<Screen> fittedScreen_;  // the screen the camera was last fitted to
    bool mapShown_ = true;                // the map, not a board, is in view
    Handle<Item> pressedItem_;            // the piece the last press started dragging
    Handle<Item> tappedItem_;             // with tap-to-swap: the piece pressed, until released
    bool tappedWasSelected_ = false;      // it was the chosen piece when pressed
    std::uint64_t countPass_ = 1;         // pieces marked with it are in countedSquares
};

}  // namespace lantaro
