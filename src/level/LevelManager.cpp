/*
 * Drives the game from state to state. SetGameStatus stores the state and runs its entry action,
 * which opens menus, raises events, saves a win or starts the routines the state needs.
 * PrepareGame loads a level and WaitForPopup builds its board, so they have to be entered in that
 * order. The score, the events and the two handles to the controller sit in one per-world set that
 * static methods reach without an object, while the limit, the goals and the stars belong to the
 * controller itself.
 */
#include "level/LevelManager.h"

#include "audio/MusicBase.h"
#include "match/AI.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

// The controller's class-wide values, one set per world.
struct LevelManagerStatics {
    Handle<LevelManager> THIS;
    Handle<LevelManager> Instance;
    int score = 0;
    Event<> OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay, OnWin,
        OnLose;
    Event<int> LimitChangeEvent, ScoreChangeEvent, BlockCountChangeEvent;
    Event<int, int> IngredientCountChangeEvent;
};

// Looked up on each call and not cached, so the static accessors follow whichever world is
// current.
LevelManagerStatics& Shared() {
    return World::Current().statics().Get<LevelManagerStatics>();
}

}  // namespace

LevelManager* LevelManager::THIS() {
    return Shared().THIS.get();
}
LevelManager* LevelManager::Instance() {
    return Shared().Instance.get();
}

Event<>& LevelManager::OnMapState() {
    return Shared().OnMapState;
}
Event<>& LevelManager::OnEnterGame() {
    return Shared().OnEnterGame;
}
Event<>& LevelManager::OnLevelLoaded() {
    return Shared().OnLevelLoaded;
}
Event<>& LevelManager::OnMenuPlay() {
    return Shared().OnMenuPlay;
}
Event<>& LevelManager::OnMenuComplete() {
    return Shared().OnMenuComplete;
}
Event<>& LevelManager::OnStartPlay() {
    return Shared().OnStartPlay;
}
Event<>& LevelManager::OnWin() {
    return Shared().OnWin;
}
Event<>& LevelManager::OnLose() {
    return Shared().OnLose;
}
Event<int>& LevelManager::LimitChangeEvent() {
    return Shared().LimitChangeEvent;
}
Event<int>& LevelManager::ScoreChangeEvent() {
    return Shared().ScoreChangeEvent;
}
Event<int, int>& LevelManager::IngredientCountChangeEvent() {
    return Shared().IngredientCountChangeEvent;
}
Event<int>& LevelManager::BlockCountChangeEvent() {
    return Shared().BlockCountChangeEvent;
}

void LevelManager::OnCreate() {
    LevelManagerStatics& statics = Shared();
    bool duplicate = false;
    // Each handle is claimed only while it is empty, so creating a second controller leaves both
    // pointing at the first.
    if (!statics.Instance) {
        statics.Instance = HandleOf(this);
    } else if (statics.Instance.get() != this) {
        duplicate = true;
    }
    if (!statics.THIS) {
        statics.THIS = HandleOf(this);
    } else if (statics.THIS.get() != this) {
        duplicate = true;
    }
    if (duplicate) {
        // The first controller stays the global one.
        gameObject().scene().Destroy(gameObject());
        // Going on would enter Map a second time, raising OnMapState again and resetting the view
        // under the first controller.
        return;
    }
    combineManager = std::make_unique<CombineManager>(*this);
    SetGameStatus(GameState::Map);
    passLevelCounter = 0;
}

void LevelManager::SetGameStatus(GameState state) {
    world().log().Info("Game Status is " + std::string(GameStateName(state)));
    // Stored before the ads check and the entry action, so handlers they reach already read the
    // new state from gameStatus().
    GameStatus = state;
    InitScript::Instance().CheckAdsEvents(state);
    RunEntryAction(state);
}

