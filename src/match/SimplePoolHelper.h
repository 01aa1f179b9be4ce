#pragma once

#include <string>

#include "match/SimplePool.h"

namespace lantaro {

// Pools by name, one set per world: the default pool (empty name) and named pools made on
// first use, without create or push actions.
class SimplePoolHelper {
  public:
    static SimplePool& GetPool(const std::string& poolName = {});
    static void Push(const SimplePool::Object& object, const std::string& poolName = {});
    // The same as Push, under the name callers of the pools know it by.
    static void Pool(const SimplePool::Object& object, const std::string& poolName = {});
    static SimplePool::Object Pop(const std::string& poolName = {});
};

}  // namespace lantaro
