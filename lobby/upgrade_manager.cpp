/*
 * Sells steps of six stats held in DataManager and takes the price from the crystal balance. At
 * start it estimates from the stats how many steps were bought, replaces stored counts that
 * disagree, paints the texts and cap markers, and then binds the buttons. A press goes through
 * RunPress to an Upgrade method, which checks balance and limit before paying, then writes the
 * stat and the next price. Hit points, defence and attack recompute their price from a count,
 * while the other three multiply the price just paid.
 */
#include "lobby/upgrade_manager.h"

#include <cmath>
#include <limits>

#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace lobby {

using state::DataManager;
using state::PropertyId;

namespace {

// Tested before a step, so one step may pass it: from just under 8e18 a growth of 1.03 lands near
// 8.24e18.
constexpr double kHpCap = 8e18;
constexpr std::int32_t kHpAddend = 50;
constexpr std::int32_t kDefAddend = 5;
constexpr std::int32_t kAtkAddend = 19;
// Negative because the stat is an interval, and a shorter one means faster attacks.
constexpr float kAtkSpeedStep = -0.01f;
constexpr float kRangeStep = 0.1f;
constexpr float kWalkStep = 0.1f;
// The caps sit between the values a stat steps through, so small float drift does not decide the
// outcome. At 0.21 one more attack speed step is sold, and the resulting 0.20 counts as reached
// under both this cap and the one used at start.
constexpr float kAtkSpeedCapAfterStep = 0.209f;
constexpr float kAtkSpeedCapAtStart = 0.201f;
constexpr float kRangeCap = 11.99f;
constexpr float kWalkCap = 7.99f;

// R(value ×s growth): the product in single precision, rounded half to even.
double RoundedProduct(std::int64_t value, float growth) {
    // Single precision can change the result: 150 × 1.01f becomes exactly 151.5 as a float and
    // rounds to the even 152, while in double it stays just below 151.5 and would give 151. Above
    // 2^24 the cast to float also rounds the value itself.
    return engine::RoundHalfEven(static_cast<double>(static_cast<float>(value) * growth));
}

// R(100 × factor^count), the power in double from the widened factor.
double CountPrice(float factor, std::int32_t count) {
    // Computed afresh from the count, so rounding never builds up: with 1.05, count 0 gives 100,
    // count 1 gives 105 and count 2 gives 110.25, stored as 110.
    return engine::RoundHalfEven(100.0 * std::pow(static_cast<double>(factor), count));
}

// R(price ×s factor), kept within the 64-bit range the price is stored in.
std::int64_t ChainedPrice(std::int64_t price, float factor) {
    // Here rounding does carry on, since each price grows from the rounded one before it: 121 ×
    // 1.1 gives 133, and 133 × 1.1 gives 146.
    return engine::ToInt64Saturating(
        engine::RoundHalfEven(static_cast<double>(static_cast<float>(price) * factor)));
}

// A balance equal to the price is enough. A NaN price compares false and is refused.
bool Covers(double price) {
    return DataManager::crystal() >= price;
}

// Takes the price without checking the balance, so callers must have passed Covers first.
void Pay(double price) {
    DataManager::crystal(DataManager::crystal() - price);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateCrystalText(DataManager::crystal()); });
}

// Counts the steps that shrinking the current step size by the growth rate takes to reach the
// first step. A size that is not finite (a damaged stored stat) counts nothing.
std::int32_t EstimateSteps(double size, double firstStep, double shrink) {
    // The finite check has to come first, because infinity times the shrink rate stays infinite
    // and the loop would not end. With a first step of 53 and a shrink of 0.9708737, a size of 106
    // takes 24 rounds.
    std::int32_t n = 0;
    if (!std::isfinite(size)) return 0;
    while (size > firstStep) {
        size *= shrink;
        ++n;
    }
    return n;
}

// The word order differs by language: 53 gives "Increase 53 HP" or "체력 53 증가".
std::string StepText(bool english, const std::string& amount, const char* stat, const char* korean) {
    if (english) return "Increase " + amount + " " + stat;
    return std::string(korean) + " " + amount + " 증가";
}

}  // namespace

