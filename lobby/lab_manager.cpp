/*
 * Sells support units and their upgrades for cosmic and previews what those units deal or heal per
 * second. Constant tables describe the units and upgrade lines through pointers to members, and
 * shared routines (Buy, the Upgrade overloads, PaintStart) work on whichever entry they are given.
 * A button press goes through an up method and RunPress to an Upgrade call, which checks
 * ownership, balance and limits before it pays, stores the stat and the raised price, and rewrites
 * the texts. Stats, prices and ownership live in DataManager, while isEnglish and tenTime are kept
 * on the panel. OnEnable refreshes previews and prices; OnStart connects the controls and paints
 * what is already owned or at its maximum.
 */
#include "lobby/lab_manager.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "battle/number_texts.h"
#include "engine/math/mathf.h"
#include "engine/text/number_text.h"
#include "lobby/lab_price.h"
#include "lobby/shop_looks.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace lobby {

using state::DataManager;
using state::PropertyId;
using L = LABManager;

namespace {

// The maximum markers of the capped lines are dimmed further than an owned unit's picture.
constexpr float kMaximumAlpha = 0.6f;

// std::get throws when the property holds another type, so Flag, Int and Real each work only for
// properties stored as exactly bool, 32-bit integer or float. The tables below have to respect
// this.
bool Flag(PropertyId id) {
    return std::get<bool>(DataManager::Get(id));
}
std::int32_t Int(PropertyId id) {
    return std::get<std::int32_t>(DataManager::Get(id));
}
float Real(PropertyId id) {
    return std::get<float>(DataManager::Get(id));
}

// A 32-bit sum, or nothing when it would pass the range (a stat or price restored far out).
std::optional<std::int32_t> Sum(std::int32_t value, std::int32_t step) {
    // Added in 64 bits so that the sum itself cannot overflow: 2147483640 + 50 is seen to pass
    // 2147483647 and gives nothing. Only the upper end is tested, which is enough because the
    // steps in the tables are positive.
    const std::int64_t sum = static_cast<std::int64_t>(value) + step;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(sum);
}

// Does not check the balance itself; callers compare it with the price first. The text is written
// from the stored balance after the subtraction.
void PayCosmic(std::int32_t price) {
    DataManager::cosmic(DataManager::cosmic() - price);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateCosmicText(DataManager::cosmic()); });
}

// English puts the value at the end of the sentence, while Korean needs words on both sides of it,
// hence the third part.
struct Words {
    const char* english;
    const char* korean;
    const char* koreanAfter;

    std::string Around(bool inEnglish, const std::string& value) const {
        // With the delay words and the value 0.55 this gives "Reduced to Delay 0.55" in English;
        // koreanAfter is used only in the other branch.
        return inEnglish ? english + value : korean + value + koreanAfter;
    }
};

// An interval text X: the value after one more step, in hundredths, in the general decimal form.
std::string IntervalAfterStep(float interval, double step) {
    // Rounding to whole hundredths removes the binary remainder of the float: 0.17 less 0.03
    // becomes 14 hundredths and is shown as 0.14.
    return engine::DoubleText(engine::RoundHalfEven((static_cast<double>(interval) - step) * 100.0) / 100.0);
}

}  // namespace

// A support unit bought once for a fixed price (no store discount).
struct LABManager::Unit {
    // The pointers to members let a constant entry name fields of a panel that is supplied only
    // when the entry is used, as in this->*unit.marker.
    PropertyId owned;
    std::int32_t price;
    ObjectRef L::*marker;
    ImageRef L::*picture;
};

// A line that adds its step to an attack or heal percent.
struct LABManager::AmountLine {
    // owned is read as bool, stat and price as 32-bit integers. price names the stored price, from
    // which LabPrice derives the amount actually paid.
    PropertyId owned, stat, price;
    std::int32_t step, priceStep;
    bool heal;  // announces a heal amount rather than an attack percent
    // Announces the value the next purchase would bring, whereas currentText below shows the value
    // already reached.
    TextRef L::*nextText;
    void (MainUIManager::*priceText)(std::int32_t);
    void (MainUIManager::*currentText)(std::int32_t);
    bool currentAfterPurchase;  // the current text right after the stat changes
    bool currentEveryPress;     // and again after every press, bought or not
    // Runs after every press, even a refused one.
    void (L::*preview)();
};

