/*
 * Sells one-time skills and their upgrade levels for blue rubies and keeps the shop's texts in
 * step with what is stored. Constant Skill and Level records describe the goods; they point to
 * members of the screen, so three shared methods, Buy, Step and Update, serve them all. The public
 * methods only pass the right record on. Ownership, levels and the balance live in DataManager,
 * and a purchase writes there before it repaints. OnStart must run first, since it sets the
 * language that Update reads and paints the state restored from storage.
 */
#include "lobby/skill_store_manager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace lobby {

using state::DataManager;
using state::PropertyId;
using S = SkillStoreManager;

namespace {

// The property must hold a bool, and in Count below an int32: std::get by type throws when the
// stored type differs.
bool Flag(PropertyId id) {
    return std::get<bool>(DataManager::Get(id));
}
std::int32_t Count(PropertyId id) {
    return std::get<std::int32_t>(DataManager::Get(id));
}

// A text around a value: English prefix and suffix, then Korean prefix and suffix.
struct Words {
    // The pointers refer to string literals and are not owned, so a record can be copied freely.
    const char* englishBefore;
    const char* englishAfter;
    const char* koreanBefore;
    const char* koreanAfter;

    // With kEveryNow and "900" this gives "Current : Every 900 Times" in English and "현재 : 900발 마다
    // 발동" in Korean. The value being a std::string is what lets + join it to the plain literals.
    std::string Around(bool english, const std::string& value) const {
        return english ? englishBefore + value + englishAfter : koreanBefore + value + koreanAfter;
    }
};

constexpr Words kPercentNow{"Current : ", "%", "현재 : ", "%"};
constexpr Words kEveryNow{"Current : Every ", " Times", "현재 : ", "발 마다 발동"};
constexpr Words kSecondsNow{"Current : ", "s", "현재 : ", "초"};
// Differs from kSecondsNow only by a second blank in the English prefix.
constexpr Words kCooldownNow{"Current :  ", "s", "현재 : ", "초"};
constexpr Words kPlainNow{"Current : ", "", "현재 : ", ""};

// Levels are counts restored from anywhere, so their values are worked out in 64 bits.
std::string Linear(std::int64_t slope, std::int64_t base, std::int64_t k) {
    // At the largest stored level, 2147483647, a slope of 200 gives about 429 billion, far past
    // what 32 bits hold.
    return engine::IntegerText(slope * k + base);
}

}  // namespace

// A one-time skill: its flag, price in blue rubies, the gate it waits for, owned label and picture.
struct SkillStoreManager::Skill {
    // The flag doubles as the ownership test for the skill's levels, which name the same property
    // in their skill field.
    PropertyId flag;
    std::int64_t price;
    // Called without a null test in Buy, so a skill with no condition has to supply NoGate.
    bool (*gate)();
    // Pointers to members rather than to objects: the constant record is joined to a particular
    // screen only at the use, as in this->*skill.label.
    TextRef S::*label;
    ImageRef S::*picture;
};

// A level of a skill. Its value after k steps is value(k): the current value at the stored level
// n, the next one at n + 1. The price of the next step is priceSlope × n + priceBase. A step is
// refused from the cap on (0: no cap), where the cap look shows.
struct SkillStoreManager::Level {
    // The fields are set by name in the records below, and C++ requires those names to follow the
    // order of declaration here.
    PropertyId level;
    PropertyId skill;
    // The price rises in a straight line with the level. Slope 20 and base 100 ask 100 at level 0
    // and 160 at level 3.
    std::int64_t priceSlope, priceBase;
    // Takes the number of steps and returns finished text, so a level can use whole numbers or,
    // like the turret delay, fractions.
    std::string (*value)(std::int64_t k);
    Words next{};
    // When set, it replaces next, which can then stay empty. Update writes it in English only.
    const char* fixedNextEnglish = nullptr;  // the two boost levels announce a fixed text instead
    Words now;
    // Counts steps and is not the value reached: a cap of 45 allows the steps from level 0 to
    // level 45.
    std::int64_t cap = 0;
    bool capLookAbove = false;  // the look also shows above the cap (a level restored past it)
    // Update uses these three without testing the member pointers, so each level has to name them.
    TextRef S::*nextText;
    TextRef S::*currentText;
    TextRef S::*priceText;
    // Left null by the levels without a cap; Update tests both pointers before it uses them.
    ImageRef S::*picture = nullptr;
    TextRef S::*capLabel = nullptr;
};

