#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/methods.h"
#include "engine/log.h"

namespace engine {

// What a widget calls when it is used: method bindings from scene data first, in the order they
// were added, then the listeners added in code. Both run over a snapshot taken when the call
// begins; a listener removed during the call is not called after its removal.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    // The listener must hold no raw pointer to anything that can be destroyed before the widget;
    // use the owner form for a listener that reaches into a component.
    ListenerId AddListener(Listener listener) {
        return Add(Handle<const Component>(), false, std::move(listener));
    }
    // Skipped, and dropped, once `owner` is destroyed.
    ListenerId AddListener(const Component& owner, Listener listener) {
        return Add(Handle<const Component>(&owner), true, std::move(listener));
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(state_->listeners, [&](const std::shared_ptr<Slot>& s) {
            if (s->id != id) return false;
            s->alive = false;
            return true;
        });
    }
    // Code listeners only: the scene's bindings stay.
    void RemoveAllListeners() {
        for (auto& s : state_->listeners) s->alive = false;
        state_->listeners.clear();
    }

    // Calls `method` on `target` by name with a fixed argument (or none). A name the target does
    // not know is reported here, when the scene is put together, and again at each call.
    void AddBinding(Behaviour& target, std::string method, MethodArg arg = {}) {
        CheckMethod(target, method);
        state_->bindings.push_back(
            Binding{Handle<Behaviour>(&target), std::move(method), std::move(arg), false});
    }
    // Calls `method` on `target` with the widget's new value (a toggle's state as 0 or 1).
    void AddDynamicBinding(Behaviour& target, std::string method) requires(sizeof...(Args) == 1) {
        CheckMethod(target, method);
        state_->bindings.push_back(Binding{Handle<Behaviour>(&target), std::move(method), {}, true});
    }

    std::size_t ListenerCount() const { return state_->listeners.size(); }
    std::size_t BindingCount() const { return state_->bindings.size(); }

    void Invoke(Args... args) const {
        // Held locally: a listener may drop the widget's lists (or the widget) while this runs.
        auto state = state_;
        auto bindings = state->bindings;
        auto listeners = state->listeners;
        for (auto& b : bindings) {
            Behaviour* target = b.target.Get();
            if (!target || target->DestroyRequested()) continue;
            target->CallMethod(b.method, b.dynamic ? ToArg(args...) : b.arg);
        }
        for (auto& s : listeners) {
            if (!s->alive) continue;
            if (s->owned && (!s->owner || s->owner->DestroyRequested())) {
                s->alive = false;
                std::erase(state->listeners, s);
                continue;
            }
            s->listener(args...);
        }
    }

  private:
    struct Slot {
        ListenerId id;
        Handle<const Component> owner;
        bool owned;
        Listener listener;
        bool alive = true;
    };
    struct Binding {
        Handle<Behaviour> target;
        std::string method;
        MethodArg arg;
        bool dynamic;
    };
    struct State {
        std::vector<Binding> bindings;
        std::vector<std::shared_ptr<Slot>> listeners;
        ListenerId nextId = 1;
    };

    static void CheckMethod(const Behaviour& target, const std::string& method) {
        if (!target.Methods().Find(method))
            LogError("UI binding: no method '" + method + "' on " + target.name());
    }

    ListenerId Add(Handle<const Component> owner, bool owned, Listener listener) {
        ListenerId id = state_->nextId++;
        state_->listeners.push_back(
            std::make_shared<Slot>(Slot{id, std::move(owner), owned, std::move(listener)}));
        return id;
    }

    static MethodArg ToArg() { return {}; }
    template <class A, class B, class... Rest>
    static MethodArg ToArg(const A&, const B&, const Rest&...) {
        return {};
    }
    template <class V>
    static MethodArg ToArg(const V& v) {
        if constexpr (std::is_same_v<V, bool>)
            return MethodArg(v ? 1 : 0);
        else if constexpr (std::is_integral_v<V>)
            return MethodArg(static_cast<int>(v));
        else if constexpr (std::is_floating_point_v<V>)
            return MethodArg(static_cast<float>(v));
        else if constexpr (std::is_convertible_v<V, std::string>)
            return MethodArg(std::string(v));
        else
            return MethodArg{};
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
