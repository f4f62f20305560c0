#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace state {

// Where a property is kept: the encrypted store (hashed key, encrypted value) or the plain
// preference store under the key itself.
enum class Store { Encrypted, Plain };
enum class ValueType { Bool, Int32, Int64, Float, Double, Text };

using Value = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// The C++ type that holds a value of each stored type.
template <ValueType T>
struct CppType;
template <>
struct CppType<ValueType::Bool> {
    using type = bool;
};
template <>
struct CppType<ValueType::Int32> {
    using type = std::int32_t;
};
template <>
struct CppType<ValueType::Int64> {
    using type = std::int64_t;
};
template <>
struct CppType<ValueType::Float> {
    using type = float;
};
template <>
struct CppType<ValueType::Double> {
    using type = double;
};
template <>
struct CppType<ValueType::Text> {
    using type = std::string;
};

enum class PropertyId : int {
#define QX_PROPERTY(name, key, store, type, def) name,
#include "state/properties.def"
#undef QX_PROPERTY
};

struct PropertyInfo {
    PropertyId id;
    std::string_view name;
    std::string_view key;
    Store store;
    ValueType type;
    Value defaultValue;
};

inline constexpr int kPropertyCount = 0
#define QX_PROPERTY(name, key, store, type, def) +1
#include "state/properties.def"
#undef QX_PROPERTY
    ;

const std::array<PropertyInfo, kPropertyCount>& Properties();
const PropertyInfo& Info(PropertyId id);
std::optional<PropertyId> FindProperty(std::string_view name);

std::string_view TypeName(ValueType t);

}  // namespace state
