#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Counts the changes to the make-up of every world of the process: an object made or gone, a
// component attached to or removed from an object's list. The same count as at an earlier look
// means every world holds the same objects, in the same order, with the same component lists
// (activity, tags, names, places and destroy requests are not counted). Worlds may run on other
// threads, so the count is atomic; it moves only when the make-up does, never in a quiet frame.
class StructureChanges {
  public:
    static std::uint64_t Count() { return count_.load(std::memory_order_relaxed); }

  private:
    friend class World;
    friend class Object;
    static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

    static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace engine