namespace {

// Always true, which lets Buy call a gate for each skill without a special case.
bool NoGate() {
    return true;
}

const S::Skill kBombBullet{PropertyId::ownBombBullet, 500, NoGate, &S::ownBombBulletText,
                           &S::ownBombBulletImg};
// Waits for weapon lab level 1. The lambda captures nothing, which is what allows it to be stored
// as a plain function pointer.
const S::Skill kDroneBombBullet{PropertyId::ownDroneBombBullet, 2000,
                                [] { return DataManager::weaponLab() >= 1; }, &S::ownDroneBulletText,
                                &S::ownDroneBulletImg};
const S::Skill kTankBombBullet{PropertyId::ownTankBombBullet, 5000,
                               [] { return DataManager::weaponLab() >= 2; }, &S::ownTankBulletText,
                               &S::ownTankBombImg};
const S::Skill kBoost{PropertyId::ownBoost, 500, NoGate, &S::ownBoostText, &S::ownBoosterImg};
const S::Skill kTurret{PropertyId::ownTurret, 500, NoGate, &S::ownTurretText, &S::ownTurretImg};
// The condition here is owning the medic, not a weapon lab level.
const S::Skill kHealIntense{PropertyId::ownHealIntense, 500, [] { return DataManager::ownMedic(); },
                            &S::ownHealText, &S::ownHealImg};
const S::Skill kSatellite{PropertyId::ownSatellite, 5000, [] { return DataManager::weaponLab() >= 2; },
                          &S::ownSatellite, &S::ownSatelliteImg};
// OnStart walks this list to restore the owned look; a skill left out could still be bought but
// would not look owned after a restart.
const S::Skill* const kSkills[] = {&kBombBullet, &kDroneBombBullet, &kTankBombBullet, &kBoost,
                                   &kTurret,     &kHealIntense,     &kSatellite};

// At level 3 the text shows 2600% now and 2800% next, for 160 rubies. There is no cap, so only the
// range of the stored count ends it.
const S::Level kBombDmg{.level = PropertyId::bombBulletDmgNum,
                        .skill = PropertyId::ownBombBullet,
                        .priceSlope = 20,
                        .priceBase = 100,
                        .value = [](std::int64_t k) { return Linear(200, 2000, k); },
                        .next = {"Explosive Bomb damage increased to ", "%", "폭발탄의 피해량 ", "%로 증가"},
                        .now = kPercentNow,
                        .nextText = &S::nextBombDmg,
                        .currentText = &S::crtBombDmg,
                        .priceText = &S::bombDmgCost};
// The value falls as the level rises: from 1000 at level 0 to 1000 - 20 × 45 = 100 at the cap. The
// last step, from level 44, costs 490.
const S::Level kBombFreq{
    .level = PropertyId::bombBulletCountNum,
    .skill = PropertyId::ownBombBullet,
    .priceSlope = 10,
    .priceBase = 50,
    .value = [](std::int64_t k) { return Linear(-20, 1000, k); },
    .next = {"Reduced the frequency of explosives by ", "", "폭발탄의 빈도 ", "발로 감소"},
    .now = kEveryNow,
    .cap = 45,
    .nextText = &S::nextBombFreq,
    .currentText = &S::crtBombFreq,
    .priceText = &S::bombFreqCost,
    .picture = &S::freqImg,
    .capLabel = &S::maxBombFreq};
// Ends at 500 - 10 × 40 = 100, the same figure as the bomb frequency at its cap. The last step
// costs 20 × 39 + 100 = 880.
const S::Level kDroneFreq{
    .level = PropertyId::droneBombCountNum,
    .skill = PropertyId::ownDroneBombBullet,
    .priceSlope = 20,
    .priceBase = 100,
    .value = [](std::int64_t k) { return Linear(-10, 500, k); },
    .next = {"Reduced the frequency of explosives by ", "", "드론 폭발탄의 빈도 ", "발로 감소"},
    .now = kEveryNow,
    .cap = 40,
    .nextText = &S::nextDroneFreq,
    .currentText = &S::crtDroneFreq,
    .priceText = &S::droneFreqCost,
    .picture = &S::droneFreqImg,
    .capLabel = &S::maxDroneFreq};
// The cap keeps the value above zero: level 24 gives 150 - 5 × 24 = 30, while level 30 would give
// 0.
const S::Level kTankFreq{
    .level = PropertyId::tankBombCountNum,
    .skill = PropertyId::ownTankBombBullet,
    .priceSlope = 30,
    .priceBase = 150,
    .value = [](std::int64_t k) { return Linear(-5, 150, k); },
    .next = {"Reduced the frequency of explosives by ", "", "차량 폭발탄의 빈도 ", "발로 감소"},
    .now = kEveryNow,
    .cap = 24,
    .nextText = &S::nextTankFreq,
    .currentText = &S::crtTankFreq,
    .priceText = &S::tankFreqCost,
    .picture = &S::tankBombFreqImg,
    .capLabel = &S::maxTankFreq};
// Runs from 130% to 250% at level 12. The next-step text is fixed because a step adds the same 10.
const S::Level kBoostSpd{.level = PropertyId::boostLevelNum,
                         .skill = PropertyId::ownBoost,
                         .priceSlope = 20,
                         .priceBase = 100,
                         .value = [](std::int64_t k) { return Linear(10, 130, k); },
                         .fixedNextEnglish = "Booster Movement Speed \u200b\u200bIncrease 10 % ",
                         .now = kPercentNow,
                         .cap = 12,
                         .nextText = &S::nextBoostSpd,
                         .currentText = &S::crtBoostSpd,
                         .priceText = &S::boostSpdCost,
                         .picture = &S::boostSpdImg,
                         .capLabel = &S::maxBoostSpd};
// Takes one second off per step, from 30 seconds down to 10 at level 20.
const S::Level kBoostCool{.level = PropertyId::boostCooldownNum,
                          .skill = PropertyId::ownBoost,
                          .priceSlope = 10,
                          .priceBase = 50,
                          .value = [](std::int64_t k) { return Linear(-1, 30, k); },
                          .fixedNextEnglish = "Booster skill cooldown reduced by 1 second",
                          .now = kSecondsNow,
                          .cap = 20,
                          .nextText = &S::nextBoostCool,
                          .currentText = &S::crtBoostCool,
                          .priceText = &S::boostCoolCost,
                          .picture = &S::BoostCoolImg,
                          .capLabel = &S::maxBoostCool};
// Uncapped: level 5 shows 300% and asks 200 rubies for the next step.
const S::Level kTurretDmg{.level = PropertyId::turretDmgNum,
                          .skill = PropertyId::ownTurret,
                          .priceSlope = 20,
                          .priceBase = 100,
                          .value = [](std::int64_t k) { return Linear(20, 200, k); },
                          .next = {"Turret damage increased to ", "%", "터렛 공격력 ", "%로 증가"},
                          .now = kPercentNow,
                          .nextText = &S::nextTurretDmg,
                          .currentText = &S::crtTurretDmgText,
                          .priceText = &S::turretDmgCost};
// Halves the cooldown over the whole run: 60 seconds at level 0, 30 at the cap. The last step
// costs 10 × 29 + 50 = 340.
const S::Level kTurretCool{.level = PropertyId::turretCoolNum,
                           .skill = PropertyId::ownTurret,
                           .priceSlope = 10,
                           .priceBase = 50,
                           .value = [](std::int64_t k) { return Linear(-1, 60, k); },
                           .next = {"Turret Cooltime Reduce to", "", "터렛 재사용 대기시간 ", "초로 감소"},
                           .now = kCooldownNow,
                           .cap = 30,
                           .nextText = &S::nextTurretCool,
                           .currentText = &S::crtTurretCoolText,
                           .priceText = &S::turretCoolCost,
                           .picture = &S::turretCoolImg,
                           .capLabel = &S::maxTurretCool};
// Here a step adds a second, so the duration climbs from 10 to 25 at level 15.
const S::Level kTurretDuration{.level = PropertyId::turretDuration,
                               .skill = PropertyId::ownTurret,
                               .priceSlope = 15,
                               .priceBase = 75,
                               .value = [](std::int64_t k) { return Linear(1, 10, k); },
                               .next = {"Turret Duration Increase to ", "s", "터렛 지속시간 ", "초로 증가"},
                               .now = kSecondsNow,
                               .cap = 15,
                               .nextText = &S::nextTurretDuration,
                               .currentText = &S::crtTurretDurationText,
                               .priceText = &S::turretDurationCost,
                               .picture = &S::turretDurationImg,
                               .capLabel = &S::maxTurretDuration};
// A double, 1 + k × (−0.05): level 7 writes 0.65 from just below it.
const S::Level kTurretDelay{
    .level = PropertyId::turretDelay,
    .skill = PropertyId::ownTurret,
    .priceSlope = 15,
    .priceBase = 75,
    .value = [](std::int64_t k) { return engine::DoubleText(1.0 + static_cast<double>(k) * -0.05); },
    .next = {"Turret Attack Delay Reduce to ", "", "터렛 공격 딜레이 ", "로 감소"},
    .now = kPlainNow,
    .cap = 16,
    .nextText = &S::nextTurretDelay,
    .currentText = &S::crtTurretDelayText,
    .priceText = &S::turretDelayCost,
    .picture = &S::turretDelayImg,
    .capLabel = &S::maxTurretDelay};
// Reaches 5000 + 500 × 30 = 20000% at the cap. This is the level that also keeps the cap look when
// the stored count lies above its cap.
const S::Level kHealAmount{.level = PropertyId::healIntenseAmountNum,
                           .skill = PropertyId::ownHealIntense,
                           .priceSlope = 20,
                           .priceBase = 100,
                           .value = [](std::int64_t k) { return Linear(500, 5000, k); },
                           .next = {"Heal Amount increased to ", "%", "힐 증폭량 ", "%로 증가"},
                           .now = kPercentNow,
                           .cap = 30,
                           .capLookAbove = true,
                           .nextText = &S::nextHealAmount,
                           .currentText = &S::crtHealText,
                           .priceText = &S::healAmountCost,
                           .picture = &S::healAmountImg,
                           .capLabel = &S::maxHealAmount};
// Goes from 60 seconds to 40 at level 20, the last step costing 10 × 19 + 50 = 240.
const S::Level kHealCool{
    .level = PropertyId::healIntenseCoolNum,
    .skill = PropertyId::ownHealIntense,
    .priceSlope = 10,
    .priceBase = 50,
    .value = [](std::int64_t k) { return Linear(-1, 60, k); },
    .next = {"Heal Intense Cooltime Reduce to ", "s", "힐 증폭 재사용 대기시간 ", "초로 감소"},
    .now = kCooldownNow,
    .cap = 20,
    .nextText = &S::nextHealCool,
    .currentText = &S::crtHealCoolText,
    .priceText = &S::healCoolCost,
    .picture = &S::healtCoolImg,
    .capLabel = &S::maxHealCool};
// Goes from 5 seconds to 15 at level 10; the last step, from level 9, costs 210.
const S::Level kHealDuration{
    .level = PropertyId::healIntenseDurationNum,
    .skill = PropertyId::ownHealIntense,
    .priceSlope = 15,
    .priceBase = 75,
    .value = [](std::int64_t k) { return Linear(1, 5, k); },
    .next = {"Heal Intense Duration Increase to ", "s", "힐 증폭 지속시간 ", "초로 증가"},
    .now = kSecondsNow,
    .cap = 10,
    .nextText = &S::nextHealDuration,
    .currentText = &S::crtHealDurationText,
    .priceText = &S::healDurationCost,
    .picture = &S::healDurationImg,
    .capLabel = &S::maxHealDuration};
// Uncapped and steeper in price than the turret damage: level 2 shows 18000% and asks 30 × 2 + 150
// = 210.
const S::Level kSatelliteDmg{.level = PropertyId::satelliteDmg,
                             .skill = PropertyId::ownSatellite,
                             .priceSlope = 30,
                             .priceBase = 150,
                             .value = [](std::int64_t k) { return Linear(1500, 15000, k); },
                             .next = {"Satellite Damage increased to ", "%", "위성 폭격 데미지 ", "%로 증가"},
                             .now = kPercentNow,
                             .nextText = &S::nextSatelliteDmg,
                             .currentText = &S::crtSatelliteDmgText,
                             .priceText = &S::satelliteDmgCost};
// The longest run beside the bomb frequency: 45 steps bring 70 seconds down to 25, and the last
// one costs 30 × 44 + 150 = 1470.
const S::Level kSatelliteCool{
    .level = PropertyId::satelliteCool,
    .skill = PropertyId::ownSatellite,
    .priceSlope = 30,
    .priceBase = 150,
    .value = [](std::int64_t k) { return Linear(-1, 70, k); },
    .next = {"Satellite bomb reduce cooldown ", "s", "위성폭격 재사용 대기시간 감소 ", "초로 감소"},
    .now = kCooldownNow,
    .cap = 45,
    .nextText = &S::nextSatelliteCool,
    .currentText = &S::crtSatelliteCoolText,
    .priceText = &S::satelliteCoolCost,
    .picture = &S::satelliteCoolImg,
    .capLabel = &S::maxSatelliteCool};
// OnStart paints the levels in this list. One left out would show the scene's own texts until its
// first step or a call of its update method.
const S::Level* const kLevels[] = {&kBombDmg,        &kBombFreq,     &kDroneFreq,    &kTankFreq,
                                   &kBoostSpd,       &kBoostCool,    &kTurretDmg,    &kTurretCool,
                                   &kTurretDuration, &kTurretDelay,  &kHealAmount,   &kHealCool,
                                   &kHealDuration,   &kSatelliteDmg, &kSatelliteCool};

// The level a price is taken from: a negative stored level (which no step writes) reads as 0.
std::int32_t PricedLevel(const S::Level& level) {
    // A stored -3 is priced as level 0, and the step bought from there stores 1, not -2.
    return state::StoredAtLeast(level.level, 0);
}

std::int64_t PriceAt(const S::Level& level, std::int64_t n) {
    // Worked out in 64 bits, so even the highest level gives a true price to compare with the
    // balance instead of a wrapped one.
    return level.priceSlope * n + level.priceBase;
}

void RefreshBlueRuby() {
    // Does nothing while no lobby screen is loaded; the purchase is already stored by then and
    // does not depend on it.
    RefreshLobby([](MainUIManager& ui) { ui.UpdateBlueRubyText(DataManager::blueRuby()); });
}

}  // namespace