// A line that lowers an interval down to its stop value, the last step landing on it.
struct LABManager::IntervalLine {
    // stat is read as a float here, unlike in the other two kinds of line.
    PropertyId owned, stat, price;
    std::int32_t priceStep;
    // lastStep replaces step on the final purchase so that the interval lands on its end value.
    // They differ only for the drone, where 0.14 - 0.04 gives 0.1 but another 0.03 would leave
    // 0.11.
    float step, lastStep;
    // The same step in double precision, used for the announced text and never for the stored
    // interval.
    double stepForText;
    float stop;       // nothing is bought once interval - stop is below the smallest float
    float finalStep;  // interval - finalStep not above it: this purchase is the last
    // The limit at which PaintStart shows the maximum when the panel starts; purchases are stopped
    // by stop instead.
    float shownMaximum;
    float announceLastFrom;   // the drone announces its last value one step early (0: no)
    float announceLastAfter;  // the same test on the interval after the step, when the panel starts
    Words next;
    const char* maximumEnglish;
    const char* maximumKorean;
    TextRef L::*nextText;
    ObjectRef L::*marker;
    ImageRef L::*markerImage;
    void (MainUIManager::*priceText)(std::int32_t);
    void (MainUIManager::*currentText)(float);
    // When false, the current text is rewritten only after a purchase; when true, a refused press
    // rewrites it too.
    bool currentEveryPress;
    void (L::*preview)();
};

// A line counted up to its cap one at a time.
struct LABManager::CountLine {
    PropertyId owned, stat, price;
    // The purchase made at cap - 1 is the last one, and at cap or above nothing more is bought.
    std::int32_t priceStep, cap;
    Words next;
    const char* maximumEnglish;
    const char* maximumKorean;
    TextRef L::*nextText;
    ObjectRef L::*marker;
    ImageRef L::*markerImage;
    void (MainUIManager::*priceText)(std::int32_t);
    void (MainUIManager::*currentText)(std::int32_t);
};

