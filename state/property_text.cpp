/*
 * Turns property values into text and back. PropertyText picks the form from the alternative the
 * variant holds, while ParsePropertyValue goes by the type it is given, so a caller must pass the
 * type of the property it means to set.
 */
#include "state/property_text.h"

#include "engine/text/number_text.h"

namespace state {

std::string PropertyText(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Bool needs its own branch, since it would otherwise fall through to the integer form
            // at the end.
            if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, float>)
                return engine::FloatText(v);
            else if constexpr (std::is_same_v<T, double>)
                return engine::DoubleText(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return engine::IntegerText(v);
        },
        value);
}

std::optional<Value> ParsePropertyValue(ValueType type, std::string_view text) {
    switch (type) {
        case ValueType::Bool:
            // Matching is exact: "True" or " 1" gives nothing.
            if (text == "true" || text == "1") return Value(true);
            if (text == "false" || text == "0") return Value(false);
            return std::nullopt;
        case ValueType::Int32:
            if (auto v = engine::ParseInt32(text)) return Value(*v);
            return std::nullopt;
        case ValueType::Int64:
            if (auto v = engine::ParseInt64(text)) return Value(*v);
            return std::nullopt;
        case ValueType::Float:
            if (auto v = engine::ParseFloat(text)) return Value(*v);
            return std::nullopt;
        case ValueType::Double:
            if (auto v = engine::ParseDouble(text)) return Value(*v);
            return std::nullopt;
        case ValueType::Text:
            // Text cannot fail, and even an empty one is a value. The copy lets the result outlive
            // the view passed in.
            return Value(std::string(text));
    }
    return std::nullopt;
}

}  // namespace state
