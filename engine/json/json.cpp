/*
 * Wraps nlohmann::json so that unreadable text and unsuitable numbers come back as an empty
 * optional instead of an exception.
 */
#include "engine/json/json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
std::string Dump(const Json& value, int indent) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}
}  // namespace

std::string ToPrettyJson(const Json& value) {
    return Dump(value, kJsonIndent);
}
std::string ToCompactJson(const Json& value) {
    // A negative indent puts everything on one line.
    return Dump(value, -1);
}

std::optional<Json> ParseJson(std::string_view text) {
    try {
        Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> JsonToInt64(const Json& value) {
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 maximum would come out wrong there.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // A writer may spell a whole number as 1000.0 or 1e3: still the same number.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        constexpr double kLimit = 9223372036854775808.0;  // 2^63, exactly representable
        // The upper bound is strict because 2^63 itself does not fit, while -2^63 does. 1000.5
        // fails the trunc test.
        if (number >= -kLimit && number < kLimit && std::trunc(number) == number)
            return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<double> JsonToDouble(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
    const double v = value.get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace engine
