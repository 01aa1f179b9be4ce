/*
 * Keeps idle objects on a stack of handles. Pop takes the newest live one or makes another through
 * NewObject, and Push puts one back; OnPop and OnPush run on the way out and in. The pool does not
 * track objects it has handed out.
 */
#include "match/SimplePool.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

SimplePool::SimplePool(Create create, Action onPush, Action onPop)
    : CreateFunction(std::move(create)), OnPush(std::move(onPush)), OnPop(std::move(onPop)) {}

SimplePool::SimplePool(Template blueprint, Create create, Action onPush, Action onPop)
    : Blueprint(std::move(blueprint)),
      CreateFunction(std::move(create)),
      OnPush(std::move(onPush)),
      OnPop(std::move(onPop)) {}

bool SimplePool::Populate(int count) {
    return Populate(Blueprint, count);
}

bool SimplePool::Populate(const Template& objectTemplate, int count) {
    for (int i = 0; i < count; ++i) {
        Object made = NewObject(objectTemplate);
        // Only the first failure is reported. A later null handle is ignored by Push, so the pool
        // can end up with fewer than `count` objects.
        if (!made && i == 0) {
            return false;
        }
        Push(made);
    }
    return true;
}

SimplePool::Object SimplePool::Pop() {
    Object object;
    // Handles whose object has since been destroyed are null and are dropped here until a live one
    // turns up.
    while (!object && !pool.empty()) {
        object = pool.back();
        pool.pop_back();
    }
    if (!object) {
        object = NewObject(Blueprint);
    }
    // Runs on newly made objects as well as reused ones.
    if (GameObject* o = object.get(); o && OnPop) {
        OnPop(*o);
    }
    return object;
}

std::vector<SimplePool::Object> SimplePool::Pop(int count) {
    std::vector<Object> objects;
    for (int i = 0; i < count; ++i) {
        // Entries can be null when nothing could be made, but there are always `count` of them for
        // a positive count.
        objects.push_back(Pop());
    }
    return objects;
}

void SimplePool::Push(const Object& object) {
    GameObject* o = object.get();
    if (!o) {
        return;
    }
    if (OnPush) {
        OnPush(*o);
    }
    // Nothing checks for duplicates, so an object must be pushed once per Pop or two callers could
    // receive it.
    pool.push_back(object);
}

void SimplePool::Push(const std::vector<Object>& objects) {
    for (const Object& object : objects) {
        Push(object);
    }
}

void SimplePool::Clear(bool destroyObjects) {
    if (destroyObjects) {
        for (const Object& object : pool) {
            if (GameObject* o = object.get()) {
                o->scene().Destroy(*o);
            }
        }
    }
    pool.clear();
}

SimplePool::Object SimplePool::NewObject(const Template& objectTemplate) const {
    if (CreateFunction) {
        return CreateFunction(objectTemplate);
    }
    if (!objectTemplate) {
        return {};
    }
    return Instantiate(World::Current().scene(), objectTemplate).handle();
}

}  // namespace lantaro