void LevelManager::RunEntryAction(GameState state) {
    switch (state) {
        case GameState::Map: {
            // Comes first so that no routine of the level being left is still running when
            // EnableMap destroys the board's objects.
            StopLevelRoutines();
            EnableMap(true);
            OnMapState().Raise();
            // With ShowRateEvery at 3, returning to the map after the third or sixth level start
            // asks for a rating. The test for more than zero also keeps the remainder from
            // dividing by zero.
            if (passLevelCounter > 0 && ShowRateEvery > 0 &&
                passLevelCounter % ShowRateEvery == 0 && !GamePlayerPrefsData::Instance().IsRated) {
                InitScript::Instance().ShowRate();
            }
            continueWatchAdsCount = 0;
            break;
        }
        case GameState::PrepareGame:
            // Counted on entry, so a level that then fails to load counts as a start too.
            passLevelCounter += 1;
            MusicBase::Instance().Play(MusicBase::Instance().MusicMatch3, true, 2.0f);
            PrepareGame();
            break;
        case GameState::Playing:
            // Playing may be entered again within a level; the check keeps a second countdown from
            // running beside the first.
            if (limitType == LIMIT::TIME && !timeTickRoutine.IsRunning()) {
                timeTickRoutine = StartRoutine(TimeTick());
            }
            if (AI* finder = AI::THIS()) {
                finder->CheckPossibleCombines();
            }
            break;
        case GameState::PreWinAnimations:
            StartRoutine(PreWinAnimationsCor());
            break;
        case GameState::GameOver:
            CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuFailed);
            OnLose().Raise();
            break;
        case GameState::Win: {
            // Raised before the stars and score are stored, while OnWin follows both the saving
            // and the menu. A handler that needs the saved result belongs on OnWin.
            OnMenuComplete().Raise();
            GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
            saved.SetStarCount(saved.OpenLevel(), stars);
            saved.SetScore(saved.OpenLevel(), Score());
            CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuComplete);
            OnWin().Raise();
            break;
        }
        case GameState::WaitForPopup:
            InitLevel();
            break;
        case GameState::PreFailed:
            CanvasGlobal::Show(CanvasGlobal::Instance().UIPreFailed);
            break;
        case GameState::RegenLevel:
            reshuffles += 1;
            break;
        default:
            break;
    }
}

// A start popup still waiting in ShowMenuPlayAfter is dropped as well, since it is a routine of
// this component.
void LevelManager::StopLevelRoutines() {
    StopAllRoutines();
    cascadeAgain_ = false;
    onlyFalling = false;
    isPreFailAnimRunning = false;
    ingredientFlyCount = 0;
    dragBlocked = false;
}

int LevelManager::Score() {
    return Shared().score;
}

void LevelManager::SetScore(int value) {
    Shared().score = value;
    ScoreChangeEvent().Raise(value);
}

void LevelManager::SetLimit(int value) {
    // Stored first, so a handler that calls Limit() gets the new value. The event goes out even
    // when the value is unchanged.
    limit = value;
    LimitChangeEvent().Raise(value);
}

void LevelManager::SetTargetBlocks(int value) {
    targetBlocks = value;
    BlockCountChangeEvent().Raise(value);
}

void LevelManager::SetIngrCountTarget(std::array<int, 2> counts) {
    // Raised before the store: during the event IngrCountTarget() still returns the old pair, and
    // the new counts are in the arguments.
    IngredientCountChangeEvent().Raise(counts[0], counts[1]);
    ingrCountTarget = counts;
}

void LevelManager::ShowMenuPlay(float delay) {
    StartRoutine(ShowMenuPlayAfter(delay));
}

Routine LevelManager::ShowMenuPlayAfter(float delay) {
    // Zero or a negative delay skips the wait altogether.
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuPlay);
}

void LevelManager::ResetProgress() {
    GamePlayerPrefsData::Instance().InitSavedData();
    // Written directly and not through SetScore, so no ScoreChangeEvent goes out.
    Shared().score = 0;
    stars = 0;
}

int LevelManager::OpenMap() const {
    const int level = GamePlayerPrefsData::Instance().OpenLevel();
    // Rounds up, with levels counted from 1: level 20 gives 39 / 20 = 1 and level 21 gives 40 / 20
    // = 2.
    return (level + 19) / 20;
}

}  // namespace lantaro
