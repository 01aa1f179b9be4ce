#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lantaro {

namespace detail {

struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace detail

// A subscription token: unsubscribes exactly its own handler when it is reset or destroyed, so
// a display that subscribes while enabled holds one token and drops it when disabled. Safe to
// outlive the event.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = core_.lock()) {
            core->Remove(id_);
        }
        core_.reset();
        id_ = 0;
    }
    bool active() const { return !core_.expired() && id_ != 0; }

  private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

// A subscriber list. Raising with no subscriber does nothing. Handlers may subscribe or
// unsubscribe while the event is being raised: a handler added during a raise is first called
// by the next raise, a handler removed during a raise is not called after its removal.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++core_->nextId;
        core_->entries.push_back({id, std::move(handler)});
        return Subscription(core_, id);
    }

    void Raise(Args... args) const {
        std::shared_ptr<Core> core = core_;  // a handler may destroy the owner of this event
        ++core->raising;
        const std::size_t count = core->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (core->entries[i].handler) {
                Handler handler = core->entries[i].handler;
                handler(args...);
            }
        }
        if (--core->raising == 0) {
            core->Compact();
        }
    }

    std::size_t subscriberCount() const {
        std::size_t n = 0;
        for (const auto& entry : core_->entries) {
            n += entry.handler ? 1 : 0;
        }
        return n;
    }

  private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    struct Core : detail::EventCoreBase {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        int raising = 0;

        void Remove(std::uint64_t id) override {
            for (auto& entry : entries) {
                if (entry.id == id) {
                    entry.handler = nullptr;
                }
            }
            if (raising == 0) {
                Compact();
            }
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace lantaro
