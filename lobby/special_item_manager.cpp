/*
 * Sells one-time items and stat steps for rubies, and exchanges rubies for cosmic. Each item is a
 * constant record that Buy checks and pays for and ShowOwned paints, so the item handlers merely
 * pick a record. The stat and exchange buttons go through RunPress, which is given a callback that
 * performs one step and does its own checks. All balances, stats and flags live in DataManager;
 * the panel itself only keeps the tenTime switch and its widgets. OnStart rebuilds the look of the
 * panel from that stored state, and after each change the lobby is refreshed from the stored
 * values.
 */
#include "lobby/special_item_manager.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "battle/number_texts.h"
#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"
#include "state/data_manager.h"

namespace lobby {

using state::DataManager;
using state::PropertyId;
using M = SpecialItemManager;

namespace {

// These two prices are flat for each step, unlike the critical damage and additional damage
// prices, which are worked out from the stored value.
constexpr std::int64_t kCriChancePrice = 10;
constexpr std::int64_t kPenetrantePrice = 120;
constexpr float kCriChanceCap = 49.909f;
constexpr float kPenetranteCap = 69.909f;
constexpr float kPercentStep = 0.1f;
constexpr std::int32_t kCriDamageStep = 5;
constexpr std::int32_t kAddDamageStep = 500;

}  // namespace

// A one-time item: its flag, owned label and picture, price in rubies (0: free), the world-boss
// clears it waits for and its look once owned.
struct SpecialItemManager::Item {
    // Picks the helper ShowOwned calls for the picture: GreyLook or DimLook. Only the four basic
    // items ask for Grey; the others rely on the Dimmed default.
    enum class Look { Grey, Dimmed };
    // Both the test for ownership and the value Buy stores, so two items must not share a flag.
    PropertyId flag;
    // Pointers to members rather than handles, so one constant record can serve whichever panel
    // instance ShowOwned runs on.
    TextRef M::*label;
    ImageRef M::*picture;
    // At 0 Buy skips both the balance test and the payment, leaving the gate as the sole
    // condition.
    std::int64_t price = 0;
    // Null means no condition. It is a plain function pointer, so the lambdas given to it must
    // capture nothing; they read the clear count afresh on each press.
    bool (*gate)() = nullptr;
    Look look = Look::Dimmed;
};

namespace {

using Look = M::Item::Look;

// Designated initializers must follow the order in which the fields are declared, here and in the
// records below.
const M::Item kArmor{.flag = PropertyId::ownArmor,
                     .label = &M::ownArmorText,
                     .picture = &M::ownArmorImg,
                     .price = 15,
                     .look = Look::Grey};
const M::Item kBoots{.flag = PropertyId::ownBoots,
                     .label = &M::ownBootText,
                     .picture = &M::ownBootImg,
                     .price = 10,
                     .look = Look::Grey};
const M::Item kGun{.flag = PropertyId::ownGun,
                   .label = &M::ownGunText,
                   .picture = &M::ownGunImg,
                   .price = 30,
                   .look = Look::Grey};
const M::Item kAmp{.flag = PropertyId::ownAmp,
                   .label = &M::ownAmpText,
                   .picture = &M::ownAmpImg,
                   .price = 50,
                   .look = Look::Grey};
// Needs both conditions: at least 100 clears and 1,000 rubies. The clears are only compared, never
// spent, so the same count can open several items.
const M::Item kHelmet{
    .flag = PropertyId::ownHelmet,
    .label = &M::owningHelmet,
    .picture = &M::helmetImg,
    .price = 1000,
    .gate = [] { return DataManager::worldBossClear() >= 100; }};
// Counts hard clears, a separate counter from the one the helmet reads.
const M::Item kLightSword{
    .flag = PropertyId::ownLightSword,
    .label = &M::owningLightSword,
    .picture = &M::lightSwordImg,
    .price = 20000,
    .gate = [] { return DataManager::worldBossHardClear() >= 50; }};
// No price is given, so it stays 0 and reaching 150 hard clears is enough.
const M::Item kLightBomb{
    .flag = PropertyId::ownLightBomb, .label = &M::owningLightBomb, .picture = &M::lightBombImg, .gate = [] {
        return DataManager::worldBossHardClear() >= 150;
    }};
const M::Item kTankBojo{
    .flag = PropertyId::ownTankParts, .label = &M::owningTankParts, .picture = &M::tankPartsImg, .gate = [] {
        return DataManager::worldBossHardClear() >= 200;
    }};
const M::Item kCommanderPistol{
    .flag = PropertyId::ownPistol,
    .label = &M::owningPistol,
    .picture = &M::pistolImg,
    .gate = [] { return DataManager::worldBossHardClear() >= 350; }};
const M::Item kCommanderRifle{.flag = PropertyId::ownCommanderRifle,
                              .label = &M::owningRifle,
                              .picture = &M::rifleImg,
                              .gate = [] { return DataManager::worldBossHardClear() >= 400; }};
// The reverse of the free items: a price with no gate, so the balance alone decides.
const M::Item kHealAmp{
    .flag = PropertyId::ownHealAmp, .label = &M::ownHealAmp, .picture = &M::healAmpImg, .price = 25000};
// From here on the gates read the counters of the second world boss; clears of the first do not
// count towards them.
const M::Item kDroneAmp{.flag = PropertyId::ownDroneAmp,
                        .label = &M::owningDroneAmp,
                        .picture = &M::droneAmpImg,
                        .price = 5000,
                        .gate = [] { return DataManager::worldBoss2Clear() >= 400; }};
const M::Item kMechBoots{.flag = PropertyId::ownMechBoots,
                         .label = &M::owningMechBoots,
                         .picture = &M::mechBootsImg,
                         .price = 2000,
                         .gate = [] { return DataManager::worldBoss2Clear() >= 200; }};
const M::Item kMechSuit{.flag = PropertyId::ownMechSuit,
                        .label = &M::owningMechSuit,
                        .picture = &M::mechSuitImg,
                        .price = 3000,
                        .gate = [] { return DataManager::worldBoss2Clear() >= 300; }};
const M::Item kMissileBojo{.flag = PropertyId::ownMissileBojo,
                           .label = &M::owningMissileBojo,
                           .picture = &M::missileBojoImg,
                           .price = 4000,
                           .gate = [] { return DataManager::worldBoss2Clear() >= 250; }};
const M::Item kHealKit{.flag = PropertyId::ownHealKit,
                       .label = &M::ownHealKit,
                       .picture = &M::healKitImg,
                       .price = 8000,
                       .gate = [] { return DataManager::worldBoss2Clear() >= 300; }};
// Uses the hard clears of the second boss, which are counted apart from its ordinary clears.
const M::Item kMechPistol{.flag = PropertyId::ownMechPistol,
                          .label = &M::owningMechPistol,
                          .picture = &M::mechPistolImg,
                          .gate = [] { return DataManager::worldBoss2HardClear() >= 400; }};
const M::Item kMechRifle{
    .flag = PropertyId::ownMechRifle, .label = &M::owningMechRifle, .picture = &M::mechRifleImg, .gate = [] {
        return DataManager::worldBoss2HardClear() >= 550;
    }};
const M::Item kDroneBojo{
    .flag = PropertyId::ownDroneBojo, .label = &M::owningDroneBojo, .picture = &M::dronebojoImg, .gate = [] {
        return DataManager::worldBoss2HardClear() >= 600;
    }};
// The one item gated on the second boss's hard clears that also costs rubies.
const M::Item kHealingRifle{.flag = PropertyId::ownHealingRifle,
                            .label = &M::ownHealingRifle,
                            .picture = &M::healRifleImg,
                            .price = 50000,
                            .gate = [] { return DataManager::worldBoss2HardClear() >= 500; }};

// Painted when the panel starts, in this order: the basic items, then (after the stat lines)
// the helmet and the light sword, then the rest.
const M::Item* const kBasicItems[] = {&kArmor, &kBoots, &kGun, &kAmp};
const M::Item* const kGateItems[] = {&kHelmet, &kLightSword};
// Each item has to appear in one of these three lists. One left out could still be bought, but it
// would not be painted as owned the next time the panel starts.
const M::Item* const kOtherItems[] = {
    &kDroneAmp, &kMechBoots, &kMechSuit, &kMissileBojo, &kHealKit,   &kCommanderPistol, &kCommanderRifle,
    &kTankBojo, &kLightBomb, &kHealAmp,  &kMechPistol,  &kMechRifle, &kDroneBojo,       &kHealingRifle};

// The id must belong to a property stored as a bool; std::get throws when the stored value has
// another type.
bool Flag(PropertyId id) {
    return std::get<bool>(DataManager::Get(id));
}

// True at the cap, beyond it, or within the tiny tolerance below it. Going beyond is normal, since
// the last step may overshoot: 49.909 - 50.0 is negative and counts as capped.
bool AtCap(float cap, float value) {
    return cap - value <= kSmallestFloat;
}

// Steps of critical damage and additional damage grow dearer with the stored value: the number
// of whole 5,000 (or 500,000) blocks the value after the step reaches, worked out in float.
std::int64_t Blocks(std::int32_t value, std::int32_t step, float block) {
    // The sum is taken in 64 bits so that a value near the 32-bit limit cannot overflow before the
    // conversion. Floats hold whole numbers exactly only up to 16,777,216, so above that a block
    // edge can shift slightly.
    const float sum = static_cast<float>(static_cast<std::int64_t>(value) + step);
    // Rounding up means a block counts as soon as it is entered. With blocks of 5,000, a sum of
    // 10,000 gives 2 and a sum of 10,005 gives 3.
    return static_cast<std::int64_t>(std::ceil(sum / block));
}
std::int64_t CriDamageBlocks() {
    return Blocks(DataManager::criticalDamage(), kCriDamageStep, 5000.0f);
}
// Flat for the first two blocks, then 30 more for each block: n = 2 costs 30, n = 3 costs 60, n =
// 4 costs 90.
std::int64_t CriDamagePrice(std::int64_t n) {
    return n <= 2 ? 30 : 30 * n - 30;
}
std::int64_t AddDamageBlocks() {
    return Blocks(DataManager::additionDamage(), kAddDamageStep, 500000.0f);
}
// The first two blocks cost 100 and each further one adds 50: m = 3 costs 150, m = 4 costs 200.
std::int64_t AddDamagePrice(std::int64_t m) {
    return m <= 2 ? 100 : 50 * m;
}

// A 32-bit stat raised by a step, or nothing when the sum would pass the range.
std::optional<std::int32_t> Raised(std::int32_t value, std::int32_t step) {
    // Adding in 64 bits keeps the overflow test itself from overflowing. Only the upper limit is
    // tested, which suffices because the steps passed in are positive.
    const std::int64_t sum = static_cast<std::int64_t>(value) + step;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(sum);
}

// Does not check the balance, so callers must have compared it with the price first. The lobby
// text is refreshed after the store, so that it shows the reduced balance.
void PayRubies(std::int64_t price) {
    DataManager::ruby(DataManager::ruby() - price);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateRubyText(DataManager::ruby()); });
}