std::optional<std::int32_t> NextLinearStat(std::int64_t value, float growth, std::int32_t addend) {
    const double next = RoundedProduct(value, growth) + addend;
    // Must run before the cast below, which is undefined for a double outside the target range.
    // Written as a negation so that NaN is refused too.
    if (!(next >= std::numeric_limits<std::int32_t>::min() &&
          next <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(next);
}

// With value 100, growth 1.01 and addend 5 this is 101 + 5 − 100 = 6. It saturates instead of
// refusing, so a text can be written even where NextLinearStat returns nothing.
std::int64_t LinearStepSize(std::int64_t value, float growth, std::int32_t addend) {
    const std::int64_t rounded = engine::ToInt64Saturating(RoundedProduct(value, growth));
    return engine::SaturatingSub(engine::SaturatingAdd(rounded, addend), value);
}

// At 100 hit points and 1.03 this is 103 + 50 − 100 = 53, the first step size EstimateCounts
// measures against.
double HpStepSize(double hp, float growth) {
    return engine::RoundHalfEven(hp * static_cast<double>(growth)) + kHpAddend - hp;
}

// Built once on the first call and shared by all instances, on top of the Behaviour table. The
// strings are separate from the C++ names, so renaming a method leaves its registered name as it
// was.
const engine::MethodTable& UpgradeManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("upHp", &UpgradeManager::upHp)
                                             .Add("upDef", &UpgradeManager::upDef)
                                             .Add("upAtk", &UpgradeManager::upAtk)
                                             .Add("upAs", &UpgradeManager::upAs)
                                             .Add("upRange", &UpgradeManager::upRange)
                                             .Add("upSpd", &UpgradeManager::upSpd)
                                             .Add("UpgradeHP", &UpgradeManager::UpgradeHP)
                                             .Add("UpgradeDEF", &UpgradeManager::UpgradeDEF)
                                             .Add("UpgradeATK", &UpgradeManager::UpgradeATK)
                                             .Add("UpgradeAS", &UpgradeManager::UpgradeAS)
                                             .Add("UpgradeRange", &UpgradeManager::UpgradeRange)
                                             .Add("UpgradeSPD", &UpgradeManager::UpgradeSPD);
    return t;
}

// The counts must be estimated before RepairCounts compares them.
void UpgradeManager::OnStart() {
    EstimateCounts();
    RepairCounts();
    WriteHpStepText();
    WriteDefStepText();
    WriteAtkStepText();
    // A stat already at its cap gets its marker here, since the Upgrade methods show one only
    // after a sale.
    if (DataManager::atkSpeed() - kAtkSpeedCapAtStart <= kSmallestFloat) {
        ShowObject(maxASText);
        DimLook(imageAS);
    }
    if (kRangeCap - DataManager::atkRange() <= kSmallestFloat) {
        ShowObject(maxRangeText);
        DimLook(imageRange);
    }
    if (kWalkCap - DataManager::walkSpd() <= kSmallestFloat) {
        ShowObject(maxSpdText);
        DimLook(imageSpd);
    }

    // A button handle that resolves to nothing is skipped, leaving the other buttons working.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UpgradeManager::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(hpBtn, &UpgradeManager::upHp);
    bind(defBtn, &UpgradeManager::upDef);
    bind(atkBtn, &UpgradeManager::upAtk);
    bind(asBtn, &UpgradeManager::upAs);
    bind(rangeBtn, &UpgradeManager::upRange);
    bind(speedBtn, &UpgradeManager::upSpd);
    if (engine::Toggle* t = tenToggle.Get())
        t->onValueChanged.AddListener(*this, [this](bool on) { tenTime = on; });
}

// The result is approximate because stats are rounded at each step. One step from 100 hit points
// leads to 153, whose next step is 158 + 50 − 153 = 55; that shrinks to 53.4 and then 51.8, so the
// estimate is 2 instead of 1.
void UpgradeManager::EstimateCounts() {
    hpN = 0;
    defN = 0;
    atkN = 0;
    // Each step grows by its growth rate, so the current step size tells how many came before.
    hpN = EstimateSteps(HpStepSize(DataManager::hp(), hpPow), 53, 0.9708737);
    const std::int64_t def = DataManager::def();
    defN = EstimateSteps(RoundedProduct(def, defPow) + kDefAddend - static_cast<double>(def), 5, 0.990099);
    const std::int64_t atk = DataManager::atk();
    atkN = EstimateSteps(RoundedProduct(atk, atkPow) + kAtkAddend - static_cast<double>(atk), 19, 0.990099);
}

void UpgradeManager::RepairCounts() {
    // A stored count far from the estimate is replaced, with the price that belongs to it.
    auto farFrom = [](std::int32_t estimate, std::int32_t stored) {
        // Widened first so the difference of two 32-bit counts cannot overflow. A gap of 4 is left
        // alone as estimation error; a gap of 5 either way is not.
        const std::int64_t gap = static_cast<std::int64_t>(estimate) - stored;
        return gap >= 5 || gap <= -5;
    };
    // Count and price change together, because a later sale derives the price from the count. An
    // estimate of 12 brings a price of 100 × 1.05^12, rounded to 180.
    if (farFrom(hpN, DataManager::hpUpgradeNum())) {
        DataManager::hpUpgradeNum(hpN);
        DataManager::hpCost(CountPrice(hpCostPow, hpN));
    }
    if (farFrom(defN, DataManager::defUpgradeNum())) {
        DataManager::defUpgradeNum(defN);
        DataManager::defCost(CountPrice(defCostPow, defN));
    }
    if (farFrom(atkN, DataManager::atkUpgradeNum())) {
        DataManager::atkUpgradeNum(atkN);
        DataManager::atkCost(CountPrice(atkCostPow, atkN));
    }
}

// Uses the same function as UpgradeHP, so the text names what the next purchase adds. It reads the
// stored stat and must run after that is written.
void UpgradeManager::WriteHpStepText() {
    WriteText(upgradeHpText,
              StepText(DataManager::isEnglish(), engine::DoubleText(HpStepSize(DataManager::hp(), hpPow)),
                       "HP", "체력"));
}

void UpgradeManager::WriteDefStepText() {
    const std::int64_t size = LinearStepSize(DataManager::def(), defPow, kDefAddend);
    WriteText(upgradeDefText, StepText(DataManager::isEnglish(), engine::IntegerText(size), "DEF", "방어력"));
}

void UpgradeManager::WriteAtkStepText() {
    const std::int64_t size = LinearStepSize(DataManager::atk(), atkPow, kAtkAddend);
    WriteText(upgradeAtkText, StepText(DataManager::isEnglish(), engine::IntegerText(size), "ATK", "공격력"));
}

// A ten-times press is not all or nothing: UpgradeHP checks and charges on each run, so a balance
// that covers three steps buys three.
void UpgradeManager::upHp() {
    RunPress(tenTime, [this] { UpgradeHP(); });
}
void UpgradeManager::upDef() {
    RunPress(tenTime, [this] { UpgradeDEF(); });
}
void UpgradeManager::upAtk() {
    RunPress(tenTime, [this] { UpgradeATK(); });
}
void UpgradeManager::upAs() {
    RunPress(tenTime, [this] { UpgradeAS(); });
}
void UpgradeManager::upRange() {
    RunPress(tenTime, [this] { UpgradeRange(); });
}
void UpgradeManager::upSpd() {
    RunPress(tenTime, [this] { UpgradeSPD(); });
}

void UpgradeManager::UpgradeHP() {
    const double price = state::StoredPrice<double>(PropertyId::hpCost);
    const double hp = DataManager::hp();
    // The negated comparison refuses a NaN stat as well as one at the cap.
    if (!Covers(price) || !(hp < kHpCap)) return;
    Pay(price);
    DataManager::hp(HpStepSize(hp, hpPow) + hp);
    WriteHpStepText();
    RefreshLobby([](MainUIManager& ui) { ui.UpdateHpText(DataManager::hp()); });
    // The count must rise before the price is computed from it: from count 0, the step paid at 100
    // leaves count 1 and a price of 105.
    DataManager::hpUpgradeNum(engine::SaturatingAdd(DataManager::hpUpgradeNum(), 1));
    DataManager::hpCost(CountPrice(hpCostPow, DataManager::hpUpgradeNum()));
}

void UpgradeManager::UpgradeDEF() {
    const double price = state::StoredPrice<double>(PropertyId::defCost);
    if (!Covers(price)) return;
    // A step past the 32-bit range it is computed in is refused before anything is paid.
    const std::optional<std::int32_t> next = NextLinearStat(DataManager::def(), defPow, kDefAddend);
    if (!next) return;
    Pay(price);
    DataManager::def(*next);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateDefText(DataManager::def()); });
    WriteDefStepText();
    DataManager::defUpgradeNum(engine::SaturatingAdd(DataManager::defUpgradeNum(), 1));
    DataManager::defCost(CountPrice(defCostPow, DataManager::defUpgradeNum()));
}

