#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

namespace lantaro {

class World;

namespace detail {

// Lifts the hooks of T into view: &HookProbe<T>::Update is a member pointer of whichever class
// declares the Update that T uses, so it names Component exactly when T does not override it.
template <class T>
struct HookProbe : T {
    using T::FixedUpdate;
    using T::LateUpdate;
    using T::Update;
};

struct Overrides {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
};

template <class T>
constexpr Overrides OverridesOf() {
    if constexpr (std::is_final_v<T>) {
        return {};  // GameObject::FinalOverridesOf probes these
    } else {
        using Base = void (Component::*)();
        using Probe = HookProbe<T>;
        return {.fixedUpdate = !std::is_same_v<decltype(&Probe::FixedUpdate), Base>,
                .update = !std::is_same_v<decltype(&Probe::Update), Base>,
                .lateUpdate = !std::is_same_v<decltype(&Probe::LateUpdate), Base>};
    }
}

}  // namespace detail

// A scene object: name, tag, active flag, place in the hierarchy, transform and components.
// Owned by its scene; create and destroy it through the scene.
class GameObject : public Pooled<GameObject> {
  public:
    GameObject(Scene& scene, ObjectId id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating an object disables its components and stops their routines, for the
    // object and everything under it.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the local position unless worldPositionStays. A null parent makes it a root.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    // A descendant by child path ("Image/Star1"): each step is the first child of that name.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Marks the object to survive scene changes, as the long-lived controllers do. Only root
    // objects are kept (with everything under them): the mark of an object that has a parent
    // counts only once it is a root at the switch.
    void DontDestroyOnLoad() { survivesSceneChange_ = true; }
    bool survivesSceneChange() const { return survivesSceneChange_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), typeid(T), PhasesOf<T>());
        return added;
    }
    // Adds a component whose fields are set before its OnCreate runs, as scene data would be.
    template <class T, class Configure>
    T& AddComponentWith(Configure&& configure) {
        auto component = std::make_unique<T>();
        std::forward<Configure>(configure)(*component);
        T& added = *component;
        Attach(std::move(component), typeid(T), PhasesOf<T>());
        return added;
    }
    // The first component of exactly type T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->Is<T>()) {
                return static_cast<T*>(c.get());
            }
        }
        return nullptr;
    }
    // GetComponent on this object, then on its descendants depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Handle<GameObject> handle() const;
    ObjectId id() const { return id_; }
    Scene& scene() const { return scene_; }
    World& world() const;
    bool pendingDestroy() const { return pendingDestroy_; }

  private:
    friend class Scene;

    // A final class cannot be probed by deriving from it. Named from here, a friend of
    // Component, a hook it does not override is Component's own; one it overrides out of
    // reach cannot be named at all.
    template <class T>
    static constexpr detail::Overrides FinalOverridesOf() {
        using Base = void (Component::*)();
        detail::Overrides o;
        if constexpr (requires { &T::FixedUpdate; }) {
            o.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Base>;
        }
        if constexpr (requires { &T::Update; }) {
            o.update = !std::is_same_v<decltype(&T::Update), Base>;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            o.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Base>;
        }
        return o;
    }
    template <class T>
    static constexpr std::uint8_t PhasesOf() {
        constexpr detail::Overrides o =
            std::is_final_v<T> ? FinalOverridesOf<T>() : detail::OverridesOf<T>();
        return (o.fixedUpdate ? Component::kFixedPhase : 0) |
               (o.update ? Component::kUpdatePhase : 0) |
               (o.lateUpdate ? Component::kLatePhase : 0);
    }
    void Attach(std::unique_ptr<Component> component, const std::type_info& type,
                std::uint8_t phases);
    void RefreshComponents(bool stopRoutinesWhenInactive);

    Scene& scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    // Kept up to date on every change of activity or parent: every component asks it each
    // frame, so it is not worked out by walking the parents.
    bool activeInHierarchy_ = true;
    void UpdateHierarchyActive();
    bool pendingDestroy_ = false;
    bool survivesSceneChange_ = false;
    std::size_t place_ = 0;  // in the scene's creation order list, so removal needs no search
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

template <class Visit>
bool Scene::AnyWithTag(std::string_view tag, Visit&& visit) const {
    // Objects of the default tag are not indexed: those are found among all objects.
    const bool untagged = tag == kDefaultTag;
    const std::vector<GameObject*>* objects = untagged ? &ordered_ : Tagged(tag);
    if (!objects) {
        return false;
    }
    for (GameObject* object : *objects) {
        if (object && (!untagged || object->tag() == tag) && object->activeInHierarchy() &&
            visit(*object)) {
            return true;
        }
    }
    return false;
}

}  // namespace lantaro
