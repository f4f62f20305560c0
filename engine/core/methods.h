#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Behaviour;

// One shared copy of a method name, the same for every call with that name: a delayed call keeps
// the address instead of copying the text. Main thread only.
const std::string& InternMethodName(std::string_view name);

// The argument of a method called by name (button bindings, animation events, delayed calls).
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// Maps method names to member functions for one behaviour class, so scene data can name them.
// A derived class starts from its base's table and adds its own.
class MethodTable {
  public:
    using Fn = std::function<void(Behaviour&, const MethodArg&)>;

    MethodTable() = default;
    explicit MethodTable(const MethodTable* base) {
        if (base) entries_ = base->entries_;
    }

    template <class T>
    MethodTable& Add(std::string name, void (T::*method)()) {
        entries_[std::move(name)] = [method](Behaviour& b, const MethodArg&) {
            (static_cast<T&>(b).*method)();
        };
        return *this;
    }
    template <class T>
    MethodTable& Add(std::string name, void (T::*method)(int)) {
        entries_[std::move(name)] = [method](Behaviour& b, const MethodArg& a) {
            (static_cast<T&>(b).*method)(ArgAs<int>(a));
        };
        return *this;
    }
    template <class T>
    MethodTable& Add(std::string name, void (T::*method)(float)) {
        entries_[std::move(name)] = [method](Behaviour& b, const MethodArg& a) {
            (static_cast<T&>(b).*method)(ArgAs<float>(a));
        };
        return *this;
    }
    template <class T>
    MethodTable& Add(std::string name, void (T::*method)(const std::string&)) {
        entries_[std::move(name)] = [method](Behaviour& b, const MethodArg& a) {
            (static_cast<T&>(b).*method)(ArgAs<std::string>(a));
        };
        return *this;
    }

    const Fn* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

  private:
    template <class V>
    static V ArgAs(const MethodArg& a) {
        if (auto* v = std::get_if<V>(&a)) return *v;
        if constexpr (std::is_same_v<V, float>)
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return V{};
    }
    std::map<std::string, Fn, std::less<>> entries_;
};

}  // namespace engine