// Does nothing when the balance is short. Otherwise it takes the rubies and adds the same cosmic
// amount to two stored figures, cosmic and earnCosmic. Both additions saturate, so a figure near
// its limit stops there instead of wrapping round.
void Exchange(std::int64_t rubies, std::int64_t cosmic) {
    if (DataManager::ruby() < rubies) return;
    DataManager::ruby(DataManager::ruby() - rubies);
    DataManager::cosmic(engine::SaturatingAdd(DataManager::cosmic(), cosmic));
    RefreshLobby([](MainUIManager& ui) { ui.UpdateRubyText(DataManager::ruby()); });
    DataManager::earnCosmic(engine::SaturatingAdd(DataManager::earnCosmic(), cosmic));
    RefreshLobby([](MainUIManager& ui) { ui.UpdateCosmicText(DataManager::cosmic()); });
}

// "Current " and the percent rounded to two decimals: the product and the quotient in float.
std::string CurrentPercent(float value) {
    // The value is already in percent; the factor of 100 only keeps two decimals. It hides the
    // drift of repeated 0.1 steps: 12.300003 becomes 1230 hundredths and then 12.3.
    const float hundredths = engine::RoundHalfEven(value * 100.0f);
    return engine::FloatText(hundredths / 100.0f) + "%";
}

