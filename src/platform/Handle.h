#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace lantaro {

// Identity of a scene object: a slot and the generation of its occupant. A slot's generation
// changes when its object is destroyed, so an old id never names a newer object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object

    friend bool operator==(ObjectId a, ObjectId b) = default;
};

class ObjectTable {
  public:
    bool IsAlive(ObjectId id) const {
        return id.generation != 0 && id.index < generations_.size() &&
               generations_[id.index] == id.generation;
    }
    ObjectId Acquire();
    void Release(ObjectId id);

  private:
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
};

// A weak reference to a scene object or to one of its components: it reports "gone" (null)
// once the object has been destroyed. Anything that keeps an object past the current call keeps
// one of these, never a raw pointer. Valid only while its world lives.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(const ObjectTable* table, ObjectId id, T* target)
        : table_(table), id_(id), target_(target) {}

    T* get() const { return table_ && table_->IsAlive(id_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* target = get();
        assert(target && "handle to a destroyed object");
        return target;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { *this = Handle(); }
    ObjectId id() const { return id_; }

    template <class U>
    Handle<U> StaticCast() const {
        return Handle<U>(table_, id_, static_cast<U*>(target_));
    }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.id_ == b.id_ && a.target_ == b.target_;
    }

  private:
    const ObjectTable* table_ = nullptr;
    ObjectId id_;
    T* target_ = nullptr;
};

}  // namespace lantaro
