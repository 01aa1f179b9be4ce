#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lantaro {

class World;

// Fills the world's scene with one scene's objects (the main menu, the level scene "game").
using SceneBuilder = std::function<void(World& world)>;

// A scene asked for in the background. It waits, ready, until its activation is allowed and
// then replaces the active scene at the end of that frame.
struct SceneLoad {
    std::string name;
    bool allowSceneActivation = false;
    bool isDone = false;  // the scene is active
    // 0.9 once ready and waiting for its activation, 1 when active (as engines report it).
    float progress() const { return isDone ? 1.0f : 0.9f; }
};

// Switches the world's scenes by name. A switch destroys every root object that is not marked
// to survive scene changes (GameObject::DontDestroyOnLoad), with its children, and then runs
// the new scene's builder; survivors keep their handles and routines.
class SceneManager {
  public:
    explicit SceneManager(World& world) : world_(world) {}

    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;

    // Starts loading a scene with its activation held; null, with an error logged, for a name
    // no builder has (the active scene then stays).
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // The scene replaces the active one at the end of this frame; false for an unknown name.
    bool LoadScene(std::string_view name);
    // Replaces the active scene at once: for start-up and tests, never from inside a frame.
    bool LoadSceneNow(std::string_view name);

    // Empty until the first scene is active.
    const std::string& activeScene() const { return active_; }

    // Called by the world at the very end of each frame, after the destroys.
    void ActivatePending();
    // Whether a load waits for its activation: each frame's end then asks after it.
    bool loading() const { return !pending_.empty(); }

  private:
    const SceneBuilder* Builder(std::string_view name) const;
    void Switch(const SceneBuilder& builder, std::string name);

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::shared_ptr<SceneLoad>> pending_;
    std::string active_;
};

}  // namespace lantaro
