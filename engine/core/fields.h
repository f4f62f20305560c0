#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Object;

// The scene objects a component class refers to (its texts, buttons, panels), by the names of its
// fields, so that tools can address "MainUIManager.crystalText" or "QuestManager.rows[2]". A
// derived class starts from its base's table and adds its own, as method tables do.
class FieldTable {
  public:
    struct Field {
        bool isArray = false;
        std::function<std::size_t(const Component&)> count;
        // The object the field refers to (a widget's own object), or null when it is empty or
        // gone, or the index is past the end.
        std::function<Object*(const Component&, std::size_t index)> get;
    };

    FieldTable() = default;
    explicit FieldTable(const FieldTable* base) {
        if (base) fields_ = base->fields_;
    }

    template <class C, class T>
    FieldTable& Add(std::string name, Handle<T> C::*member) {
        fields_[std::move(name)] =
            Field{false, [](const Component&) -> std::size_t { return 1; },
                  [member](const Component& c, std::size_t i) -> Object* {
                      return i == 0 ? ObjectOf(static_cast<const C&>(c).*member) : nullptr;
                  }};
        return *this;
    }
    template <class C, class T>
    FieldTable& Add(std::string name, std::vector<Handle<T>> C::*member) {
        fields_[std::move(name)] = Field{
            true,
            [member](const Component& c) -> std::size_t { return (static_cast<const C&>(c).*member).size(); },
            [member](const Component& c, std::size_t i) -> Object* {
                const auto& list = static_cast<const C&>(c).*member;
                return i < list.size() ? ObjectOf(list[i]) : nullptr;
            }};
        return *this;
    }
    template <class C, class T, std::size_t N>
    FieldTable& Add(std::string name, std::array<Handle<T>, N> C::*member) {
        fields_[std::move(name)] =
            Field{true, [](const Component&) -> std::size_t { return N; },
                  [member](const Component& c, std::size_t i) -> Object* {
                      return i < N ? ObjectOf((static_cast<const C&>(c).*member)[i]) : nullptr;
                  }};
        return *this;
    }

    // A field whose target a function finds: for classes whose fields are known only at run time,
    // as a text table's roles.
    FieldTable& AddFound(std::string name, std::function<Object*(const Component&)> find) {
        fields_[std::move(name)] =
            Field{false, [](const Component&) -> std::size_t { return 1; },
                  [find = std::move(find)](const Component& c, std::size_t i) -> Object* {
                      return i == 0 ? find(c) : nullptr;
                  }};
        return *this;
    }

    const Field* Find(std::string_view name) const {
        auto it = fields_.find(name);
        return it == fields_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, field] : fields_) names.push_back(name);
        return names;
    }

  private:
    template <class T>
    static Object* ObjectOf(const Handle<T>& handle) {
        T* target = handle.Get();
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return &target->object();
        else
            return target;
    }

    std::map<std::string, Field, std::less<>> fields_;
};

}  // namespace engine