// The keys repeat the method names letter for letter, "Frequncy" included, so correcting one side
// alone would break calls by name. Buy, Step and Update need a record as argument and are not
// entered.
const engine::MethodTable& SkillStoreManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("BuyBombBullet", &S::BuyBombBullet)
                                             .Add("BuyDroneBombBullet", &S::BuyDroneBombBullet)
                                             .Add("BuyTankBombBullet", &S::BuyTankBombBullet)
                                             .Add("BuyBoost", &S::BuyBoost)
                                             .Add("BuyTurret", &S::BuyTurret)
                                             .Add("BuyHealIntense", &S::BuyHealIntense)
                                             .Add("BuySatellite", &S::BuySatellite)
                                             .Add("UpgradeBombBulletDmg", &S::UpgradeBombBulletDmg)
                                             .Add("UpgradeBombBulletFrequncy", &S::UpgradeBombBulletFrequncy)
                                             .Add("UpgradeDroneBombFrequncy", &S::UpgradeDroneBombFrequncy)
                                             .Add("UpgradeTankBombFrequncy", &S::UpgradeTankBombFrequncy)
                                             .Add("UpgradeBoostMovement", &S::UpgradeBoostMovement)
                                             .Add("UpgradeBoostCooldown", &S::UpgradeBoostCooldown)
                                             .Add("UpgradeTurretDmg", &S::UpgradeTurretDmg)
                                             .Add("UpgradeTurretCool", &S::UpgradeTurretCool)
                                             .Add("UpgradeTurretDuration", &S::UpgradeTurretDuration)
                                             .Add("UpgradeTurretDelay", &S::UpgradeTurretDelay)
                                             .Add("UpgradeHealAmount", &S::UpgradeHealAmount)
                                             .Add("UpgradeHealCool", &S::UpgradeHealCool)
                                             .Add("UpgradeHealDuration", &S::UpgradeHealDuration)
                                             .Add("UpgradeSatelliteDmg", &S::UpgradeSatelliteDmg)
                                             .Add("UpgradeSatelliteCool", &S::UpgradeSatelliteCool)
                                             .Add("UpdateBombDmgText", &S::UpdateBombDmgText)
                                             .Add("UpdateBombFreqText", &S::UpdateBombFreqText)
                                             .Add("UpdateDroneFreqText", &S::UpdateDroneFreqText)
                                             .Add("UpdateTankFreqText", &S::UpdateTankFreqText)
                                             .Add("UpdateBoostSpdText", &S::UpdateBoostSpdText)
                                             .Add("UpdateBoostCoolText", &S::UpdateBoostCoolText)
                                             .Add("UpdateTurretDmgText", &S::UpdateTurretDmgText)
                                             .Add("UpdateTurretCoolText", &S::UpdateTurretCoolText)
                                             .Add("UpdateTurretDurationText", &S::UpdateTurretDurationText)
                                             .Add("UpdateTurretDelayText", &S::UpdateTurretDelayText)
                                             .Add("UpdateHealAmount", &S::UpdateHealAmount)
                                             .Add("UpdateHealCool", &S::UpdateHealCool)
                                             .Add("UpdateHealDuration", &S::UpdateHealDuration)
                                             .Add("UpdateSatelliteDmgText", &S::UpdateSatelliteDmgText)
                                             .Add("UpdateSatelliteCoolText", &S::UpdateSatelliteCoolText);
    return t;
}

