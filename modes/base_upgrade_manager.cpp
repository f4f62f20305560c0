/*
 * Sells the base's upgrades for steel through one table-driven purchase routine. The line handlers
 * pass their row of kLines to Upgrade, which checks the conditions, takes the payment, stores the
 * next level and rewrites the row's texts; the cannon itself is a one-time flag with its own
 * routine. Levels live in DataManager and are read afresh for each purchase, so the panel holds
 * just its widget handles and the language flag. OnCreate has to set that flag before OnStart or a
 * purchase writes a current value, while OnEnable redraws markers and prices.
 */
#include "modes/base_upgrade_manager.h"

#include <string>

#include "engine/text/number_text.h"
#include "modes/base_shop.h"
#include "modes/def_in_game_ui_manager.h"
#include "modes/defense_manager.h"
#include "modes/stored_levels.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;
using state::PropertyId;
using U = BaseUpgradeManager;

namespace {

constexpr std::int32_t kCannonPrice = 2500;

// A handle that resolves to nothing is skipped, so a panel lacking one widget still runs the rest
// of its purchase.
void Write(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}
std::string Digits(std::int64_t v) {
    return engine::IntegerText(v);
}

// How a line writes its current value: the number it shows for level n, and the words around it.
enum class Shown {
    Hp,
    Fix,
    Turrets,
    TurretDamage,
    TurretDelay,
    TurretReach,
    CannonDamage,
    CannonDelay,
    CannonReach
};

// Turns a level into the figure the player reads: level 3 gives 190 hit points, 65% turret damage
// and a turret delay of 1.85. The HUD's UpdateBaseInfo and the setting methods of the turret and
// cannon repeat these damage, delay and reach formulas, so a changed constant has to change there
// too or the panel will disagree with the battle.
std::string ValueOf(Shown shown, std::int32_t n) {
    switch (shown) {
        case Shown::Hp:
            return Digits(30 * n + 100);
        case Shown::Fix:
            return Digits(n);
        case Shown::Turrets:
            return Digits(n);
        case Shown::TurretDamage:
            return Digits(5 * n + 50) + "%";
        case Shown::TurretDelay:
            return DelayText(2 - 0.05 * n);
        case Shown::TurretReach:
            return Digits(n + 10);
        case Shown::CannonDamage:
            return Digits(20 * n + 500) + "%";
        case Shown::CannonDelay:
            return DelayText(3 - 0.05 * n);
        case Shown::CannonReach:
            return Digits(n + 50);
    }
    // Reached just for a value outside the enum; the switch has no default, which lets a compiler
    // warn when a new kind lacks its case.
    return {};
}

}  // namespace

// One upgrade line as data. The pointers to members name widgets of the panel without needing an
// instance, so a constant table can describe them and each use binds them with this->*. Rows are
// filled by position, so the field order here must match the rows of kLines.
struct BaseUpgradeManager::Line {
    PropertyId level;
    std::int32_t cap;
    std::int32_t priceStep, priceBase;
    bool needsCannon;
    bool showsTurret;  // a purchase shows the new turret at once
    Shown shown;
    TextRef U::*current;
    TextRef U::*cost;
    ImageRef U::*markerImage;
    TextRef U::*markerText;

    std::int32_t Level() const { return StoredLevel(level, cap); }
    // The price of going from level n to n + 1, widened to 64 bits before the multiplication.
    // Turrets cost 1000 at level 0 and 2000 * 1 + 1000 = 3000 at level 1.
    std::int64_t Price(std::int32_t n) const { return static_cast<std::int64_t>(priceStep) * n + priceBase; }
};

