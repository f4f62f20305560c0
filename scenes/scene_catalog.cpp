/*
 * Gathers scene builders during static initialisation and later copies them into an engine
 * registry, leaving any index that is already registered as it is.
 */
#include "scenes/scene_catalog.h"

#include <vector>

namespace scenes {
namespace {
struct Entry {
    int index;
    std::string name;
    engine::SceneRegistry::Builder build;
};
// Built on the first call, so initialisers in other files can add entries in any order.
std::vector<Entry>& Catalog() {
    static std::vector<Entry> catalog;
    return catalog;
}
}  // namespace

void AddSceneBuilder(int index, std::string name, engine::SceneRegistry::Builder build) {
    Catalog().push_back({index, std::move(name), std::move(build)});
}

void RegisterAllScenes(engine::SceneRegistry& registry) {
    for (const auto& e : Catalog())
        if (!registry.Find(e.index)) registry.Register(e.index, e.name, e.build);
}

}  // namespace scenes