void SkillStoreManager::OnStart() {
    // Read once and kept, and set before the loop below because Update uses it. A language change
    // shows up only when OnStart runs again.
    english = DataManager::isEnglish();
    // In Korean nothing is written and the labels keep the scene's own text.
    if (english) {
        // Only the wording is set here. Whether a label is visible is decided by EnableText, for
        // owned skills below and for capped levels in Update.
        for (TextRef S::*label : {&S::ownBombBulletText, &S::ownDroneBulletText, &S::ownTankBulletText,
                                  &S::ownBoostText, &S::ownTurretText, &S::ownHealText, &S::ownSatellite})
            WriteText(this->*label, "Owned");
        for (TextRef S::*label :
             {&S::maxBombFreq, &S::maxBoostSpd, &S::maxBoostCool, &S::maxDroneFreq, &S::maxTankFreq,
              &S::maxTurretCool, &S::maxTurretDelay, &S::maxTurretDuration, &S::maxHealCool,
              &S::maxHealAmount, &S::maxHealDuration, &S::maxSatelliteDmg, &S::maxSatelliteCool})
            WriteText(this->*label, "Max");
    }
    // Levels are painted whether or not their skill is owned, so values and prices can be read
    // before the purchase.
    for (const Level* level : kLevels) Update(*level);
    for (const Skill* skill : kSkills) {
        // Nothing in these methods takes the owned look away again, so a skill that is not owned
        // is left exactly as the scene shows it.
        if (!Flag(skill->flag)) continue;
        EnableText(this->*skill->label);
        GreyLook(this->*skill->picture);
    }
}

