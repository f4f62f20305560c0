#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/handle.h"

namespace battle {

// Points `slot` at `target` unless it already reads as `target`: a handle copy counts references
// (an atomic add and a subtract), and a unit that keeps its target keeps it every step.
template <class T>
void Aim(engine::Handle<T>& slot, T* target) {
    if (slot.Get() != target) slot = engine::Handle<T>(target);
}
template <class T>
void Aim(engine::Handle<T>& slot, const engine::Handle<T>& target) {
    if (slot.Get() != target.Get()) slot = target;
}

// Makes `kept` the entries of `from` whose unit is there and passes `keep`, in their order. Each
// slot is written only when it would read differently, so a list that stays the same from step
// to step copies no handle. When `kept` must grow it takes the room `from` has, which it never
// needs more than, so it grows no oftener than `from` does.
template <class T, class Keep>
void KeepMatching(std::vector<engine::Handle<T>>& kept, const std::vector<engine::Handle<T>>& from, Keep keep) {
    std::size_t n = 0;
    for (const auto& entry : from) {
        T* unit = entry.Get();
        if (!unit || !keep(*unit)) continue;
        if (n == kept.size()) {
            if (kept.size() == kept.capacity()) kept.reserve(from.capacity());
            kept.push_back(entry);
        } else {
            Aim(kept[n], entry);
        }
        ++n;
    }
    kept.resize(n);
}

}  // namespace battle
