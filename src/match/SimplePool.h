#pragma once

#include <functional>
#include <vector>

#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lantaro {

class GameObject;

// A stack of idle scene objects made from one template, so short effects are reused instead of
// created and destroyed each time. Entries are handles: an idle object destroyed behind the
// pool's back is skipped, never handed out.
class SimplePool {
  public:
    using Object = Handle<GameObject>;
    using Create = std::function<Object(const Template&)>;
    using Action = std::function<void(GameObject&)>;

    std::vector<Object> pool;  // idle objects; the back is popped first
    Template Blueprint;
    Create CreateFunction;
    Action OnPush;
    Action OnPop;

    SimplePool() = default;
    SimplePool(Create create, Action onPush, Action onPop);
    SimplePool(Template blueprint, Create create, Action onPush, Action onPop);

    // Makes `count` objects and pushes them; false only when the first cannot be made.
    bool Populate(int count);
    bool Populate(const Template& objectTemplate, int count);

    // The last idle object, or a new one from Blueprint when none is left (null when the
    // Blueprint makes nothing); OnPop runs on it.
    Object Pop();
    std::vector<Object> Pop(int count);

    // Returns an object to the pool after OnPush; a null handle is ignored.
    void Push(const Object& object);
    void Push(const std::vector<Object>& objects);

    void Clear(bool destroyObjects);

    // CreateFunction applied to the template when set, else a plain instance of it.
    Object NewObject(const Template& objectTemplate) const;
};

}  // namespace lantaro