namespace {

// The second number is the full price, compared with the balance and paid as it stands, without
// LabPrice.
const L::Unit kDrone{PropertyId::ownAirDrone, 200, &L::ownDroneText, &L::ownDroneImg};
const L::Unit kTank{PropertyId::ownTankDrone, 500, &L::ownTankText, &L::ownTankImg};
const L::Unit kBomber{PropertyId::ownBomber, 1500, &L::ownBomber, &L::bomberImg};
const L::Unit kMedic{PropertyId::ownMedic, 750, &L::ownMedicDroneText, &L::medicDroneImg};

// From 100 percent, a purchase stores 105 and announces 110 as the next value, and a stored price
// of 200 rises to 250.
const L::AmountLine kDroneAtk{.owned = PropertyId::ownAirDrone,
                              .stat = PropertyId::airDroneAtk,
                              .price = PropertyId::airAtkCost,
                              .step = 5,
                              .priceStep = 50,
                              .heal = false,
                              .nextText = &L::upgradeDroneAtkText,
                              .priceText = &MainUIManager::UpdateDroneAtkText,
                              .currentText = &MainUIManager::UpdateCurrentDroneAtk,
                              .currentAfterPurchase = true,
                              .currentEveryPress = false,
                              .preview = &L::UpdateCurrentDroneDPS};
// The current text is left out of the purchase branch because the refresh after every press
// already covers it.
const L::AmountLine kTankAtk{.owned = PropertyId::ownTankDrone,
                             .stat = PropertyId::tankAtk,
                             .price = PropertyId::tankAtkCost,
                             .step = 30,
                             .priceStep = 100,
                             .heal = false,
                             .nextText = &L::upgradeTankAtkText,
                             .priceText = &MainUIManager::UpdateTankAtkText,
                             .currentText = &MainUIManager::UpdateCurrentTankAtk,
                             .currentAfterPurchase = false,
                             .currentEveryPress = true,
                             .preview = &L::UpdateCurrentTankDPS};
// With both refresh switches on, a purchase writes the current text twice and a refused press
// writes it once.
const L::AmountLine kBombAtk{.owned = PropertyId::ownBomber,
                             .stat = PropertyId::bombAtk,
                             .price = PropertyId::bombAtkCost,
                             .step = 50,
                             .priceStep = 150,
                             .heal = false,
                             .nextText = &L::upgradeAtkText,
                             .priceText = &MainUIManager::UpdateBomberAtkText,
                             .currentText = &MainUIManager::UpdateCurrentBomberAtk,
                             .currentAfterPurchase = true,
                             .currentEveryPress = true,
                             .preview = &L::UpdateCurrentBomberDPS};
// heal selects wording that speaks of Armor, in line with the preview, which multiplies this
// percent by def instead of atk.
const L::AmountLine kHealAmount{.owned = PropertyId::ownMedic,
                                .stat = PropertyId::medicHeal,
                                .price = PropertyId::medicHealCost,
                                .step = 5,
                                .priceStep = 125,
                                .heal = true,
                                .nextText = &L::upgradeHealText,
                                .priceText = &MainUIManager::UpdateMedicHealText,
                                .currentText = &MainUIManager::UpdateCurrentMedicHeal,
                                .currentAfterPurchase = true,
                                .currentEveryPress = false,
                                .preview = &L::UpdateCurrentHealAmount};

constexpr Words kDelayWords{"Reduced to Delay ", "공격 딜레이 ", "로 감소"};

// At 0.17 a purchase stores 0.14, and since the following one will take 0.04, the text announces
// 0.1 instead of the 0.11 that the normal step would give. At 0.14 the test against finalStep
// holds and the interval lands on 0.1, where stop refuses further purchases.
const L::IntervalLine kDroneAS{.owned = PropertyId::ownAirDrone,
                               .stat = PropertyId::airDroneDelay,
                               .price = PropertyId::airSpdCost,
                               .priceStep = 50,
                               .step = 0.03f,
                               .lastStep = 0.04f,
                               .stepForText = 0.03,
                               .stop = 0.101f,
                               .finalStep = 0.14f,
                               .shownMaximum = 0.1f,
                               .announceLastFrom = 0.17f,
                               .announceLastAfter = 0.14f,
                               .next = kDelayWords,
                               .maximumEnglish = "Maximum Attack Delay (0.1) ",
                               .maximumKorean = "공격 딜레이 최대치 (0.1) ",
                               .nextText = &L::upgradeDroneAtkSpdText,
                               .marker = &L::droneAsdroneText,
                               .markerImage = &L::droneAsMaxImg,
                               .priceText = &MainUIManager::UpdateDroneSpdText,
                               .currentText = &MainUIManager::UpdateCurrentDroneAS,
                               .currentEveryPress = false,
                               .preview = &L::UpdateCurrentDroneDPS};
// At 0.6 the normal step leads to 0.55. There 0.55 - 0.551 is negative, so the next purchase is
// the last and gives 0.5, which lies below stop. The thousandth added to both limits absorbs small
// float differences around the round values.
const L::IntervalLine kTankAS{.owned = PropertyId::ownTankDrone,
                              .stat = PropertyId::tankDelay,
                              .price = PropertyId::tankSpdCost,
                              .priceStep = 100,
                              .step = 0.05f,
                              .lastStep = 0.05f,
                              .stepForText = 0.05,
                              .stop = 0.501f,
                              .finalStep = 0.551f,
                              .shownMaximum = 0.5f,
                              .announceLastFrom = 0,
                              .announceLastAfter = 0,
                              .next = kDelayWords,
                              .maximumEnglish = "Maximum Attak Delay (0.5) ",
                              .maximumKorean = "공격 딜레이 최대치 (0.5) ",
                              .nextText = &L::upgradeTankAtkSpdText,
                              .marker = &L::tankAsMaxText,
                              .markerImage = &L::tankAsMaxImg,
                              .priceText = &MainUIManager::UpdateTankSpdText,
                              .currentText = &MainUIManager::UpdateCurrentTankAS,
                              .currentEveryPress = true,
                              .preview = &L::UpdateCurrentTankDPS};
// At 0.35 the interval is below finalStep, so this purchase shows the maximum and stores 0.3; at
// 0.3 it is below stop and nothing more is bought.
const L::IntervalLine kHealAS{.owned = PropertyId::ownMedic,
                              .stat = PropertyId::medicDelay,
                              .price = PropertyId::medicDelayCost,
                              .priceStep = 125,
                              .step = 0.05f,
                              .lastStep = 0.05f,
                              .stepForText = 0.05,
                              .stop = 0.301f,
                              .finalStep = 0.351f,
                              .shownMaximum = 0.3f,
                              .announceLastFrom = 0,
                              .announceLastAfter = 0,
                              .next = {"Reduced to Healing Delay", "의료 드론 치유 딜레이 ", "로 감소"},
                              .maximumEnglish = "Maximum Healing Delay (0.3) ",
                              .maximumKorean = "치유 딜레이 최대치 (0.3) ",
                              .nextText = &L::upgradeHealSpdText,
                              .marker = &L::asMaxText,
                              .markerImage = &L::asImg,
                              .priceText = &MainUIManager::UpdateMedicDelayText,
                              .currentText = &MainUIManager::UpdateCurrentMedicDelay,
                              .currentEveryPress = true,
                              .preview = &L::UpdateCurrentHealAmount};
// From 2.2 a purchase gives 2.1, and from 2.1 the final one gives 2.0, which is under both stop
// and shownMaximum.
const L::IntervalLine kBombAS{.owned = PropertyId::ownBomber,
                              .stat = PropertyId::bombDelay,
                              .price = PropertyId::bombSpdCost,
                              .priceStep = 150,
                              .step = 0.1f,
                              .lastStep = 0.1f,
                              .stepForText = 0.1,
                              .stop = 2.01f,
                              .finalStep = 2.101f,
                              .shownMaximum = 2.01f,
                              .announceLastFrom = 0,
                              .announceLastAfter = 0,
                              .next = kDelayWords,
                              .maximumEnglish = "Maximum Attack Delay (2.0) ",
                              .maximumKorean = "공격 딜레이 최대치 (2.0) ",
                              .nextText = &L::upgradeAtkSpdText,
                              .marker = &L::bombAsMaxText,
                              .markerImage = &L::bombAsImg,
                              .priceText = &MainUIManager::UpdateBomberSpdText,
                              .currentText = &MainUIManager::UpdateCurrentBomberAS,
                              .currentEveryPress = true,
                              .preview = &L::UpdateCurrentBomberDPS};

// At 8 the purchase is the last: it stores 9 and shows the maximum instead of announcing 10.
const L::CountLine kMoveSpd{
    .owned = PropertyId::ownMedic,
    .stat = PropertyId::medicSpd,
    .price = PropertyId::medicSpdCost,
    .priceStep = 200,
    .cap = 9,
    .next = {"Medical Drone Movement Speed \u200b\u200bincreased to ", "의료 드론 이동속도 ", "로 증가"},
    .maximumEnglish = "Maximum Speed (9) ",
    .maximumKorean = "이동속도 최대치 (9) ",
    .nextText = &L::upgradeMedicSpdText,
    .marker = &L::moveMaxText,
    .markerImage = &L::moveImg,
    .priceText = &MainUIManager::UpdateMedicSpdText,
    .currentText = &MainUIManager::UpdateCurrentMedicSpd};
// The same counting as for the movement speed, with the last purchase at 5.
const L::CountLine kBombRange{.owned = PropertyId::ownBomber,
                              .stat = PropertyId::bombRange,
                              .price = PropertyId::bombRangeCost,
                              .priceStep = 300,
                              .cap = 6,
                              .next = {"Increase to range", "폭발 범위 ", "로 증가"},
                              .maximumEnglish = " Explosion range max (6) ",
                              .maximumKorean = "폭발 범위 최대치 (6) ",
                              .nextText = &L::upgradeAtkRangeText,
                              .marker = &L::rangeMaxText,
                              .markerImage = &L::rangeImg,
                              .priceText = &MainUIManager::UpdateBomberRangeText,
                              .currentText = &MainUIManager::UpdateCurrentBomberRange};

// (1 / interval) × percent × soldier value / 100 in single precision, rounded half to even.
double PerSecond(float interval, std::int32_t percent, std::int64_t soldierValue) {
    // An interval of 0.5, 120 percent and a soldier value of 1000 give 2 × 120 × 1000 / 100 =
    // 2400. The interval must not be zero, so callers that shorten it first have to stay above
    // that.
    const float value =
        (1.0f / interval) * static_cast<float>(percent) * static_cast<float>(soldierValue) / 100.0f;
    return engine::RoundHalfEven(static_cast<double>(value));
}
// A bonus of a damage preview: the rounded value times a single-precision factor, rounded again.
double Bonus(double value, float factor) {
    // Each bonus rounds its own result, so the order and number of calls matter: 101 becomes 131
    // with 1.3 and then 262 with 2.0, whereas one factor of 2.6 would give 263.
    return engine::RoundHalfEven(value * static_cast<double>(factor));
}

}  // namespace

