#pragma once

#include <cstddef>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

// Remembers an object's component list well enough to tell, without a type test, whether it
// changed since it was noted: components are only appended and removed, so the same count with
// the same (still living) last component means the same components in the same order. A
// component marked for destruction stays in the list until it goes: readers still filter those.
class ComponentsSeen {
  public:
    bool Same(const Object& o) const {
        const auto& list = o.Components();
        if (list.size() != count_) return false;
        return count_ == 0 || list.back().get() == last_.Get();
    }
    void Note(const Object& o) {
        const auto& list = o.Components();
        count_ = list.size();
        last_ = count_ ? Handle<Component>(list.back().get()) : nullptr;
    }
    void Forget() {
        count_ = static_cast<std::size_t>(-1);
        last_.Reset();
    }

  private:
    std::size_t count_ = static_cast<std::size_t>(-1);  // never matches before the first note
    Handle<Component> last_;
};

}  // namespace engine