// Both forms end in a space because callers append the number directly. The language is read on
// each call, so a later rewrite of a line follows the current setting.
std::string CurrentPrefix() {
    return DataManager::isEnglish() ? "Current " : "현재 ";
}

}  // namespace

std::string SpecialItemManager::GetThousandCommaText(double data) {
    return battle::GetThousandCommaText(data);
}

// Built once, on the first call, and chained to the table of Behaviour. The strings are
// independent of the C++ names: renaming a method does not change the name it is listed under, and
// a new method is not listed until it is added here.
const engine::MethodTable& SpecialItemManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("BuyArmor", &M::BuyArmor)
                                             .Add("BuyBoots", &M::BuyBoots)
                                             .Add("BuyGun", &M::BuyGun)
                                             .Add("BuyAmp", &M::BuyAmp)
                                             .Add("BuyHelmet", &M::BuyHelmet)
                                             .Add("BuyLightSword", &M::BuyLightSword)
                                             .Add("BuyLightBomb", &M::BuyLightBomb)
                                             .Add("BuyTankBojo", &M::BuyTankBojo)
                                             .Add("BuyCommanderPistol", &M::BuyCommanderPistol)
                                             .Add("BuyCommanderRifle", &M::BuyCommanderRifle)
                                             .Add("BuyHealAmp", &M::BuyHealAmp)
                                             .Add("BuyDroneAmp", &M::BuyDroneAmp)
                                             .Add("BuyMechBoots", &M::BuyMechBoots)
                                             .Add("BuyMechSuit", &M::BuyMechSuit)
                                             .Add("BuyMissileBojo", &M::BuyMissileBojo)
                                             .Add("BuyHealKit", &M::BuyHealKit)
                                             .Add("BuyMechPistol", &M::BuyMechPistol)
                                             .Add("BuyMechRifle", &M::BuyMechRifle)
                                             .Add("BuyDroneBojo", &M::BuyDroneBojo)
                                             .Add("BuyHealingRifle", &M::BuyHealingRifle)
                                             .Add("rubyToCos", &M::rubyToCos)
                                             .Add("rubyToCos100", &M::rubyToCos100)
                                             .Add("criChance", &M::criChance)
                                             .Add("criDmg", &M::criDmg)
                                             .Add("peneUp", &M::peneUp)
                                             .Add("addDmg", &M::addDmg)
                                             .Add("RubyToCosmic", &M::RubyToCosmic)
                                             .Add("RubyToCosmic100", &M::RubyToCosmic100)
                                             .Add("UpgradeCriChance", &M::UpgradeCriChance)
                                             .Add("UpgradeCriDamage", &M::UpgradeCriDamage)
                                             .Add("UpgradePenetrante", &M::UpgradePenetrante)
                                             .Add("UpgradeDamage", &M::UpgradeDamage)
                                             .Add("UpdateCurrentCriPercent", &M::UpdateCurrentCriPercent)
                                             .Add("UpdateCurrentCriDmg", &M::UpdateCurrentCriDmg)
                                             .Add("UpdateCurrentPenetrate", &M::UpdateCurrentPenetrate)
                                             .Add("UpdateCurrentDmg", &M::UpdateCurrentDmg);
    return t;
}

