#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Ends its subscription when reset or destroyed; hold it as a member so that the subscription
// ends with the component that made it.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& o) noexcept : end_(std::exchange(o.end_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            end_ = std::exchange(o.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (end_) std::exchange(end_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(end_); }

  private:
    std::function<void()> end_;
};

// A process-wide one-to-many signal. Handlers run in subscription order over a snapshot taken
// when the raise begins: one subscribed during a raise waits for the next raise, and one ended
// during a raise is not called after it ended.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        state_->slots.push_back(slot);
        std::weak_ptr<State> state = state_;
        return Subscription([state, slot] {
            slot->alive = false;
            if (auto s = state.lock()) std::erase(s->slots, slot);
        });
    }

    void Raise(Args... args) const {
        if (state_->slots.empty()) return;
        auto snapshot = state_->slots;
        for (auto& slot : snapshot)
            if (slot->alive) slot->handler(args...);
    }

    std::size_t SubscriberCount() const { return state_->slots.size(); }

  private:
    struct Slot {
        Handler handler;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