void SkillStoreManager::Buy(const Skill& skill) {
    // The refusals come before the first change and are silent. For a price of 500, a balance of
    // 499 is refused and one of 500 is spent down to 0.
    if (Flag(skill.flag) || !skill.gate() || DataManager::blueRuby() < skill.price) return;
    EnableText(this->*skill.label);
    GreyLook(this->*skill.picture);
    // The test above guarantees at least the price, so the result lies between 0 and the old
    // balance.
    DataManager::blueRuby(DataManager::blueRuby() - skill.price);
    DataManager::Set(skill.flag, true);
    RefreshBlueRuby();
}

void SkillStoreManager::Step(const Level& level) {
    // Uses the stored count as it is, and >= also refuses a level restored past its cap. A cap of
    // 0 skips the test.
    if (level.cap > 0 && Count(level.level) >= level.cap) return;
    const std::int32_t n = PricedLevel(level);
    // Taken from the level before the step, so going from level 0 to 1 costs exactly priceBase.
    const std::int64_t price = PriceAt(level, n);
    // An upgrade needs its skill to be owned first; the skill's gate is not asked again.
    if (!Flag(level.skill) || DataManager::blueRuby() < price) return;
    // The uncapped levels stop where the stored count ends.
    if (n == std::numeric_limits<std::int32_t>::max()) return;
    DataManager::blueRuby(DataManager::blueRuby() - price);
    // Stored before Update runs, because Update reads the count back from DataManager and would
    // otherwise paint the old level.
    DataManager::Set(level.level, n + 1);
    Update(level);
    RefreshBlueRuby();
}

