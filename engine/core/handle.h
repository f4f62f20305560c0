#pragma once

#include <memory>

namespace engine {

// Shared between a scene object (or component) and every handle to it; cleared when the
// target is destroyed, so a handle can tell that its target is gone.
struct Anchor {
    bool alive = true;
};

// A weak reference to something that can be destroyed: reads as empty once the target is gone.
// Use one for every reference kept past the current call.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            anchor_ = target->anchor();
            target_ = target;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        anchor_.reset();
        target_ = nullptr;
    }
    // Same target (both empty counts as the same).
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    std::shared_ptr<const Anchor> anchor_;
    T* target_ = nullptr;
};

}  // namespace engine
