#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace battle {

// Where a pool's objects are at one moment, for the run checks: every object it was filled with
// is either waiting in its queue or handed out, so `waiting + out == filled` while nothing is
// lost. `destroyed` counts filled objects that no longer exist, `foreign` objects waiting that
// the pool was never filled with, `idle` handed-out objects that are switched off (nobody uses
// them and nobody will return them).
struct PoolAccount {
    std::string name;  // the name of the objects it was filled with
    std::size_t filled = 0;
    std::size_t waiting = 0;
    std::size_t out = 0;
    std::size_t destroyed = 0;
    std::size_t foreign = 0;
    std::size_t idle = 0;
    // The pool's objects may destroy themselves instead of coming back (monsters that are not
    // recycled): destroyed ones are no loss.
    bool destroyedByDesign = false;

    bool Balanced() const {
        return foreign == 0 && idle == 0 && (destroyed == 0 || destroyedByDesign) &&
               waiting + out + destroyed == filled;
    }
};

class ObjectPool;
// The accounts of every pool that exists now, in the order they were filled.
std::vector<PoolAccount> LivePoolAccounts();

// A first-in first-out queue of inactive scene objects, filled once with a fixed count and
// never grown: taking removes the oldest, returning puts an object at the back. The scene owns
// the objects; the queue only refers to them, so one destroyed meanwhile is skipped.
class ObjectPool {
  public:
    ObjectPool();
    ObjectPool(ObjectPool&& other) noexcept;
    ObjectPool& operator=(ObjectPool&& other) noexcept;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    // How the objects are left when the pool is filled.
    enum class Filled {
        // Switched off before the creation batch closes: none of their steps runs now.
        SwitchedOff,
        // As made: their creation, enable and start steps run, and each object switches itself
        // off in its own start step (a drop bomb that must have started before its first fall).
        LeftActive,
    };

    // Makes `count` objects with `make` and queues each one. The objects are made inside one
    // creation batch; by default they are switched off before it closes, so filling schedules
    // nothing.
    void Fill(int count, const std::function<engine::Object*()>& make, Filled filled = Filled::SwitchedOff);

    // The oldest waiting object (still inactive), or null when none waits.
    engine::Object* Take();
    // Queues the object at the back and switches it off. An object already waiting, or one
    // beyond the fill count, is not queued a second time.
    void Insert(engine::Object* object);

    std::size_t Waiting() const;
    std::size_t Capacity() const;
    bool Contains(const engine::Object* object) const;

    void SetDestroyedByDesign(bool byDesign);
    PoolAccount Account() const;

  private:
    friend std::vector<PoolAccount> LivePoolAccounts();
    struct State;
    static PoolAccount AccountOf(const State& s);
    std::shared_ptr<State> state_;
};

}  // namespace battle