void SkillStoreManager::Update(const Level& level) {
    // Widened to 64 bits so that n + 1 below cannot overflow at the largest stored count. A
    // negative count is shown as stored, unlike in the price.
    const std::int64_t n = Count(level.level);
    if (level.fixedNextEnglish) {
        // In Korean the fixed sentence is not written, so the text placed in the scene stays.
        if (english) WriteText(this->*level.nextText, level.fixedNextEnglish);
    } else {
        WriteText(this->*level.nextText, level.next.Around(english, level.value(n + 1)));
    }
    WriteText(this->*level.currentText, level.now.Around(english, level.value(n)));
    // With a cap of 30 and capLookAbove set, a stored 31 still gets the cap look; without that
    // flag only an exact match does.
    const bool capped = level.cap > 0 && (level.capLookAbove ? n >= level.cap : n == level.cap);
    // Reading through a null member pointer is undefined behaviour, so both are tested before the
    // grey picture and the label are applied.
    if (capped && level.picture && level.capLabel) {
        GreyLook(this->*level.picture);
        EnableText(this->*level.capLabel);
    }
    // Uses the same floored level as Step, so the label shows what the next press would charge.
    WriteText(this->*level.priceText, engine::IntegerText(PriceAt(level, PricedLevel(level))));
}

// The wrappers take no arguments, which lets buttons and the method table call them. S is the
// alias for SkillStoreManager, so these are its ordinary members.
void S::BuyBombBullet() {
    Buy(kBombBullet);
}
void S::BuyDroneBombBullet() {
    Buy(kDroneBombBullet);
}
void S::BuyTankBombBullet() {
    Buy(kTankBombBullet);
}
void S::BuyBoost() {
    Buy(kBoost);
}
void S::BuyTurret() {
    Buy(kTurret);
}
// Refused until the medic is owned, through the gate in the record.
void S::BuyHealIntense() {
    Buy(kHealIntense);
}
void S::BuySatellite() {
    Buy(kSatellite);
}