void SpecialItemManager::OnStart() {
    // Ownership is read from the stored flags, so items bought earlier appear as owned without
    // passing through Buy or its conditions again.
    for (const Item* item : kBasicItems)
        if (Flag(item->flag)) ShowOwned(*item);

    // The cost labels are worked out from the stored stat. At 10,000 critical damage the next sum
    // is 10,005, which is block 3, so the label reads 60.
    const std::int64_t n = CriDamageBlocks();
    WriteText(upCriDamageCost, n < 3 ? "30" : engine::IntegerText(CriDamagePrice(n)));
    const std::int64_t m = AddDamageBlocks();
    WriteText(addDmgCostText, m < 3 ? "100" : engine::IntegerText(AddDamagePrice(m)));
    UpdateCurrentCriPercent();
    UpdateCurrentCriDmg();
    UpdateCurrentPenetrate();
    UpdateCurrentDmg();

    for (const Item* item : kGateItems)
        if (Flag(item->flag)) ShowOwned(*item);
    // The cap look is otherwise applied only by the upgrade that reaches the cap, so a stat that
    // is already capped has to be painted here.
    if (AtCap(kPenetranteCap, DataManager::penetrante())) {
        EnableText(penetranteMaxText);
        DimLook(penetranteImg);
    }
    if (AtCap(kCriChanceCap, DataManager::criticalPercent())) {
        EnableText(criPercentMaxText);
        DimLook(criPercentImg);
    }
    for (const Item* item : kOtherItems)
        if (Flag(item->flag)) ShowOwned(*item);

    // Links a button to a member function and skips a handle that resolves to nothing. The handler
    // is captured by value, since the lambda outlives this call. The one-time items are not bound
    // here.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (M::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    // These go to the lower-case wrappers, which pass through RunPress; binding the upgrade
    // methods directly would ignore tenTime.
    bind(rubyToCosBtn, &M::rubyToCos);
    bind(rubyToCos10Btn, &M::rubyToCos100);
    bind(criChanceBtn, &M::criChance);
    bind(criDmgBtn, &M::criDmg);
    bind(peneBtn, &M::peneUp);
    bind(addBtn, &M::addDmg);
    // The presses read tenTime when they happen, so a change of the toggle affects the next press
    // without binding anything again.
    if (engine::Toggle* t = tenToggle.Get())
        t->onValueChanged.AddListener(*this, [this](bool on) { tenTime = on; });
}

