#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace engine {

// Component classes that tools know by their class name, each with its field table: a scripted
// run finds "MainUIManager" in the loaded scene and then its field "crystalText".
struct ComponentType {
    std::string name;
    // The first active component of the class in the world (creation order), else the first
    // inactive one, else null.
    std::function<Component*(const World&)> find;
    std::function<const FieldTable&()> fields;
};

void RegisterComponentType(ComponentType type);
const ComponentType* FindComponentType(std::string_view name);
std::vector<std::string> ComponentTypeNames();

template <class T>
void RegisterComponentType(std::string name, const FieldTable& (*fields)()) {
    RegisterComponentType(ComponentType{std::move(name),
                                        [](const World& world) -> Component* {
                                            if (T* active = world.FindFirst<T>()) return active;
                                            auto all = world.FindAll<T>(true);
                                            return all.empty() ? nullptr : all.front();
                                        },
                                        fields});
}

// For a class without fields of its own.
const FieldTable& NoFields();

}  // namespace engine

#define QX_COMPONENT_TYPE_CONCAT_(a, b) a##b
#define QX_COMPONENT_TYPE_CONCAT(a, b) QX_COMPONENT_TYPE_CONCAT_(a, b)
// Registers a component class by name at start-up:
// QX_COMPONENT_TYPE(MainUIManager, "MainUIManager", &MainUIManager::Fields);
#define QX_COMPONENT_TYPE(Type, name, fields)                                     \
    static const bool QX_COMPONENT_TYPE_CONCAT(qxComponentType_, __LINE__) = [] { \
        ::engine::RegisterComponentType<Type>(name, fields);                      \
        return true;                                                              \
    }()