std::string LABManager::GetThousandCommaText(double data) {
    return battle::GetThousandCommaText(data);
}

const engine::MethodTable& LABManager::Methods() const {
    // Built once, on the first call, and chained to the base class's table. The keys are plain
    // strings, so renaming a method in C++ does not rename its entry, and code that looks it up by
    // name depends on the string.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("BuyDrone", &L::BuyDrone)
                                             .Add("BuyTank", &L::BuyTank)
                                             .Add("BuyBomber", &L::BuyBomber)
                                             .Add("BuyMedicDrone", &L::BuyMedicDrone)
                                             .Add("upDroneAtk", &L::upDroneAtk)
                                             .Add("upDroneAS", &L::upDroneAS)
                                             .Add("upTankAtk", &L::upTankAtk)
                                             .Add("upTankAS", &L::upTankAS)
                                             .Add("upHealAmount", &L::upHealAmount)
                                             .Add("upHealAS", &L::upHealAS)
                                             .Add("upHealSpd", &L::upHealSpd)
                                             .Add("upBombAtk", &L::upBombAtk)
                                             .Add("upBombAS", &L::upBombAS)
                                             .Add("upBombRange", &L::upBombRange)
                                             .Add("UpgradeDroneAtk", &L::UpgradeDroneAtk)
                                             .Add("UpgradeDroneAS", &L::UpgradeDroneAS)
                                             .Add("UpgradeTankAtk", &L::UpgradeTankAtk)
                                             .Add("UpgradeTankAS", &L::UpgradeTankAS)
                                             .Add("UpgradeHealAmount", &L::UpgradeHealAmount)
                                             .Add("UpgradeHealSpd", &L::UpgradeHealSpd)
                                             .Add("UpgradeMoveSpd", &L::UpgradeMoveSpd)
                                             .Add("UpgradeBomberAtk", &L::UpgradeBomberAtk)
                                             .Add("UpgradeBomberAS", &L::UpgradeBomberAS)
                                             .Add("UpgradeRange", &L::UpgradeRange)
                                             .Add("UpdateCurrentDroneDPS", &L::UpdateCurrentDroneDPS)
                                             .Add("UpdateCurrentTankDPS", &L::UpdateCurrentTankDPS)
                                             .Add("UpdateCurrentBomberDPS", &L::UpdateCurrentBomberDPS)
                                             .Add("UpdateCurrentHealAmount", &L::UpdateCurrentHealAmount);
    return t;
}

