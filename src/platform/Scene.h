#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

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
    // The end of a scene: every root object not marked to survive scene changes is destroyed
    // at once, with its children, also those that destroy hooks create meanwhile.
    void DestroyAllButSurvivors();

    // The first active object, in creation order, with this name. A path "Root/Child" finds the
    // root object by name and then the child path under it.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Calls `visit(object)` for each active object of `tag`, in creation order, until one call
    // returns true, and tells whether one did. Builds no list, so per-frame questions stay
    // cheap; `visit` must not create or destroy objects. Defined with GameObject.
    template <class Visit>
    bool AnyWithTag(std::string_view tag, Visit&& visit) const;

    const ObjectTable& table() const { return table_; }
    World& world() const { return world_; }
    std::size_t objectCount() const { return liveObjects_; }

    // Frame phases, called by the world in order.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroys();

    // The time from which a frame may do more than move the clock: `now` while a destroy is
    // pending or a component its passes visit has to start or is not idle, else the first
    // delayed destroy (or never).
    Micros QuietUntil(Micros now) const;

    // Components in update order; entries of destroyed components may be null.
    const std::vector<Component*>& components() const { return lists_[Component::kAllList]; }

  private:
    friend class Component;
    friend class GameObject;

    static constexpr std::string_view kDefaultTag = "Untagged";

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
    void Tag(GameObject& object);
    void Untag(GameObject& object);
    const std::vector<GameObject*>* Tagged(std::string_view tag) const;
    void List(Component& component, Component::List list);
    void Unlist(Component& component, Component::List list);
    static std::uint8_t LiveIn(const Component& component, Component::List list);
    // Call whenever the component's isActiveAndEnabled or updating may have changed.
    void RefreshLive(const Component& component);
    // The first live entry of the list at or after `from`, or `count` when there is none.
    std::size_t NextLive(Component::List list, std::size_t from, std::size_t count) const;
    // Given a live entry: its component once started, if it is to run this phase; else null.
    Component* Ready(Component::List list, std::size_t index);
    void Compact();

    World& world_;
    ObjectTable table_;
    std::vector<Slot> slots_;
    std::vector<GameObject*> ordered_;  // creation order; null where destroyed
    // Every component, then those each phase visits: one that has not started yet is in the
    // fixed and update lists, as its Start comes in whichever of those passes reaches it first.
    std::array<std::vector<Component*>, Component::kListCount> lists_;
    // Beside each entry, whether it is active and enabled: the passes skip the many inactive
    // ones (pooled effects, hidden interface) without touching the component.
    std::array<std::vector<std::uint8_t>, Component::kListCount> live_;
    // The objects of each tag but the default one, in creation order, so tag searches need not
    // walk the whole scene.
    std::vector<std::pair<std::string, std::vector<GameObject*>>> tagged_;
    std::vector<Handle<GameObject>> pending_;
    std::vector<DelayedDestroy> delayed_;
    std::size_t liveObjects_ = 0;
    // Null entries left in the lists and in ordered_. They are squeezed out once they make up
    // a quarter of all entries: a cascade destroys pieces on most frames, and squeezing every
    // frame walked the whole scene each time.
    std::size_t holes_ = 0;
};

}  // namespace lantaro
