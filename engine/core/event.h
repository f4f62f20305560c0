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

// A process-wide one-to-many signal. Handlers run in subscription order over the ones subscribed
// when the raise begins: one subscribed during a raise waits for the next raise, and one ended
// during a raise is not called after it ended. A raise walks the live list without a copy; ended
// handlers are only marked while a raise is under way and taken out when the outermost one ends,
// so the list's places do not move under a raise (nor the handler that is running).
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        state_->slots.push_back(slot);
        ++state_->live;
        std::weak_ptr<State> state = state_;
        return Subscription([state, slot] {
            if (!slot->alive) return;
            slot->alive = false;
            if (auto s = state.lock()) s->End(slot);
        });
    }

    void Raise(Args... args) const {
        if (state_->slots.empty()) return;
        // Held for the raise, so a handler may even let the event go.
        const std::shared_ptr<State> state = state_;
        RaiseDepth depth(*state);
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state->slots[i].get();
            if (slot->alive) slot->handler(args...);
        }
    }

    std::size_t SubscriberCount() const { return state_->live; }

  private:
    struct Slot {
        Handler handler;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        std::size_t live = 0;     // slots not ended
        int raising = 0;          // raises under way (a handler may raise again)
        bool anyEnded = false;    // an ended slot waits for the outermost raise to end

        void End(const std::shared_ptr<Slot>& slot) {
            --live;
            if (raising > 0)
                anyEnded = true;
            else
                std::erase(slots, slot);
        }
    };
    class RaiseDepth {
      public:
        explicit RaiseDepth(State& s) : s_(s) { ++s_.raising; }
        ~RaiseDepth() {
            if (--s_.raising > 0 || !s_.anyEnded) return;
            s_.anyEnded = false;
            std::erase_if(s_.slots, [](const std::shared_ptr<Slot>& slot) { return !slot->alive; });
        }
        RaiseDepth(const RaiseDepth&) = delete;
        RaiseDepth& operator=(const RaiseDepth&) = delete;

      private:
        State& s_;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
