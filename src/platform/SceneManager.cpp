/*
 * Maps names to builders and swaps the active scene for what a builder creates. Background loads
 * queue in pending_ until ActivatePending finds one that is allowed, while LoadSceneNow switches
 * directly; both paths end in Switch. Unknown names are refused when asked for, so a queued name
 * has a builder.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/World.h"

namespace lantaro {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder, also for loads already waiting, since the
    // builder is looked up at activation.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

const SceneBuilder* SceneManager::Builder(std::string_view name) const {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        world_.log().Error("Scene \"" + std::string(name) +
                           "\" is not known; the active scene stays");
        return nullptr;
    }
    return &it->second;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Builder(name)) {
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = std::string(name);
    pending_.push_back(load);
    return load;
}

bool SceneManager::LoadScene(std::string_view name) {
    const std::shared_ptr<SceneLoad> load = LoadSceneAsync(name);
    if (load) {
        load->allowSceneActivation = true;
    }
    return load != nullptr;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    const SceneBuilder* builder = Builder(name);
    if (builder) {
        Switch(*builder, std::string(name));
    }
    return builder != nullptr;
}

void SceneManager::ActivatePending() {
    if (pending_.empty()) {
        return;
    }
    // The first allowed load in the order asked switches; the others keep waiting.
    const auto allowed = std::find_if(pending_.begin(), pending_.end(),
                                      [](const auto& load) { return load->allowSceneActivation; });
    if (allowed == pending_.end()) {
        return;
    }
    const std::shared_ptr<SceneLoad> load = *allowed;
    // Taken out before the switch, as the builder may ask for another scene and so grow pending_.
    pending_.erase(allowed);
    Switch(builders_.find(load->name)->second, load->name);
    load->isDone = true;
}

void SceneManager::Switch(const SceneBuilder& builder, std::string name) {
    // A copy runs: a builder may register scenes, even its own name again.
    const SceneBuilder build = builder;
    world_.scene().DestroyAllButSurvivors();
    // Set before the build, so the builder already sees the new name, while destroy hooks still
    // saw the old one.
    active_ = std::move(name);
    build(world_);
}

}  // namespace lantaro