// One press takes one step. A refused press leaves the balance, the level and the texts untouched.
void S::UpgradeBombBulletDmg() {
    Step(kBombDmg);
}
void S::UpgradeBombBulletFrequncy() {
    Step(kBombFreq);
}
void S::UpgradeDroneBombFrequncy() {
    Step(kDroneFreq);
}
void S::UpgradeTankBombFrequncy() {
    Step(kTankFreq);
}
void S::UpgradeBoostMovement() {
    Step(kBoostSpd);
}
void S::UpgradeBoostCooldown() {
    Step(kBoostCool);
}
// With no cap in its record, this step is limited by ownership, the balance and the end of the
// stored count.
void S::UpgradeTurretDmg() {
    Step(kTurretDmg);
}
void S::UpgradeTurretCool() {
    Step(kTurretCool);
}
void S::UpgradeTurretDuration() {
    Step(kTurretDuration);
}
void S::UpgradeTurretDelay() {
    Step(kTurretDelay);
}
void S::UpgradeHealAmount() {
    Step(kHealAmount);
}
void S::UpgradeHealCool() {
    Step(kHealCool);
}
void S::UpgradeHealDuration() {
    Step(kHealDuration);
}
void S::UpgradeSatelliteDmg() {
    Step(kSatelliteDmg);
}
void S::UpgradeSatelliteCool() {
    Step(kSatelliteCool);
}

// The update methods repaint from the stored level without buying, which suits a level that was
// changed elsewhere. They rely on the language set in OnStart.
void S::UpdateBombDmgText() {
    Update(kBombDmg);
}
void S::UpdateBombFreqText() {
    Update(kBombFreq);
}
void S::UpdateDroneFreqText() {
    Update(kDroneFreq);
}
void S::UpdateTankFreqText() {
    Update(kTankFreq);
}
// In English both texts and the price are rewritten; in Korean the next-step text is left alone.
void S::UpdateBoostSpdText() {
    Update(kBoostSpd);
}
void S::UpdateBoostCoolText() {
    Update(kBoostCool);
}
void S::UpdateTurretDmgText() {
    Update(kTurretDmg);
}
void S::UpdateTurretCoolText() {
    Update(kTurretCool);
}
void S::UpdateTurretDurationText() {
    Update(kTurretDuration);
}
void S::UpdateTurretDelayText() {
    Update(kTurretDelay);
}
// Can turn on the cap look but not turn it off: a count lowered from 30 to 29 changes the texts
// while the grey picture stays.
void S::UpdateHealAmount() {
    Update(kHealAmount);
}
void S::UpdateHealCool() {
    Update(kHealCool);
}
void S::UpdateHealDuration() {
    Update(kHealDuration);
}
void S::UpdateSatelliteDmgText() {
    Update(kSatelliteDmg);
}
// At a stored 45 this also greys the picture and shows the cap label, as a purchase reaching that
// level does.
void S::UpdateSatelliteCoolText() {
    Update(kSatelliteCool);
}

}  // namespace lobby
