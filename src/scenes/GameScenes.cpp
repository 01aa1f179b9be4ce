#include "scenes/GameScenes.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "scenes/GameScene.h"
#include "scenes/LevelRoundTrip.h"

namespace lantaro {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register(std::string(kGameScene), [](World& world) {
        BuildGameScene(world);
        world.scene().CreateObject("LevelRoundTrip").AddComponent<LevelRoundTrip>();
    });
}

}  // namespace lantaro
