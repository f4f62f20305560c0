#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace battle {

// A first-in first-out queue of inactive scene objects, filled once with a fixed count and
// never grown: taking removes the oldest, returning puts an object at the back. The scene owns
// the objects; the queue only refers to them, so one destroyed meanwhile is skipped.
class ObjectPool {
  public:
    // Makes `count` objects with `make` and queues each one, inactive. The objects are made
    // inside one creation batch and switched off before it closes, so none of their creation or
    // enable steps runs now: filling schedules nothing.
    void Fill(int count, const std::function<engine::Object*()>& make);

    // The oldest waiting object (still inactive), or null when none waits.
    engine::Object* Take();
    // Queues the object at the back and switches it off. An object already waiting, or one
    // beyond the fill count, is not queued a second time.
    void Insert(engine::Object* object);

    std::size_t Waiting() const { return count_; }
    std::size_t Capacity() const { return slots_.size(); }
    bool Contains(const engine::Object* object) const;

  private:
    std::vector<engine::Handle<engine::Object>> slots_;  // a ring of Capacity() slots
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace battle
