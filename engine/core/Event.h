#pragma once
// Multicast events. A subscription can be tied to an owner and then ends with
// it. Subscribing, unsubscribing and destroying owners during a raise are safe:
// a raise calls the handlers that were present when it began and still are.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// Identifies one subscription, for Unsubscribe.
struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// A subscription that lasts until Unsubscribe or Clear.
    Connection Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }

    /// A subscription that also ends when its owner is destroyed.
    Connection Subscribe(const Tracked& owner, Handler handler) {
        return Add(std::move(handler), owner.Life());
    }

    void Unsubscribe(Connection connection) {
        for (auto& slot : slots_)
            if (slot.id == connection.id) slot.removed = true;
        Compact();
    }

    void Clear() {
        for (auto& slot : slots_)
            slot.removed = true;
        Compact();
    }

    bool Empty() const {
        for (auto& slot : slots_)
            if (Live(slot)) return false;
        return true;
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!Live(slots_[i])) continue;
            // Copy: the handler may unsubscribe itself and so reset its slot.
            auto handler = slots_[i].handler;
            (*handler)(args...);
        }
        --raising_;
        Compact();
    }

    void operator()(Args... args) { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        std::shared_ptr<Handler> handler;
        std::weak_ptr<Liveness> owner;
        bool owned;
        bool removed;
    };

    static bool Live(const Slot& slot) {
        if (slot.removed) return false;
        if (!slot.owned) return true;
        auto owner = slot.owner.lock();
        return owner && owner->alive;
    }

    Connection Add(Handler handler, std::shared_ptr<Liveness> owner) {
        Slot slot{++nextId_, std::make_shared<Handler>(std::move(handler)), owner, owner != nullptr,
                  false};
        slots_.push_back(std::move(slot));
        return Connection{nextId_};
    }

    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(slots_, [](const Slot& slot) { return !Live(slot); });
    }

    std::vector<Slot> slots_;
    uint64_t nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
