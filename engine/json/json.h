#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Objects keep their members in insertion order, so a written record reads like its declaration.
using Json = nlohmann::ordered_json;

inline constexpr int kJsonIndent = 4;

// One member per line, indented by kJsonIndent spaces. Integers are written exactly and doubles
// in the shortest form that reads back to the same value. Text that is not valid UTF-8 is written
// with replacement characters rather than failing.
std::string ToPrettyJson(const Json& value);
std::string ToCompactJson(const Json& value);

// Nothing for text that is not one complete JSON value; never throws.
std::optional<Json> ParseJson(std::string_view text);

// Strict number reads for records: an integer in range, however it is spelled (1000, 1000.0 and 1e3
// alike; a fraction, a number beyond the range or a text gives nothing), and any number as a double.
std::optional<std::int64_t> JsonToInt64(const Json& value);
std::optional<double> JsonToDouble(const Json& value);

}  // namespace engine