// Follows the defence step with its own addend: 100 attack becomes 101 + 19 = 120. The new stat is
// worked out before Pay, so a refusal costs nothing.
void UpgradeManager::UpgradeATK() {
    const double price = state::StoredPrice<double>(PropertyId::atkCost);
    if (!Covers(price)) return;
    const std::optional<std::int32_t> next = NextLinearStat(DataManager::atk(), atkPow, kAtkAddend);
    if (!next) return;
    Pay(price);
    DataManager::atk(*next);
    WriteAtkStepText();
    RefreshLobby([](MainUIManager& ui) { ui.UpdateAtkText(DataManager::atk()); });
    DataManager::atkUpgradeNum(engine::SaturatingAdd(DataManager::atkUpgradeNum(), 1));
    DataManager::atkCost(CountPrice(atkCostPow, DataManager::atkUpgradeNum()));
}

void UpgradeManager::UpgradeAS() {
    const std::int64_t price = state::StoredPrice<std::int64_t>(PropertyId::atkSpeedCost);
    if (!Covers(static_cast<double>(price)) ||
        !(DataManager::atkSpeed() - kAtkSpeedCapAfterStep >= kSmallestFloat))
        return;
    Pay(static_cast<double>(price));
    DataManager::atkSpeed(DataManager::atkSpeed() + kAtkSpeedStep);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateAtkSpeedText(DataManager::atkSpeed()); });
    // Builds on the price read at the top, the one just paid.
    DataManager::atkSpeedCost(ChainedPrice(price, atkSpdCostPow));
    // Reads the stat again after the write, so the marker appears with the very step that reaches
    // the cap.
    if (DataManager::atkSpeed() - kAtkSpeedCapAfterStep <= kSmallestFloat) {
        ShowObject(maxASText);
        DimLook(imageAS);
    }
}