// Touches only the widgets and stores nothing, which lets OnStart call it for items already owned
// and Buy for a new one.
void SpecialItemManager::ShowOwned(const Item& item) {
    EnableText(this->*item.label);
    if (item.look == Look::Grey)
        GreyLook(this->*item.picture);
    else
        DimLook(this->*item.picture);
}

// All refusals come before the first change, so a refused press leaves the balance, the flag and
// the look as they were. The ownership test comes first and keeps a second press from charging
// again.
void SpecialItemManager::Buy(const Item& item) {
    if (Flag(item.flag)) return;
    if (item.gate && !item.gate()) return;
    // Free items bypass this test, so the balance does not matter for them.
    if (item.price > 0 && DataManager::ruby() < item.price) return;
    ShowOwned(item);
    if (item.price > 0) PayRubies(item.price);
    // Set before the refresh below, so that lobby texts reading the flag find the new state.
    DataManager::Set(item.flag, true);
    // Every lobby text that shows the flag, not only the one the item is named for.
    RefreshLobby([&item](MainUIManager& ui) { ui.UpdateTextsShowingFlag(item.flag); });
}

void M::BuyArmor() {
    Buy(kArmor);
}
void M::BuyBoots() {
    Buy(kBoots);
}
void M::BuyGun() {
    Buy(kGun);
}
void M::BuyAmp() {
    Buy(kAmp);
}
void M::BuyHelmet() {
    Buy(kHelmet);
}
void M::BuyLightSword() {
    Buy(kLightSword);
}
void M::BuyLightBomb() {
    Buy(kLightBomb);
}
void M::BuyTankBojo() {
    Buy(kTankBojo);
}
void M::BuyCommanderPistol() {
    Buy(kCommanderPistol);
}
void M::BuyCommanderRifle() {
    Buy(kCommanderRifle);
}
void M::BuyHealAmp() {
    Buy(kHealAmp);
}
void M::BuyDroneAmp() {
    Buy(kDroneAmp);
}
void M::BuyMechBoots() {
    Buy(kMechBoots);
}
void M::BuyMechSuit() {
    Buy(kMechSuit);
}
void M::BuyMissileBojo() {
    Buy(kMissileBojo);
}
void M::BuyHealKit() {
    Buy(kHealKit);
}
void M::BuyMechPistol() {
    Buy(kMechPistol);
}
void M::BuyMechRifle() {
    Buy(kMechRifle);
}
void M::BuyDroneBojo() {
    Buy(kDroneBojo);
}
void M::BuyHealingRifle() {
    Buy(kHealingRifle);
}

// This wrapper and the five after it hand RunPress a single step. Each step tests the balance
// again, and the cap or range where there is one, so repeated calls stop having an effect once a
// condition fails.
void M::rubyToCos() {
    RunPress(tenTime, [this] { RubyToCosmic(); });
}
void M::rubyToCos100() {
    RunPress(tenTime, [this] { RubyToCosmic100(); });
}
void M::criChance() {
    RunPress(tenTime, [this] { UpgradeCriChance(); });
}
void M::criDmg() {
    RunPress(tenTime, [this] { UpgradeCriDamage(); });
}
void M::peneUp() {
    RunPress(tenTime, [this] { UpgradePenetrante(); });
}
void M::addDmg() {
    RunPress(tenTime, [this] { UpgradeDamage(); });
}

// A balance below one ruby (a damaged store) buys nothing either.
void M::RubyToCosmic() {
    Exchange(1, 3000);
}
// The same rate as the single exchange, 3,000 cosmic for each ruby. It is all or nothing: with 99
// rubies no part of it is exchanged.
void M::RubyToCosmic100() {
    Exchange(100, 300000);
}

