/*
 * Finds the current world's pool by name and passes pushes and pops on to it.
 */
#include "match/SimplePoolHelper.h"

#include <map>

#include "platform/World.h"

namespace lantaro {

namespace {

struct SimplePools {
    SimplePool defaultPool;
    std::map<std::string, SimplePool, std::less<>> namedPools;
};

}  // namespace

SimplePool& SimplePoolHelper::GetPool(const std::string& poolName) {
    SimplePools& pools = World::Current().statics().Get<SimplePools>();
    if (poolName.empty()) {
        return pools.defaultPool;
    }
    // The first use of a name creates its pool. Map entries stay put as others are added, so a
    // returned reference remains valid.
    return pools.namedPools[poolName];
}

void SimplePoolHelper::Push(const SimplePool::Object& object, const std::string& poolName) {
    GetPool(poolName).Push(object);
}

void SimplePoolHelper::Pool(const SimplePool::Object& object, const std::string& poolName) {
    Push(object, poolName);
}

SimplePool::Object SimplePoolHelper::Pop(const std::string& poolName) {
    // Without a Blueprint or CreateFunction set on the pool, an empty one gives a null handle.
    return GetPool(poolName).Pop();
}

}  // namespace lantaro
