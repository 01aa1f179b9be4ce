/*
 * Keeps objects in creation order and drives their components through fixed, update, late and
 * destroy passes. Each phase has a list of components with a parallel list of live bytes, so a
 * pass jumps from one live entry to the next. Removal only nulls an entry, which keeps the indexes
 * held by a running pass valid; RunDestroys later squeezes the holes out. Destroy queues a handle
 * for RunDestroys, while DestroyImmediate runs the hooks and frees the whole tree at once. An
 * object's place_ and a component's places_ must match their positions in these lists.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

Scene::Scene(World& world) : world_(world) {}

Scene::~Scene() {
    // Each root takes its children with it: hold handles, as those children are then freed.
    std::vector<Handle<GameObject>> roots;
    for (GameObject* object : ordered_) {
        if (object && !object->parent()) {
            roots.push_back(object->handle());
        }
    }
    for (const Handle<GameObject>& root : roots) {
        if (GameObject* object = root.get()) {
            DestroyImmediate(*object);
        }
    }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    const ObjectId id = table_.Acquire();
    // The index may lie inside slots_ or past its end. Slots own their objects by pointer, so
    // growing slots_ leaves the objects where they are.
    if (slots_.size() <= id.index) {
        slots_.resize(id.index + 1);
    }
    slots_[id.index].object = std::make_unique<GameObject>(*this, id, std::move(name));
    GameObject& object = *slots_[id.index].object;
    object.place_ = ordered_.size();
    ordered_.push_back(&object);
    ++liveObjects_;
    if (parent) {
        object.SetParent(parent);
    }
    return object;
}

// A new component joins the fixed and update lists whatever its phases, so either pass can start
// it; Ready drops the needless entries afterwards. The late pass starts nothing, so there phases_
// decides at once.
void Scene::Register(Component& component) {
    List(component, Component::kAllList);
    List(component, Component::kFixedList);
    List(component, Component::kUpdateList);
    if (component.phases_ & Component::kLatePhase) {
        List(component, Component::kLateList);
    }
}

void Scene::Unregister(Component& component) {
    for (std::uint8_t list = 0; list < Component::kListCount; ++list) {
        Unlist(component, static_cast<Component::List>(list));
    }
}

std::uint8_t Scene::LiveIn(const Component& component, Component::List list) {
    // Not yet started, it stays in the update pass so that pass can start it.
    const bool resting =
        list == Component::kUpdateList && !component.updating_ && component.started_;
    // A started component with updating_ off gives 0 in the update list, yet 1 in its other lists
    // while it is active and enabled.
    return component.isActiveAndEnabled() && !resting ? 1 : 0;
}

void Scene::List(Component& component, Component::List list) {
    component.places_[list] = lists_[list].size();
    lists_[list].push_back(&component);
    live_[list].push_back(LiveIn(component, list));
}

void Scene::RefreshLive(const Component& component) {
    for (std::uint8_t list = 0; list < Component::kListCount; ++list) {
        if (const std::size_t place = component.places_[list]; place != Component::kUnlisted) {
            live_[list][place] = LiveIn(component, static_cast<Component::List>(list));
        }
    }
}

// Leaves a null and a zero byte rather than erasing, so later entries keep their places. A second
// call for the same list does nothing, which keeps holes_ exact.
void Scene::Unlist(Component& component, Component::List list) {
    std::size_t& place = component.places_[list];
    if (place != Component::kUnlisted) {
        lists_[list][place] = nullptr;
        live_[list][place] = 0;
        place = Component::kUnlisted;
        ++holes_;
    }
}

void Scene::Destroy(GameObject& object) {
    // The flag keeps an object from being queued twice.
    if (!object.pendingDestroy_) {
        object.pendingDestroy_ = true;
        pending_.push_back(object.handle());
    }
}

void Scene::Destroy(GameObject& object, double seconds) {
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    // At 2,000,000 microseconds, a delay of 1.5 seconds falls due at 3,500,000. The object may go
    // earlier by another way; RunDestroys then finds the handle empty and drops the entry.
    delayed_.push_back({object.handle(), world_.clock().now() + SecondsToMicros(seconds)});
}

void Scene::DestroyImmediate(GameObject& object) {
    if (!table_.IsAlive(object.id())) {
        return;
    }
    // Disable the whole tree first, so no hook sees a half-destroyed neighbour.
    std::vector<GameObject*> tree{&object};
    // Walked by index, as push_back may move the vector. Parents come before their children, so
    // the hooks run in that order too.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->children_) {
            tree.push_back(child);
        }
    }
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            c->StopAllRoutines();
            if (c->enableCalled_) {
                // Cleared before the hook, so a nested walk over this component does not call
                // OnDisable again.
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            if (!c->destroyed_) {
                c->destroyed_ = true;
                RefreshLive(*c);
                c->OnDestroy();
                c->StopAllRoutines();  // OnDestroy may have started one
            }
        }
    }
    DestroyTree(object);
}

void Scene::DestroyAllButSurvivors() {
    // Destroy hooks may create objects (a player looked up on first use): those belong to the
    // ending scene as well, so the roots are gathered again until none is left.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Handle<GameObject>> roots;
        for (GameObject* object : ordered_) {
            // Only roots are asked; a child goes or stays with its root, whatever its own mark.
            if (object && !object->parent() && !object->survivesSceneChange()) {
                roots.push_back(object->handle());
            }
        }
        if (roots.empty()) {
            return;
        }
        for (const Handle<GameObject>& root : roots) {
            if (GameObject* object = root.get()) {
                DestroyImmediate(*object);
            }
        }
    }
    world_.log().Error("Scene change: destroy hooks keep creating objects; some are left");
}

void Scene::DestroyTree(GameObject& object) {
    // Each child takes itself out of children_ further down, which is what ends this loop.
    while (!object.children_.empty()) {
        DestroyTree(*object.children_.back());
    }
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
        object.UpdateHierarchyActive();
    }
    for (auto& c : object.components_) {
        Unregister(*c);
    }
    Untag(object);
    ordered_[object.place_] = nullptr;
    // Copied, as the slot is still needed when the object is freed on the last line. The table
    // releases the id first, so it no longer reports the object alive by then.
    const ObjectId id = object.id();
    table_.Release(id);
    --liveObjects_;
    ++holes_;
    slots_[id.index].object.reset();
}

GameObject* Scene::Find(std::string_view name) const {
    // "Board/Cell/Icon" splits into "Board", which must be a root, and "Cell/Icon", which that
    // root resolves. Without a slash the whole name is compared, and an object at any depth
    // matches. If one root lacks the path or its target is inactive, the search goes on to the
    // next root of that name.
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (GameObject* object : ordered_) {
        if (!object || object->name() != first || !object->activeInHierarchy()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return object;
        }
        if (!object->parent()) {
            GameObject* found = object->Find(name.substr(slash + 1));
            if (found && found->activeInHierarchy()) {
                return found;
            }
        }
    }
    return nullptr;
}

void Scene::Tag(GameObject& object) {
    if (object.tag_ == kDefaultTag) {
        return;
    }
    auto it = std::find_if(tagged_.begin(), tagged_.end(),
                           [&](const auto& entry) { return entry.first == object.tag_; });
    if (it == tagged_.end()) {
        it = tagged_.insert(it, {object.tag_, {}});
    }
    // Places keep creation order, also across compaction; the newest object goes last.
    std::vector<GameObject*>& objects = it->second;
    // With tagged objects at places 2 and 9, one at place 5 goes between them, however late it got
    // its tag.
    const auto at = std::upper_bound(
        objects.begin(), objects.end(), object.place_,
        [](std::size_t place, const GameObject* other) { return place < other->place_; });
    objects.insert(at, &object);
}

// The list is looked up by the object's current tag, so this must run before tag_ changes. An
// emptied list stays for later use.
void Scene::Untag(GameObject& object) {
    if (object.tag_ == kDefaultTag) {
        return;
    }
    for (auto& [tag, objects] : tagged_) {
        if (tag == object.tag_) {
            std::erase(objects, &object);
            return;
        }
    }
}

const std::vector<GameObject*>* Scene::Tagged(std::string_view tag) const {
    for (const auto& [name, objects] : tagged_) {
        if (name == tag) {
            return &objects;
        }
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    // Returning true ends the walk at the first match; the search for all matches below returns
    // false to go on.
    AnyWithTag(tag, [&](GameObject& object) {
        found = &object;
        return true;
    });
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    AnyWithTag(tag, [&](GameObject& object) {
        found.push_back(&object);
        return false;
    });
    return found;
}

// Starts the component on its first visit, then tidies its entries. The result may still lack the
// phase being run, as a component is started by whichever pass reaches it first, so callers check
// phases_ themselves.
Component* Scene::Ready(Component::List list, std::size_t index) {
    Component* c = lists_[list][index];
    if (!c->started_) {
        c->started_ = true;
        c->Start();
        // Compared by list entry, as c may already be freed and must not be read. Its entry was
        // nulled on removal, and new components are only appended, so none can take its place.
        if (lists_[list][index] != c) {
            return nullptr;  // its Start destroyed it
        }
        if (!(c->phases_ & Component::kFixedPhase)) {
            Unlist(*c, Component::kFixedList);
        }
        if (!(c->phases_ & Component::kUpdatePhase)) {
            Unlist(*c, Component::kUpdateList);
        } else if (!c->updating_) {
            // While unstarted it counted as live in the update list in spite of updating_; now
            // that started_ is set, its byte drops to 0.
            RefreshLive(*c);
        }
        if (!c->isActiveAndEnabled()) {
            return nullptr;
        }
    }
    return c;
}

std::size_t Scene::NextLive(Component::List list, std::size_t from, std::size_t count) const {
    // Most entries are not live (pooled effects, holes): skip them a word at a time. The list
    // may have grown since the pass began, so its start is read afresh.
    const std::uint8_t* live = live_[list].data();
    if (from < count && live[from]) {
        return from;  // runs of live entries: spare the call
    }
    // Live bytes are exactly 0 or 1, so the search is for 1. For bytes 0, 0, 1, 0 and a count of
    // 4, starting at 0 gives 2, and starting at 3 gives 4, which ends the pass.
    const void* found = from < count ? std::memchr(live + from, 1, count - from) : nullptr;
    return found ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - live) : count;
}

void Scene::RunFixedUpdate() {
    // Fixed before the loop: components added by a hook land at or beyond count and wait for a
    // later pass.
    const std::size_t count = lists_[Component::kFixedList].size();
    for (std::size_t i = NextLive(Component::kFixedList, 0, count); i < count;
         i = NextLive(Component::kFixedList, i + 1, count)) {
        Component* c = Ready(Component::kFixedList, i);
        if (c && (c->phases_ & Component::kFixedPhase)) {
            c->FixedUpdate();
        }
    }
}

void Scene::RunUpdate() {
    const std::size_t count = lists_[Component::kUpdateList].size();
    for (std::size_t i = NextLive(Component::kUpdateList, 0, count); i < count;
         i = NextLive(Component::kUpdateList, i + 1, count)) {
        Component* c = Ready(Component::kUpdateList, i);
        // Start may have switched updating_ off, so it is asked again after Ready.
        if (c && (c->phases_ & Component::kUpdatePhase) && c->updating_) {
            c->Update();
        }
    }
}

void Scene::RunLateUpdate() {
    // Most entries are switched-off board clips of a world never drawn: skipped a word at a time.
    const auto& late = lists_[Component::kLateList];
    const std::size_t count = late.size();
    for (std::size_t i = NextLive(Component::kLateList, 0, count); i < count;
         i = NextLive(Component::kLateList, i + 1, count)) {
        // A live entry is not null, as Unlist zeroes the byte along with the pointer. A component
        // that neither earlier pass has started is left for the next frame.
        if (Component* c = late[i]; c->started_) {
            c->LateUpdate();
        }
    }
}

Micros Scene::QuietUntil(Micros now) const {
    if (!pending_.empty()) {
        return now;
    }
    for (const Component::List list :
         {Component::kFixedList, Component::kUpdateList, Component::kLateList}) {
        const std::size_t count = lists_[list].size();
        for (std::size_t i = NextLive(list, 0, count); i < count;
             i = NextLive(list, i + 1, count)) {
            const Component* c = lists_[list][i];
            // The late pass starts nothing, so it passes over one that has not started.
            if (list == Component::kLateList ? c->started_ && !c->Idle()
                                             : !c->started_ || !c->Idle()) {
                return now;
            }
        }
    }
    // With destroys due at 3,500,000 and 5,000,000 the answer is 3,500,000; with none it is the
    // largest value, meaning never. Entries whose object is already gone still count until
    // RunDestroys drops them.
    Micros due = std::numeric_limits<Micros>::max();
    for (const DelayedDestroy& d : delayed_) {
        due = std::min(due, d.due);
    }
    return due;
}

void Scene::RunDestroys() {
    const Micros now = world_.clock().now();
    // Destroy appends to pending_, not to delayed_, so calling it from inside this erase is sound.
    // What falls due is then removed in the loop below, in the same call.
    std::erase_if(delayed_, [&](DelayedDestroy& d) {
        GameObject* object = d.object.get();
        if (!object) {
            return true;
        }
        if (d.due <= now) {
            Destroy(*object);
            return true;
        }
        return false;
    });
    // OnDestroy hooks may destroy more objects: they go in this same pass.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Copied, as a hook that destroys another object may make pending_ reallocate.
        Handle<GameObject> handle = pending_[i];
        if (GameObject* object = handle.get()) {
            DestroyImmediate(*object);
        }
    }
    pending_.clear();
    std::size_t entries = ordered_.size();
    for (const std::vector<Component*>& list : lists_) {
        entries += list.size();
    }
    // Holes count among the entries: of 400, 100 holes are kept and 101 are squeezed out. It
    // happens here, after the passes, because it changes the indexes they walk by.
    if (holes_ * 4 > entries) {
        Compact();
    }
}

void Scene::Compact() {
    for (std::uint8_t list = 0; list < Component::kListCount; ++list) {
        std::vector<Component*>& components = lists_[list];
        std::vector<std::uint8_t>& live = live_[list];
        std::size_t kept = 0;
        // From A, null, C the third entry moves to index 1 and its place follows. kept never
        // exceeds i, so no entry is overwritten before it is read, and the live byte moves along
        // with its component.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (Component* c = components[i]) {
                components[kept] = c;
                live[kept] = live[i];
                c->places_[list] = kept++;
            }
        }
        components.resize(kept);
        live.resize(kept);
    }
    std::erase(ordered_, nullptr);
    // Objects keep their relative order, so the tag lists, sorted by place_, stay sorted under the
    // new numbers.
    for (std::size_t i = 0; i < ordered_.size(); ++i) {
        ordered_[i]->place_ = i;
    }
    holes_ = 0;
}

}  // namespace lantaro
