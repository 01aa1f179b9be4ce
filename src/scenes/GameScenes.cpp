#include "scenes/GameScenes.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "scenes/GameScene.h"
#include "scenes/LevelStartWithoutMap.h"

namespace lantaro {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register(std::string(kGameScene), [](World& world) {
        BuildGameScene(world);
        world.scene().CreateObject("LevelStartWithoutMap").AddComponent<LevelStartWithoutMap>();
    });
}

}  // namespace lantaro
