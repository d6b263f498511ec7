#pragma once
// Checked references to engine objects. A Handle reads as null from the moment
// its target is destroyed, so game code can hold one without owning it.

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// The liveness cell that a tracked thing shares with every handle to it.
struct Liveness {
    bool alive = true;
};

/// Base of everything a Handle can point at: objects, components and assets.
class Tracked {
public:
    Tracked() : life_(std::make_shared<Liveness>()) {}
    Tracked(const Tracked&) : life_(std::make_shared<Liveness>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Liveness>& Life() const { return life_; }

protected:
    /// Called when the engine destroys the target; handles read null from here on.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

[[noreturn]] void FailNullHandle(const char* type);

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or null once it has been destroyed.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset() { *this = Handle(); }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) FailNullHandle(typeid(T).name());
        return target;
    }

    T* target_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

/// True while the handle's target lives; reads like a null test in game code.
template <class T>
bool Alive(const Handle<T>& handle) {
    return static_cast<bool>(handle);
}

}  // namespace engine
