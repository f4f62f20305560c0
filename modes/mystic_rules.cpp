#include "modes/mystic_rules.h"

#include <cmath>

#include "battle/combat_rules.h"
#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "state/stored_range.h"

namespace modes {

namespace {

using engine::SaturatingMul;

constexpr float kStatBase = 1.15f;
constexpr float kRewardBase = 1.1f;

std::int32_t Product(std::int32_t a, std::int32_t b, std::int32_t c) {
    return SaturatingMul(SaturatingMul(a, b), c);
}

}  // namespace

std::int32_t ChosenMysticLevel() {
    return state::StoredAtLeast(state::PropertyId::crtUnknownLevel, 1);
}

std::int32_t ChosenMysticMultiple() {
    return state::StoredWithin(state::PropertyId::mysticMultiple, 1, 100);
}

float MysticStatGrowth(std::int32_t level) {
    return static_cast<float>(std::pow(static_cast<double>(kStatBase), level));
}

double MysticAttackGrowth(std::int32_t level) {
    return std::pow(static_cast<double>(kStatBase), level);
}

float MysticRewardGrowth(std::int32_t level) {
    return static_cast<float>(std::pow(static_cast<double>(kRewardBase), level));
}

double MysticShownRewardGrowth(std::int32_t level) {
    return std::pow(static_cast<double>(kRewardBase), level);
}

MysticPanelFigures PanelFigures(std::int32_t level, std::int32_t multiple) {
    MysticPanelFigures f;
    // The hit-point line is worked in single precision and so parts from the others at high levels.
    f.hpPercent = engine::RoundHalfEven(static_cast<double>(MysticStatGrowth(level) * 100.0f));
    f.atkPercent = engine::RoundHalfEven(MysticAttackGrowth(level) * 100);
    f.rewardPercent = engine::RoundHalfEven(MysticShownRewardGrowth(level) * 100 * multiple);
    f.monsterCosmic = Product(level, multiple, 150);
    f.bossCosmic = Product(level, multiple, 1000);
    f.bossRubies = Product(level, 15, multiple);
    return f;
}

MysticUnitValues ScaleMysticUnit(const MysticUnitValues& base, MysticUnitKind kind, std::int32_t level,
                                 std::int32_t multiple) {
    const bool boss = kind == MysticUnitKind::Boss;
    MysticUnitValues v = base;
    v.cosmicReward = SaturatingMul(level, boss ? 1000 : 150);

    const float statGrowth = MysticStatGrowth(level);
    v.reward = engine::RoundHalfEven(v.reward * static_cast<double>(MysticRewardGrowth(level)));
    v.HP = engine::RoundHalfEven(v.HP * static_cast<double>(statGrowth));
    v.def = engine::ToInt64Saturating(engine::RoundHalfEven(statGrowth * static_cast<float>(v.def)));
    v.atk = engine::ToInt64Saturating(engine::RoundHalfEven(MysticAttackGrowth(level) * static_cast<double>(v.atk)));

    v.reward = v.reward * 150 / 100;
    if (!boss) v.reward = v.reward * 2;  // the ad-free status doubles common monsters' crystals
    v.cosmicReward = SaturatingMul(v.cosmicReward, 2);

    v.cosmicReward = SaturatingMul(v.cosmicReward, multiple);
    v.reward = v.reward * multiple;
    if (boss) {
        v.rubyReward = Product(10, level, multiple);
        v.rubyReward = battle::ScaledPayout(1.5f, v.rubyReward);
    } else {
        v.rubyPercent = SaturatingMul(50, level);
    }
    return v;
}

}  // namespace modes
