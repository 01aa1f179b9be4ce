#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/Handle.h"
#include "platform/Routine.h"

namespace lantaro {

class GameObject;
class Transform;
class World;

// A behaviour attached to a scene object. The scene calls the lifecycle hooks: OnCreate when it
// is added, OnEnable/OnDisable whenever it becomes active and enabled or stops being so, Start
// once before its first update, the updates every frame while active and enabled, and OnDestroy
// when its object is destroyed. Components live exactly as long as their object.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;  // defined with GameObject, asked for each phase

    // Starts a routine owned by this component: it runs at once up to its first wait, and is
    // stopped when this component's object is deactivated or destroyed. On an inactive object
    // nothing starts and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    // Starts a routine made of one step per fixed tick (Scheduler::StartTicker), owned and
    // refused as StartRoutine's are. `setUp` runs at once, as a routine's first steps would,
    // and gives the step; nothing of it runs when the ticker is refused.
    RoutineHandle StartTicker(const std::function<std::function<void()>()>& setUp);
    // A ticker counted, not stepped (TickCount), owned and refused as StartRoutine's are:
    // empty when refused.
    TickCount StartTickCount();
    void StopAllRoutines();
    std::size_t runningRoutineCount() const;

    // A weak handle to this component, typed as the caller's own class.
    template <class T>
    Handle<T> HandleOf(T* self) const {
        return Handle<T>(ownerTable_, ownerId_, self);
    }

    // Whether it was added as exactly T, so a pass over the scene's components can pick one kind
    // without a dynamic_cast. Type infos are unique in this one program, so comparing their
    // addresses is exact and spares the name comparison a type_index makes on every mismatch.
    template <class T>
    bool Is() const {
        return type_ == &typeid(T);
    }

  protected:
    // Whether Update is called each frame while active and enabled (true at first). A component
    // that is idle most of the time switches it off and back on when it has work, so the
    // update pass does not visit it in between; its Start still comes on time.
    void SetUpdating(bool updating);

    // Whether its updates, run now in a frame without input, would change nothing, however far
    // the clock has moved. A world that is never drawn jumps over frames in which every
    // component its passes visit is idle and only timers wait (World::SkipQuietFrames), so
    // answer true only where that holds.
    virtual bool Idle() const { return false; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Scene;

    // False, with the error logged, when this component cannot own a routine now.
    bool MayStartRoutine() const;

    // The per-frame hooks its class overrides; the scene visits it only in those phases.
    enum Phase : std::uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };
    // Where it sits in the scene's lists (all components, then one list per phase), so removal
    // needs no search.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    enum List : std::uint8_t { kAllList, kFixedList, kUpdateList, kLateList, kListCount };

    GameObject* owner_ = nullptr;
    const ObjectTable* ownerTable_ = nullptr;  // kept here so handles need no GameObject
    ObjectId ownerId_;
    const std::type_info* type_ = &typeid(void);
    std::size_t places_[kListCount] = {kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    std::uint8_t phases_ = 0;
    bool enabled_ = true;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool updating_ = true;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace lantaro
