/*
 * Builds the property table by expanding state/properties.def, the same list that gives the enum
 * and the count. A property's id is therefore also its position in the table, so Info can index
 * directly while FindProperty searches by name.
 */
#include "state/property_table.h"

#include <cstdint>

namespace state {
const std::array<PropertyInfo, kPropertyCount>& Properties() {
    // Each default is built in place as its declared type's alternative, so a plain 0 in an Int64
    // row is held as an int64.
    static const std::array<PropertyInfo, kPropertyCount> table = {{
#define QX_PROPERTY(pname, pkey, pstore, ptype, pdefault) \
    PropertyInfo{PropertyId::pname,                       \
                 #pname,                                  \
                 pkey,                                    \
                 Store::pstore,                           \
                 ValueType::ptype,                        \
                 Value(std::in_place_type<CppType<ValueType::ptype>::type>, pdefault)},
#include "state/properties.def"
#undef QX_PROPERTY
    }};
    return table;
}

// The id is not range checked, so it must be a real enumerator.
const PropertyInfo& Info(PropertyId id) {
    return Properties()[static_cast<std::size_t>(id)];
}

// The match is exact, including case.
std::optional<PropertyId> FindProperty(std::string_view name) {
    for (const auto& p : Properties())
        if (p.name == name) return p.id;
    return std::nullopt;
}

std::string_view TypeName(ValueType t) {
    switch (t) {
        case ValueType::Bool:
            return "bool";
        case ValueType::Int32:
            return "int32";
        case ValueType::Int64:
            return "int64";
        case ValueType::Float:
            return "float";
        case ValueType::Double:
            return "double";
        case ValueType::Text:
            return "text";
    }
    return "?";
}

}  // namespace state
