/*
 * Keeps scene entries in a map ordered by build index; lookups by index or name return a pointer
 * into it, or null.
 */
#include "engine/core/scene_registry.h"

#include <cassert>

namespace engine {

void SceneRegistry::Register(int index, std::string name, Builder build) {
    assert(!entries_.contains(index) && "two scenes share one build index");
    entries_[index] = Entry{index, std::move(name), std::move(build)};
}

const SceneRegistry::Entry* SceneRegistry::Find(int index) const {
    auto it = entries_.find(index);
    return it == entries_.end() ? nullptr : &it->second;
}

const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) const {
    // Walks in index order, so of two scenes sharing a name the lower index wins.
    for (auto& [i, e] : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

SceneRegistry& Scenes() {
    static SceneRegistry registry;
    return registry;
}

}  // namespace engine