void UpgradeManager::UpgradeRange() {
    const std::int64_t price = state::StoredPrice<std::int64_t>(PropertyId::rangeCost);
    // At 11.9 a step is still sold and leads to 12.0, which is past the cap and ends the sales.
    if (!Covers(static_cast<double>(price)) || !(kRangeCap - DataManager::atkRange() >= kSmallestFloat))
        return;
    Pay(static_cast<double>(price));
    DataManager::atkRange(DataManager::atkRange() + kRangeStep);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateRangeText(DataManager::atkRange()); });
    DataManager::rangeCost(ChainedPrice(price, rangeCostPow));
    if (kRangeCap - DataManager::atkRange() <= kSmallestFloat) {
        ShowObject(maxRangeText);
        DimLook(imageRange);
    }
}

void UpgradeManager::UpgradeSPD() {
    const std::int64_t price = state::StoredPrice<std::int64_t>(PropertyId::walkSpdCost);
    if (!Covers(static_cast<double>(price)) || !(kWalkCap - DataManager::walkSpd() >= kSmallestFloat)) return;
    Pay(static_cast<double>(price));
    DataManager::walkSpd(DataManager::walkSpd() + kWalkStep);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateWalkSpdText(DataManager::walkSpd()); });
    // From 225 a growth of 1.5 gives 337.5, rounded to the even 338, and the following price grows
    // from there to 507.
    DataManager::walkSpdCost(ChainedPrice(price, walkCostPow));
    if (kWalkCap - DataManager::walkSpd() <= kSmallestFloat) {
        ShowObject(maxSpdText);
        DimLook(imageSpd);
    }
}

}  // namespace lobby
