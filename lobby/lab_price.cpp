/*
 * Scales a stored upgrade price down by the cosmic store level; level 3 gives a factor of about
 * 0.7, so 250 becomes 175.
 */
#include "lobby/lab_price.h"

#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace lobby {

std::int32_t LabPrice(std::int32_t storedPrice) {
    const std::int32_t level = state::StoredWithin(state::PropertyId::cosmicStore, 0, 5);
    // Returning here spares a large undiscounted price the float conversion, which is exact only
    // up to 16,777,216.
    if (level <= 0) return storedPrice;
    const float factor = 1.0f + static_cast<float>(level) * -0.1f;
    const float price = factor * static_cast<float>(storedPrice);
    return engine::ToInt32Saturating(engine::RoundHalfEven(static_cast<double>(price)));
}

}  // namespace lobby
