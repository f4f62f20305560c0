#include "battle/stone_fee.h"

#include <algorithm>

#include "battle/combat_rules.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

namespace {
constexpr std::int32_t kMysticFee = 300;
}

std::int32_t StoneFee(std::int32_t base) {
    const float factor = 1.0f - 0.1f * static_cast<float>(DataManager::mysticStore());
    return std::max(ScaledPayout(factor, base), 0);
}

std::int64_t MysticRunFee() {
    const std::int64_t multiple = std::max<std::int64_t>(DataManager::mysticMultiple(), 0);
    return engine::SaturatingMul<std::int64_t>(StoneFee(kMysticFee), multiple);
}

}  // namespace battle