void M::UpgradeCriChance() {
    if (DataManager::ruby() < kCriChancePrice) return;
    // Written as a negated comparison so that a value that is not a number is refused too; every
    // comparison with NaN is false. The test precedes the payment, so a press at the cap costs
    // nothing.
    if (!(kCriChanceCap - DataManager::criticalPercent() >= kSmallestFloat)) return;
    PayRubies(kCriChancePrice);
    DataManager::criticalPercent(DataManager::criticalPercent() + kPercentStep);
    RefreshLobby([](MainUIManager& ui) { ui.UpdateCriticalPercent(DataManager::criticalPercent()); });
    // Reads the stored value again after the step, so the cap look appears on the very press that
    // reaches it.
    if (AtCap(kCriChanceCap, DataManager::criticalPercent())) {
        EnableText(criPercentMaxText);
        DimLook(criPercentImg);
    }
    UpdateCurrentCriPercent();
}

// Follows the same order as the critical chance step, with its own price and cap: conditions,
// payment, raise, lobby refresh, cap look, current line.
void M::UpgradePenetrante() {
    if (DataManager::ruby() < kPenetrantePrice) return;
    if (!(kPenetranteCap - DataManager::penetrante() >= kSmallestFloat)) return;
    PayRubies(kPenetrantePrice);
    DataManager::penetrante(DataManager::penetrante() + kPercentStep);
    RefreshLobby([](MainUIManager& ui) { ui.UpdatePenetrantePercent(DataManager::penetrante()); });
    if (AtCap(kPenetranteCap, DataManager::penetrante())) {
        EnableText(penetranteMaxText);
        DimLook(penetranteImg);
    }
    UpdateCurrentPenetrate();
}

void M::UpgradeCriDamage() {
    // Taken before the stat changes, so the price belongs to the step being bought. At 9,995 the
    // sum is 10,000 and the step costs 30; at 10,000 it costs 60.
    const std::int64_t n = CriDamageBlocks();
    const std::int64_t price = CriDamagePrice(n);
    // A step whose sum would pass the 32-bit stat is refused before anything is paid.
    const std::optional<std::int32_t> raised = Raised(DataManager::criticalDamage(), kCriDamageStep);
    if (DataManager::ruby() >= price && raised) {
        PayRubies(price);
        DataManager::criticalDamage(*raised);
        RefreshLobby([](MainUIManager& ui) { ui.UpdateCriticalDmg(DataManager::criticalDamage()); });
        // The price just paid, not the next one.
        if (n > 2) WriteText(upCriDamageCost, engine::IntegerText(price));
    }
    // Runs after a refused press as well, where it rewrites the line with the unchanged value.
    UpdateCurrentCriDmg();
}

void M::UpgradeDamage() {
    const std::int64_t m = AddDamageBlocks();
    const std::int64_t price = AddDamagePrice(m);
    // Empty when the stat is within 500 of the 32-bit limit; the press then pays nothing and
    // raises nothing.
    const std::optional<std::int32_t> raised = Raised(DataManager::additionDamage(), kAddDamageStep);
    if (DataManager::ruby() >= price && raised) {
        PayRubies(price);
        DataManager::additionDamage(*raised);
        // The lobby is given atk(), read after the raise, rather than the additional damage that
        // was just stored.
        RefreshLobby([](MainUIManager& ui) { ui.UpdateAtkText(DataManager::atk()); });
        if (m > 2) WriteText(addDmgCostText, engine::IntegerText(price));
    }
    UpdateCurrentDmg();
}

// The four current-value lines read DataManager directly and take no arguments, so they can be
// called at any time to bring a label up to date.
void M::UpdateCurrentCriPercent() {
    WriteText(crtCriPercent, CurrentPrefix() + CurrentPercent(DataManager::criticalPercent()));
}
void M::UpdateCurrentPenetrate() {
    WriteText(crtPenetrate, CurrentPrefix() + CurrentPercent(DataManager::penetrante()));
}
// The stat is a 32-bit integer, which a double holds exactly, so the conversion for the comma
// formatting loses no digits.
void M::UpdateCurrentCriDmg() {
    WriteText(crtCriDmg, CurrentPrefix() + GetThousandCommaText(DataManager::criticalDamage()) + "%");
}
void M::UpdateCurrentDmg() {
    WriteText(crtDmg, CurrentPrefix() + GetThousandCommaText(DataManager::additionDamage()));
}

}  // namespace lobby