namespace {

// The two numbers after the cap are the price step and the price base, so the hit point line costs
// 100, 120, 140 and so on. The first flag ties a row to owning the cannon, the second makes a
// purchase show a turret.
const U::Line kLines[] = {
    {PropertyId::baseHp, kBaseHpCap, 20, 100, false, false, Shown::Hp, &U::currentHpText, &U::hpCost,
     &U::hpImg, &U::maxHpText},
    {PropertyId::baseFix, kBaseFixCap, 100, 200, false, false, Shown::Fix, &U::currentFixText, &U::fixCost,
     &U::fixImg, &U::maxFixText},
    {PropertyId::baseTurret, kTurretCap, 2000, 1000, false, true, Shown::Turrets, &U::currentTurretText,
     &U::turretCost, &U::buyTurretImg, &U::maxTurretText},
    {PropertyId::baseTurretDmg, kTurretDmgCap, 20, 100, false, false, Shown::TurretDamage, &U::currentAtkText,
     &U::atkCost, &U::atkImg, &U::maxAtkText},
    {PropertyId::baseTurretDelay, kTurretDelayCap, 20, 100, false, false, Shown::TurretDelay,
     &U::currentAsText, &U::asCost, &U::imageAS, &U::maxASText},
    {PropertyId::baseTurretRange, kTurretRangeCap, 20, 100, false, false, Shown::TurretReach,
     &U::currentRangeText, &U::rangeCost, &U::imageRange, &U::maxRangeText},
    {PropertyId::baseCannonDmg, kCannonDmgCap, 30, 150, true, false, Shown::CannonDamage,
     &U::currentCannonAtk, &U::cannonAtkCost, &U::cannonAtkImg, &U::maxCannonAtk},
    {PropertyId::baseCannonDelay, kCannonDelayCap, 30, 150, true, false, Shown::CannonDelay,
     &U::currentCannonAs, &U::cannonAsCost, &U::cannonAsImg, &U::maxCannonAs},
    {PropertyId::baseCannonReach, kCannonReachCap, 30, 150, true, false, Shown::CannonReach,
     &U::currentCannonReach, &U::cannonReachCost, &U::cannonReachImg, &U::maxCannonReach},
};
// These names bind to rows by index. Inserting or reordering rows without adjusting them would
// make a button sell a different line, and the compiler would not notice.
const U::Line& kHp = kLines[0];
const U::Line& kFix = kLines[1];
const U::Line& kTurrets = kLines[2];
const U::Line& kTurretDmg = kLines[3];
const U::Line& kTurretDelay = kLines[4];
const U::Line& kTurretRange = kLines[5];
const U::Line& kCannonDmg = kLines[6];
const U::Line& kCannonDelay = kLines[7];
const U::Line& kCannonReach = kLines[8];

void ShowNewWeapon() {
    if (DefenseManager* defence = DefenseManager::instance()) defence->SetTurret();
}

void RefreshHud() {
    if (DefInGameUIManager* hud = DefInGameUIManager::instance()) {
        hud->UpdateBaseInfo();
        hud->UpdateSteelText(DataManager::steel());
    }
}

}  // namespace

// The strings are what a lookup by name has to match, separately from the C++ method names, so
// renaming a method leaves its string to be kept or changed on purpose. The table is built once,
// on top of Behaviour's own entries.
const engine::MethodTable& BaseUpgradeManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("UpgradeBaseHP", &U::UpgradeBaseHP)
                                             .Add("UpgradeBaseFix", &U::UpgradeBaseFix)
                                             .Add("BuyDefenseTurret", &U::BuyDefenseTurret)
                                             .Add("UpgradeTurretAtk", &U::UpgradeTurretAtk)
                                             .Add("UpgradeAS", &U::UpgradeAS)
                                             .Add("UpgradeRange", &U::UpgradeRange)
                                             .Add("BuyCannon", &U::BuyCannon)
                                             .Add("CannonAtkUp", &U::CannonAtkUp)
                                             .Add("CannonAsUp", &U::CannonAsUp)
                                             .Add("CannonReachUp", &U::CannonReachUp);
    return t;
}

// Runs each time the panel is enabled, so markers and prices follow levels that changed while it
// was closed. ShowMarker can run again on a marked line without a further effect. A line at its
// cap still gets a price written, although Upgrade refuses that step.
void BaseUpgradeManager::OnEnable() {
    for (const Line& line : kLines)
        if (line.Level() >= line.cap) ShowMarker(this->*line.markerImage, this->*line.markerText);
    if (DataManager::baseCannon()) ShowMarker(cannonImg, maxCannon);
    for (const Line& line : kLines) Write(this->*line.cost, Digits(line.Price(line.Level())));
}

void BaseUpgradeManager::OnCreate() {
    // Copied before anything the panel writes, so a purchase in the frame the panel first opens
    // already speaks the player's language.
    english = DataManager::isEnglish();
}

void BaseUpgradeManager::OnStart() {
    // Without the English flag this class leaves the titles and descriptions as they are; the
    // current values are written in either language.
    if (english) WriteEnglishLabels();
    for (const Line& line : kLines) WriteCurrent(line, line.Level(), true);
}