void LABManager::OnEnable() {
    // Read first because the four previews below choose their language by it.
    isEnglish = DataManager::isEnglish();
    UpdateCurrentDroneDPS();
    UpdateCurrentTankDPS();
    UpdateCurrentHealAmount();
    UpdateCurrentBomberDPS();
    // Writes the stored prices of all ten upgrade lines. An upgrade rewrites only its own price
    // afterwards.
    RefreshLobby([](MainUIManager& ui) {
        ui.UpdateDroneAtkText(DataManager::airAtkCost());
        ui.UpdateDroneSpdText(DataManager::airSpdCost());
        ui.UpdateTankAtkText(DataManager::tankAtkCost());
        ui.UpdateTankSpdText(DataManager::tankSpdCost());
        ui.UpdateBomberAtkText(DataManager::bombAtkCost());
        ui.UpdateBomberSpdText(DataManager::bombSpdCost());
        ui.UpdateBomberRangeText(DataManager::bombRangeCost());
        ui.UpdateMedicHealText(DataManager::medicHealCost());
        ui.UpdateMedicDelayText(DataManager::medicDelayCost());
        ui.UpdateMedicSpdText(DataManager::medicSpdCost());
    });
}

void LABManager::OnStart() {
    // Takes a pointer to the handler so that one lambda serves all ten buttons. A button reference
    // that resolves to nothing is skipped, and the rest are still connected.
    auto bind = [this](const ButtonRef& button, void (L::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(droneAtkBtn, &L::upDroneAtk);
    bind(droneAsBtn, &L::upDroneAS);
    bind(tankAtkBtn, &L::upTankAtk);
    bind(tankAsBtn, &L::upTankAS);
    bind(healBtn, &L::upHealAmount);
    bind(healAsBtn, &L::upHealAS);
    bind(healSpdBtn, &L::upHealSpd);
    bind(bombAtkBtn, &L::upBombAtk);
    bind(bombAsBtn, &L::upBombAS);
    bind(bombRangeBtn, &L::upBombRange);
    if (engine::Toggle* t = tenToggle.Get())
        t->onValueChanged.AddListener(*this, [this](bool on) { tenTime = on; });

    // Restores the look that Buy gives a unit at the moment of purchase, for units owned from
    // earlier.
    auto showOwned = [this](const Unit& unit) {
        if (!Flag(unit.owned)) return;
        ShowObject(this->*unit.marker);
        DimLook(this->*unit.picture);
    };
    showOwned(kDrone);
    showOwned(kTank);
    PaintStart(kDroneAS);
    // The long long literal widens the sum, so a stat near the 32-bit limit does not overflow. The
    // number repeats the line's step and has to change together with it, here and in the three
    // similar calls below.
    WriteText(upgradeDroneAtkText, NextAmountText(kDroneAtk, DataManager::airDroneAtk() + 5LL));
    PaintStart(kTankAS);
    WriteText(upgradeTankAtkText, NextAmountText(kTankAtk, DataManager::tankAtk() + 30LL));
    showOwned(kMedic);
    PaintStart(kHealAS);
    WriteText(upgradeHealText, NextAmountText(kHealAmount, DataManager::medicHeal() + 5LL));
    PaintStart(kMoveSpd);
    showOwned(kBomber);
    WriteText(upgradeAtkText, NextAmountText(kBombAtk, DataManager::bombAtk() + 50LL));
    PaintStart(kBombAS);
    PaintStart(kBombRange);
}

std::string LABManager::NextAmountText(const AmountLine& line, std::int64_t value) const {
    // Takes a 64-bit value because the announced amount lies one step beyond the stat and may pass
    // the 32-bit range.
    const std::string v = engine::IntegerText(value);
    if (line.heal)
        return isEnglish ? "Heal amount increased to " + v + "% character Armor"
                         : "치유량 캐릭터 방어력의 " + v + "%로 증가";
    return isEnglish ? "Increase Character's ATK*\n" + v + "%" : "캐릭터 공격력의\n" + v + "%로 증가";
}

void LABManager::PaintStart(const IntervalLine& line) {
    const float interval = Real(line.stat);
    std::string next = line.next.Around(isEnglish, IntervalAfterStep(interval, line.stepForText));
    // Only the drone sets announceLastAfter. Restored at 0.14, its usual text would say 0.11, but
    // the next purchase lands on 0.1. The other lines leave the field at 0 and skip this.
    if (line.announceLastAfter > 0 && interval - line.announceLastAfter <= kSmallestFloat)
        next = line.next.Around(isEnglish, "0.1");
    WriteText(this->*line.nextText, next);
    // Has to come after the next text is written, since ShowMaximum replaces that same text.
    if (interval - line.shownMaximum <= kSmallestFloat) ShowMaximum(line);
}

void LABManager::PaintStart(const CountLine& line) {
    const std::int32_t value = Int(line.stat);
    // Widened before adding, so a restored value at the top of the 32-bit range does not overflow.
    // At or above the cap, the maximum text then replaces this one.
    WriteText(this->*line.nextText, line.next.Around(isEnglish, engine::IntegerText(value + 1LL)));
    if (value >= line.cap) ShowMaximum(line);
}

void LABManager::ShowMaximum(const IntervalLine& line) {
    // Uses the text that otherwise announces the next step, then brightens nothing else: the
    // marker object is shown and its image gets its own alpha.
    WriteText(this->*line.nextText, isEnglish ? line.maximumEnglish : line.maximumKorean);
    ShowObject(this->*line.marker);
    SetAlpha(this->*line.markerImage, kMaximumAlpha);
}

void LABManager::ShowMaximum(const CountLine& line) {
    WriteText(this->*line.nextText, isEnglish ? line.maximumEnglish : line.maximumKorean);
    ShowObject(this->*line.marker);
    SetAlpha(this->*line.markerImage, kMaximumAlpha);
}

void LABManager::Buy(const Unit& unit) {
    // A unit already owned is never paid for twice, and a balance exactly equal to the price is
    // enough.
    if (Flag(unit.owned) || DataManager::cosmic() < unit.price) return;
    DataManager::Set(unit.owned, true);
    PayCosmic(unit.price);
    ShowObject(this->*unit.marker);
    DimLook(this->*unit.picture);
}

void LABManager::Upgrade(const AmountLine& line) {
    // Two prices are at work: LabPrice gives the amount to pay, while the raise is added to the
    // stored price. Whatever LabPrice does to the amount therefore never builds up in the stored
    // one.
    const std::int32_t storedPrice = state::StoredPrice<std::int32_t>(line.price);
    const std::int32_t price = LabPrice(storedPrice);
    // Sums past the 32-bit stat or price are refused before anything is paid.
    const std::optional<std::int32_t> stat = Sum(Int(line.stat), line.step);
    const std::optional<std::int32_t> nextPrice = Sum(storedPrice, line.priceStep);
    // Everything is tested before the first change, so a refused press costs nothing and leaves
    // stat and price as they were. The two optionals may be read only inside this branch.
    if (Flag(line.owned) && DataManager::cosmic() >= price && stat && nextPrice) {
        PayCosmic(price);
        DataManager::Set(line.stat, *stat);
        if (line.currentAfterPurchase)
            RefreshLobby([&](MainUIManager& ui) { (ui.*line.currentText)(Int(line.stat)); });
        // Looks one step past the value just stored: a heal of 20 becomes 25 and the text
        // announces 30.
        WriteText(this->*line.nextText, NextAmountText(line, static_cast<std::int64_t>(*stat) + line.step));
        DataManager::Set(line.price, *nextPrice);
        RefreshLobby([&](MainUIManager& ui) { (ui.*line.priceText)(Int(line.price)); });
    }
    (this->*line.preview)();
    // Outside the purchase branch, so it also runs when the press was refused.
    if (line.currentEveryPress)
        RefreshLobby([&](MainUIManager& ui) { (ui.*line.currentText)(Int(line.stat)); });
}

void LABManager::Upgrade(const IntervalLine& line) {
    const std::int32_t storedPrice = state::StoredPrice<std::int32_t>(line.price);
    const std::int32_t price = LabPrice(storedPrice);
    // Kept as the interval before the purchase; the tests and the subtractions below all use this
    // value, not the one stored in between.
    const float interval = Real(line.stat);
    const std::optional<std::int32_t> nextPrice = Sum(storedPrice, line.priceStep);
    // A tank at 0.5 gives 0.5 - 0.501, which is negative, so nothing is bought; at 0.55 the
    // difference is about 0.049 and the purchase may go on.
    const bool bought = Flag(line.owned) && DataManager::cosmic() >= price &&
                        interval - line.stop >= kSmallestFloat && nextPrice.has_value();
    if (bought) {
        // True when this purchase reaches the end value. The maximum is then announced in place of
        // a next step, and lastStep is taken instead of step.
        if (interval - line.finalStep <= kSmallestFloat) {
            ShowMaximum(line);
            PayCosmic(price);
            DataManager::Set(line.stat, interval - line.lastStep);
        } else {
            PayCosmic(price);
            DataManager::Set(line.stat, interval - line.step);
            // The stored text form makes the new interval the float nearest a short decimal.
            std::string next = IntervalAfterStep(Real(line.stat), line.stepForText);
            // Compares the interval from before the purchase, unlike PaintStart, which has only
            // the current one. That is why the drone needs 0.17 here and 0.14 there for the same
            // situation.
            if (line.announceLastFrom > 0 && interval - line.announceLastFrom <= kSmallestFloat) next = "0.1";
            WriteText(this->*line.nextText, line.next.Around(isEnglish, next));
        }
        // The price rises after the last purchase too, although the line can then no longer be
        // bought.
        DataManager::Set(line.price, *nextPrice);
        RefreshLobby([&](MainUIManager& ui) { (ui.*line.priceText)(Int(line.price)); });
    }
    // Reads the stat again, so the text shows the value as stored and not the one calculated
    // above.
    if (bought || line.currentEveryPress)
        RefreshLobby([&](MainUIManager& ui) { (ui.*line.currentText)(Real(line.stat)); });
    (this->*line.preview)();
}

void LABManager::Upgrade(const CountLine& line) {
    const std::int32_t storedPrice = state::StoredPrice<std::int32_t>(line.price);
    const std::int32_t price = LabPrice(storedPrice);
    const std::int32_t value = Int(line.stat);
    const std::optional<std::int32_t> nextPrice = Sum(storedPrice, line.priceStep);
    // Reads the stat on each call, so it gives the new value after a purchase and the unchanged
    // one after a refusal.
    auto refreshCurrent = [&] {
        RefreshLobby([&](MainUIManager& ui) { (ui.*line.currentText)(Int(line.stat)); });
    };
    // The cap test also keeps value + 1 below from overflowing.
    if (Flag(line.owned) && DataManager::cosmic() >= price && value < line.cap && nextPrice) {
        if (value == line.cap - 1) {
            ShowMaximum(line);
            PayCosmic(price);
            DataManager::Set(line.stat, value + 1);
            refreshCurrent();
        } else {
            PayCosmic(price);
            DataManager::Set(line.stat, value + 1);
            refreshCurrent();
            // value is still the count from before the purchase: 5 has been stored as 6, so the
            // next step to announce is 7.
            WriteText(this->*line.nextText, line.next.Around(isEnglish, engine::IntegerText(value + 2LL)));
        }
        DataManager::Set(line.price, *nextPrice);
        RefreshLobby([&](MainUIManager& ui) { (ui.*line.priceText)(Int(line.price)); });
    }
    // Runs on every press, so a purchase refreshes the current text a second time. Unlike the
    // other two overloads, this one has no preview to update.
    refreshCurrent();
}

void L::BuyDrone() {
    Buy(kDrone);
}
void L::BuyTank() {
    Buy(kTank);
}
void L::BuyBomber() {
    Buy(kBomber);
}
void L::BuyMedicDrone() {
    Buy(kMedic);
}

// The up methods are what the buttons call. They pass tenTime, set by the toggle, to RunPress
// together with a single upgrade step, and each run of that step checks balance and limits anew.
void L::upDroneAtk() {
    RunPress(tenTime, [this] { UpgradeDroneAtk(); });
}
void L::upDroneAS() {
    RunPress(tenTime, [this] { UpgradeDroneAS(); });
}
void L::upTankAtk() {
    RunPress(tenTime, [this] { UpgradeTankAtk(); });
}
void L::upTankAS() {
    RunPress(tenTime, [this] { UpgradeTankAS(); });
}
void L::upHealAmount() {
    RunPress(tenTime, [this] { UpgradeHealAmount(); });
}
void L::upHealAS() {
    // UpgradeHealSpd works on the healing interval, medicDelay, while the medic's movement speed
    // is raised by UpgradeMoveSpd below.
    RunPress(tenTime, [this] { UpgradeHealSpd(); });
}
void L::upHealSpd() {
    RunPress(tenTime, [this] { UpgradeMoveSpd(); });
}
void L::upBombAtk() {
    RunPress(tenTime, [this] { UpgradeBomberAtk(); });
}
void L::upBombAS() {
    RunPress(tenTime, [this] { UpgradeBomberAS(); });
}
void L::upBombRange() {
    RunPress(tenTime, [this] { UpgradeRange(); });
}

// Each Upgrade method only picks its table entry; the entry's type decides which Upgrade overload
// runs.
void L::UpgradeDroneAtk() {
    Upgrade(kDroneAtk);
}
void L::UpgradeDroneAS() {
    Upgrade(kDroneAS);
}
void L::UpgradeTankAtk() {
    Upgrade(kTankAtk);
}
void L::UpgradeTankAS() {
    Upgrade(kTankAS);
}
void L::UpgradeHealAmount() {
    Upgrade(kHealAmount);
}
void L::UpgradeHealSpd() {
    Upgrade(kHealAS);
}
void L::UpgradeMoveSpd() {
    Upgrade(kMoveSpd);
}
void L::UpgradeBomberAtk() {
    Upgrade(kBombAtk);
}
void L::UpgradeBomberAS() {
    Upgrade(kBombAS);
}
void L::UpgradeRange() {
    Upgrade(kBombRange);
}

void L::UpdateCurrentDroneDPS() {
    float interval = DataManager::airDroneDelay();
    // Shortens only this local copy, so the stored delay and the price steps are unaffected. At
    // the lowest bought delay, 0.1, the preview calculates with 0.09.
    if (DataManager::ownDroneBojo()) interval -= 0.01f;
    double dps = PerSecond(interval, DataManager::airDroneAtk(), DataManager::atk());
    // The bonuses are applied one after another, each rounded, so changing their order can change
    // the last digits shown.
    if (DataManager::ownDroneAmp()) dps = Bonus(dps, 1.3f);
    if (DataManager::ownDroneBojo()) dps = Bonus(dps, 1.2f);
    if (DataManager::ownPlasmaSuit()) dps = Bonus(dps, 2.0f);
    WriteText(currentDroneDps, (isEnglish ? "Current Damage Per Second : " : "현재 초당 데미지 : ") +
                                   GetThousandCommaText(dps));
}

void L::UpdateCurrentTankDPS() {
    float interval = DataManager::tankDelay();
    // At the lowest bought delay of 0.5 this leaves 0.3, or about 3.3 shots per second in the
    // calculation.
    if (DataManager::ownTankParts()) interval -= 0.2f;
    double dps = PerSecond(interval, DataManager::tankAtk(), DataManager::atk());
    if (DataManager::ownDroneAmp()) dps = Bonus(dps, 1.3f);
    if (DataManager::ownPlasmaSuit()) dps = Bonus(dps, 2.0f);
    WriteText(currentTankDps, (isEnglish ? "Current Damage Per Second : " : "현재 초당 데미지 : ") +
                                  GetThousandCommaText(dps));
}

void L::UpdateCurrentBomberDPS() {
    float interval = DataManager::bombDelay();
    // At the lowest bought delay of 2.0 this halves the interval and so doubles the damage per
    // second.
    if (DataManager::ownLightBomb()) interval -= 1.0f;
    double dps = PerSecond(interval, DataManager::bombAtk(), DataManager::atk());
    if (DataManager::ownDroneAmp()) dps = Bonus(dps, 1.3f);
    // A rounded 101 goes to 131 with the 1.3 bonus, then to 196.5, which rounds half to even to
    // 196, and the last factor makes it 392.
    if (DataManager::ownMissileBojo()) dps = Bonus(dps, 1.5f);
    if (DataManager::ownPlasmaSuit()) dps = Bonus(dps, 2.0f);
    WriteText(currentBomberDps, (isEnglish ? "Current Damage Per Second : " : "현재 초당 데미지 : ") +
                                    GetThousandCommaText(dps));
}

void L::UpdateCurrentHealAmount() {
    // Healing scales with the soldier's def, whereas the three damage previews use atk.
    double heal = PerSecond(DataManager::medicDelay(), DataManager::medicHeal(), DataManager::def());
    // The heal factors are whole numbers applied to an already rounded value, so no further
    // rounding is needed. With both owned, 40 becomes 200 and then 400.
    if (DataManager::ownHealAmp()) heal *= 5;
    if (DataManager::ownHealKit()) heal *= 2;
    WriteText(currentHealAmount, (isEnglish ? "Current Heal Per Second : " : "현재 초당 치유량 : ") +
                                     GetThousandCommaText(heal));
}

}  // namespace lobby
