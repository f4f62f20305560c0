#pragma once

#include <variant>

#include "state/data_manager.h"

namespace state {

// A stored value that the game's own steps can never write (a damaged or edited store: a level
// past its cap, a price below its starting price, a multiple outside its bounds) reads as its
// default wherever it enters a price or a payout, as any damaged value does, so that it can
// never make a purchase pay the player. In-range values pass through unchanged. A NaN is out of
// every range.
template <class T>
constexpr T WithinOrDefault(T value, T lowest, T highest, T fallback) {
    return value >= lowest && value <= highest ? value : fallback;
}

// For a value with no upper bound of its own, such as a price that only grows.
template <class T>
constexpr T AtLeastOrDefault(T value, T lowest, T fallback) {
    return value >= lowest ? value : fallback;
}

// The same, read from the store: `T` is the property's type (a mismatch is a programmer error).
template <class T>
T StoredWithin(PropertyId id, T lowest, T highest) {
    return WithinOrDefault(std::get<T>(DataManager::Get(id)), lowest, highest,
                           std::get<T>(Info(id).defaultValue));
}
template <class T>
T StoredAtLeast(PropertyId id, T lowest) {
    return AtLeastOrDefault(std::get<T>(DataManager::Get(id)), lowest, std::get<T>(Info(id).defaultValue));
}
// A price that starts at its default and only grows: below its starting price it reads as it.
template <class T>
T StoredPrice(PropertyId id) {
    return StoredAtLeast(id, std::get<T>(Info(id).defaultValue));
}

}  // namespace state