void BaseUpgradeManager::WriteEnglishLabels() {
    Write(baseUpgradeTitle, "Base Upgrade");
    Write(hpMaxExp, "Max : 1000");
    Write(fixMaxExp, "Max : 10 per sec");
    Write(turretMaxExp, "Max : 2");
    Write(turretAtkMaxExp, "Max : 2000%");
    Write(turretAsMaxExp, "Max : 0.2");
    Write(turretRangeMaxExp, "Max : 35");
    Write(cannonDelayMaxExp, "Max : 1.0");
    Write(cannonUpMaxExp, "Max : 10000%");
    Write(cannonReachMaxExp, "Max : 80");
    Write(hpUpTitle, "Base Hp Up");
    Write(fixUpTitle, "Base Fix Up");
    Write(buyTurretTitle, "Buy Base Turret");
    Write(turretAtkUpTitle, "Turret Damage Up");
    Write(turretAsUpTitle, "Turret Delay Reduce");
    Write(turretRangeUpTitle, "Turret Range Up");
    Write(cannonTitle, "Buy Base Cannon");
    Write(cannonUpTitle, "Cannon Upgrade");
    Write(cannonDelayTitle, "Cannon Delay Reduce");
    Write(cannonReachTitle, "Cannon Reach Up");
    // Marker texts get their word here even while hidden; ShowMarker later just enables them.
    for (TextRef U::*marker :
         {&U::maxHpText, &U::maxFixText, &U::maxTurretText, &U::maxAtkText, &U::maxASText, &U::maxRangeText,
          &U::maxCannon, &U::maxCannonAtk, &U::maxCannonAs, &U::maxCannonReach})
        Write(this->*marker, "Max");
    Write(upgradeHpText, "Increase 30 HP");
    Write(upgradeFixText, "Increase 1 Fix Per Second");
    Write(buyTurretText, "Buy 1 Defense Turret(Apply Korrin Critical Damage)");
    Write(upgradeAtkText, "Turret damage +5 % ");
    Write(upgradeAtkSpeedText, "Turret Attack Delay Reduce -0.05");
    Write(upgradeAtkRangeText, "Turret Reach +1");
    Write(buyCannonText, "Buy Cannon Turret(Radial Damage,Apply Korrin Critical Damage)");
    Write(cannonAtkUpText, "Cannon Damage Increase 20%");
    Write(cannonAsText, "Cannon delay reduce 0.05");
    Write(cannonReachText, "Cannon Reach +1");
}

// The cannon's three lines always carry a colon; the first six only in the panel's start texts.
void BaseUpgradeManager::WriteCurrent(const Line& line, std::int32_t n, bool startForm) {
    // At hit point level 3 the English start text is "Current : 190", and buying level 4 turns it
    // into "Current 220". The cannon delay at level 2 reads "Current : 2.9" in both forms.
    const bool cannon = line.needsCannon;
    const bool colon = startForm || cannon;
    const std::string value = ValueOf(line.shown, n);
    std::string text;
    if (english) {
        text = colon ? "Current : " : "Current ";
        text += value;
        if (line.shown == Shown::Fix) text += " per second";
    } else if (line.shown == Shown::Fix) {
        text = (colon ? "현재 초당 : " : "현재 초당 ") + value;
    } else if (line.shown == Shown::Turrets) {
        text = (colon ? "현재 소유 : " : "현재 소유 ") + value;
    } else {
        text = (colon ? "현재 : " : "현재 ") + value;
    }
    Write(this->*line.current, std::move(text));
}

// The shared purchase. Refusals return silently before anything is changed, and payment is the
// last check, so steel is never taken for a line that is capped or lacks its cannon. With hit
// points at level 3 and 160 steel, the price 20 * 3 + 100 takes all of it, level 4 is stored and
// the price text becomes 180.
void BaseUpgradeManager::Upgrade(const Line& line) {
    if (line.needsCannon && !DataManager::baseCannon()) return;
    const std::int32_t n = line.Level();
    if (n >= line.cap) return;
    if (!PaySteel(line.Price(n))) return;
    // The level is stored before the turret and HUD refresh below, because the HUD takes its
    // figures from the stored levels and balance, not from this call.
    DataManager::Set(line.level, n + 1);
    if (n + 1 >= line.cap) ShowMarker(this->*line.markerImage, this->*line.markerText);
    WriteCurrent(line, n + 1, false);
    Write(this->*line.cost, Digits(line.Price(n + 1)));
    if (line.showsTurret) ShowNewWeapon();
    RefreshHud();
}

// The cannon needs weapon lab level 1 and can be bought once. The flag set here is what opens the
// three cannon lines in Upgrade, so it is stored only after the payment succeeds. Their price
// texts need no update, since OnEnable writes them whether or not the cannon is owned.
void BaseUpgradeManager::BuyCannon() {
    if (WeaponLabLevel() < 1 || DataManager::baseCannon()) return;
    if (!PaySteel(kCannonPrice)) return;
    DataManager::baseCannon(true);
    ShowMarker(cannonImg, maxCannon);
    ShowNewWeapon();
    RefreshHud();
}

void BaseUpgradeManager::UpgradeBaseHP() {
    Upgrade(kHp);
}
void BaseUpgradeManager::UpgradeBaseFix() {
    Upgrade(kFix);
}
void BaseUpgradeManager::BuyDefenseTurret() {
    Upgrade(kTurrets);
}
void BaseUpgradeManager::UpgradeTurretAtk() {
    Upgrade(kTurretDmg);
}
void BaseUpgradeManager::UpgradeAS() {
    Upgrade(kTurretDelay);
}
void BaseUpgradeManager::UpgradeRange() {
    Upgrade(kTurretRange);
}
void BaseUpgradeManager::CannonAtkUp() {
    Upgrade(kCannonDmg);
}
void BaseUpgradeManager::CannonAsUp() {
    Upgrade(kCannonDelay);
}
void BaseUpgradeManager::CannonReachUp() {
    Upgrade(kCannonReach);
}

}  // namespace modes
