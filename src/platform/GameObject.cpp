/*
 * Keeps an object's place in the hierarchy, its activity and its components' enable hooks in step.
 * A change of activity or parent takes two passes: the cached active flags of the whole subtree
 * are brought up to date first, and only then do OnEnable and OnDisable run, so a hook finds the
 * flags below this object already settled.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/World.h"

namespace lantaro {

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

World& GameObject::world() const {
    return scene_.world();
}

Handle<GameObject> GameObject::handle() const {
    return Handle<GameObject>(&scene_.table(), id_, const_cast<GameObject*>(this));
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) {
        return;
    }
    // Untag runs while the old tag is still in place, Tag once the new one is.
    scene_.Untag(*this);
    tag_ = std::move(tag);
    scene_.Tag(*this);
}

void GameObject::UpdateHierarchyActive() {
    // Reads the parent's cached flag, so a parent has to be updated before its children.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (const auto& c : components_) {
        scene_.RefreshLive(*c);
    }
    for (GameObject* child : children_) {
        child->UpdateHierarchyActive();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateHierarchyActive();
    RefreshComponents(true);
}

void GameObject::RefreshComponents(bool stopRoutinesWhenInactive) {
    const bool active = activeInHierarchy();
    // By index, with the size read again each round, since a hook may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!active && stopRoutinesWhenInactive) {
            c.StopAllRoutines();
        }
        const bool want = active && c.enabled_ && !c.destroyed_;
        if (want != c.enableCalled_) {
            // Recorded before the hook runs, so a nested refresh started by the hook does not call
            // it a second time.
            c.enableCalled_ = want;
            want ? c.OnEnable() : c.OnDisable();
        }
    }
    // A hook above may have changed the hierarchy: walk a copy.
    std::vector<Handle<GameObject>> children;
    for (GameObject* child : children_) {
        children.push_back(child->handle());
    }
    // A child destroyed by a hook comes back as null. One that is inactive itself is skipped with
    // its subtree, as nothing above it changes its state.
    for (auto& child : children) {
        if (GameObject* c = child.get(); c && c->activeSelf_) {
            c->RefreshComponents(stopRoutinesWhenInactive);
        }
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refuses itself and its own descendants as parent, which would close the hierarchy into a
    // loop.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Both are read before the move, as they depend on the old parent.
    const Vec3 world = transform_.position();
    const bool wasActive = activeInHierarchy();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    UpdateHierarchyActive();
    if (worldPositionStays) {
        transform_.SetPosition(world);
    }
    if (wasActive != activeInHierarchy()) {
        RefreshComponents(true);
    }
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    // An empty path returns this object. There is no backtracking: for "Image/Star1" only the
    // first "Image" is searched, even if a later sibling of that name has a "Star1".
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [&](const GameObject* child) { return child->name_ == step; });
        if (it == current->children_.end()) {
            return nullptr;
        }
        current = *it;
    }
    return const_cast<GameObject*>(current);
}

void GameObject::Attach(std::unique_ptr<Component> component, const std::type_info& type,
                        std::uint8_t phases) {
    Component& c = *component;
    // The owner fields are set before Register and OnCreate, so both see a component that knows
    // its object.
    c.owner_ = this;
    c.ownerTable_ = &scene_.table();
    c.ownerId_ = id_;
    c.type_ = &type;
    c.phases_ = phases;
    components_.push_back(std::move(component));
    scene_.Register(c);
    c.OnCreate();
    // Asked after OnCreate, which may have disabled or destroyed the component, or already caused
    // its OnEnable.
    if (!c.destroyed_ && c.enabled_ && activeInHierarchy() && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

}  // namespace lantaro
