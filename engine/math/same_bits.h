#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Whether two values made of plain numbers (no padding) hold the same bits: what a change check needs, where == would
// take -0 for 0 (a sign that can come out in later arithmetic) and never a NaN for itself.
template <class T>
requires std::is_trivially_copyable_v<T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
