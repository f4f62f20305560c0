/*
 * Keeps one process-wide table from class name to component type, built on first use so that
 * registrations during static start-up find it ready.
 */
#include "engine/core/component_types.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}
}  // namespace

void RegisterComponentType(ComponentType type) {
    std::string name = type.name;
    // Registering a name again overwrites its entry in place, and pointers from FindComponentType
    // then show the new type.
    Types()[std::move(name)] = std::move(type);
}

const ComponentType* FindComponentType(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentTypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

const FieldTable& NoFields() {
    static const FieldTable empty;
    return empty;
}

}  // namespace engine
