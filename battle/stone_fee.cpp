/*
 * Works out mystic-stone fees from a base amount and two stored values, which are read and
 * range-checked again on each call.
 */
#include "battle/stone_fee.h"

#include <algorithm>

#include "battle/combat_rules.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace battle {


namespace {
constexpr std::int32_t kMysticFee = 300;
constexpr std::int32_t kMostStores = 5;
constexpr std::int32_t kMostMysticMultiple = 100;
}

std::int32_t StoneFee(std::int32_t base) {
    // More stores than can be built (a damaged level) count as none.
    const std::int32_t stores = state::StoredWithin(state::PropertyId::mysticStore, 0, kMostStores);
    // Two stores give a factor of 0.8, so a base of 300 costs 240; with a multiple of 10 the run
    // costs 2,400.
    const float factor = 1.0f - 0.1f * static_cast<float>(stores);
    return std::max(ScaledPayout(factor, base), 0);
}

std::int64_t MysticRunFee() {
    const std::int64_t multiple = state::StoredWithin(state::PropertyId::mysticMultiple, 1, kMostMysticMultiple);
    return engine::SaturatingMul<std::int64_t>(StoneFee(kMysticFee), multiple);
}

}  // namespace battle
