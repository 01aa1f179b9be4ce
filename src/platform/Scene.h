#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Handle.h"

namespace lantaro {

class Component;
class GameObject;
class World;

// Owns the scene objects of a world and runs their components' updates, in creation order.
// Structural changes are safe at any time: objects created during an update are updated from
// the next frame on, and a destroyed object is removed at the end of the frame (at once with
// DestroyImmediate, which callers use only where nothing up the stack still uses the object).
class Scene {
  public:
    explicit Scene(World& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // Removed at the end of this frame; the object works normally until then.
    void Destroy(GameObject& object);
    // Removed at the end of the first frame at least `seconds` of game time from now.
    void Destroy(GameObject& object, double seconds);
    void DestroyImmediate(GameObject& object);

    // The first active object, in creation order, with this name. A path "Root/Child" finds the
    // root object by name and then the child path under it.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    const ObjectTable& table() const { return table_; }
    World& world() const { return world_; }
    std::size_t objectCount() const { return liveObjects_; }

    // Frame phases, called by the world in order.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroys();

    // Components in update order; entries of destroyed components are null until the frame ends.
    const std::vector<Component*>& components() const { return components_; }

  private:
    friend class GameObject;

    struct Slot {
        std::unique_ptr<GameObject> object;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        Micros due;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void DestroyTree(GameObject& object);
    bool EnsureStarted(std::size_t index);
    void Compact();

    World& world_;
    ObjectTable table_;
    std::vector<Slot> slots_;
    std::vector<GameObject*> ordered_;  // creation order; null where destroyed
    std::vector<Component*> components_;
    std::vector<Handle<GameObject>> pending_;
    std::vector<DelayedDestroy> delayed_;
    std::size_t liveObjects_ = 0;
    bool needsCompact_ = false;
};

}  // namespace lantaro
