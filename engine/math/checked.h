#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

// Conversions and arithmetic that saturate at the limits of the target type instead of wrapping or
// invoking undefined behaviour. Float inputs truncate toward zero; NaN converts to 0.

namespace checked_detail {
template <class T>
concept SignedWord = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>;

template <SignedWord T>
constexpr T FromDouble(double v) {
    // 2^31 and 2^63 are exact doubles; anything at or past them is out of range.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (v != v) return 0;  // NaN
    if (v >= kLimit) return std::numeric_limits<T>::max();
    if (v < -kLimit) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

template <SignedWord To, std::integral From>
constexpr To FromInteger(From v) {
    if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    return static_cast<To>(v);
}
}  // namespace checked_detail

// A float argument widens to double exactly, so one overload serves both.
constexpr std::int32_t ToInt32Saturating(double v) {
    return checked_detail::FromDouble<std::int32_t>(v);
}
constexpr std::int64_t ToInt64Saturating(double v) {
    return checked_detail::FromDouble<std::int64_t>(v);
}

template <std::integral T>
constexpr std::int32_t ToInt32Saturating(T v) {
    return checked_detail::FromInteger<std::int32_t>(v);
}
template <std::integral T>
constexpr std::int64_t ToInt64Saturating(T v) {
    return checked_detail::FromInteger<std::int64_t>(v);
}

// The second operand takes the first one's type, so SaturatingAdd(int64Value, 1) needs no cast.
template <checked_detail::SignedWord T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <checked_detail::SignedWord T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T r;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <checked_detail::SignedWord T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace engine
