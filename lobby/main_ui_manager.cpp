/*
 * Formats the lobby's stats, balances, prices and drone values and writes each into its text in
 * the scene. InitializeStat pulls the stored values from DataManager and passes them through the
 * Update methods. Item bonuses are not passed in: the methods that show them read the ownership
 * flags themselves, so a changed flag appears only when the matching method runs again. Writes go
 * through two small helpers that skip an empty handle. The remaining methods drive the save and
 * load panels and report leaderboard scores.
 */
#include "lobby/main_ui_manager.h"

#include "battle/number_texts.h"
#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "engine/platform/platform.h"
#include "engine/text/number_text.h"
#include "lobby/lab_price.h"
#include "services/gpgs_ids.h"
#include "services/gpgs_manager.h"
#include "state/data_manager.h"

namespace lobby {

using engine::IntegerText;
using engine::SaturatingAdd;
using state::DataManager;

engine::SceneInstance<MainUIManager> MainUIManager::m_instance;

namespace {

// An empty handle is skipped, so a label that is unset or already gone does not stop the other
// labels from being written.
void Write(const MainUIManager::TextRef& target, std::string text) {
    if (engine::Text* t = target.Get()) t->text = std::move(text);
}

void SetShown(const engine::Handle<engine::Object>& target, bool shown) {
    if (engine::Object* o = target.Get()) o->SetActive(shown);
}

// Halves go to the even neighbour: 0.125 at scale 100 becomes 12.5, rounds to 12 and gives 0.12,
// while 0.375 becomes 37.5, rounds to 38 and gives 0.38.
std::string DecimalText(float x, float scale) {
    // The product in single precision, then widened, rounded and divided in double.
    const float scaled = x * scale;
    // Dividing in double yields the double closest to a value such as 0.47; a single-precision
    // quotient would carry its larger error into the text.
    return engine::DoubleText(engine::RoundHalfEven(static_cast<double>(scaled)) /
                              static_cast<double>(scale));
}

// "% *" (attack drone, no blank) or "% * " (the others) and the multiplier when above 100.
std::string MultiplierText(std::int32_t value, std::int32_t m, const char* separator) {
    std::string s = IntegerText(value);
    // The separator brings the percent sign of the first number with it, so 50 with a multiplier
    // of 260 reads "50% * 260%". A multiplier of 100 changes nothing and is left out, giving
    // "50%".
    if (m > 100) return s + separator + IntegerText(m) + "%";
    return s + "%";
}

}  // namespace

std::string TwoDecimalText(float x) {
    return DecimalText(x, 100.0f);
}
std::string OneDecimalText(float x) {
    return DecimalText(x, 10.0f);
}

std::string MainUIManager::fDoubleToStringNumber(double n) {
    return battle::fDoubleToStringNumber(n);
}
std::string MainUIManager::GetThousandCommaText(double n) {
    return battle::GetThousandCommaText(n);
}

// isEng must be set before this runs, because the last ten calls build their prefix from it. The
// calls write separate labels, so their order is otherwise free. The ten lab prices are not
// written here and need their own Update calls.
void MainUIManager::InitializeStat() {
    UpdateHpText(DataManager::hp());
    UpdateAtkText(DataManager::atk());
    UpdateDefText(DataManager::def());
    UpdateAtkSpeedText(DataManager::atkSpeed());
    UpdateRangeText(DataManager::atkRange());
    UpdateWalkSpdText(DataManager::walkSpd());
    UpdateCrystalText(DataManager::crystal());
    UpdateCosmicText(DataManager::cosmic());
    UpdateRubyText(DataManager::ruby());
    UpdateBlueRubyText(DataManager::blueRuby());
    // The stone label shows the mysticTicket balance.
    UpdateStoneText(DataManager::mysticTicket());
    UpdateSteelText(DataManager::steel());
    UpdateHpCostText(DataManager::hpCost());
    UpdateAtkCostText(DataManager::atkCost());
    UpdateDefCostText(DataManager::defCost());
    UpdateRangeCostText(DataManager::rangeCost());
    UpdateAtkSpeedCostText(DataManager::atkSpeedCost());
    UpdateWalkCostText(DataManager::walkSpdCost());
    UpdateCriticalPercent(DataManager::criticalPercent());
    UpdateCriticalDmg(DataManager::criticalDamage());
    UpdatePenetrantePercent(DataManager::penetrante());
    UpdateCurrentDroneAtk(DataManager::airDroneAtk());
    UpdateCurrentDroneAS(DataManager::airDroneDelay());
    UpdateCurrentTankAtk(DataManager::tankAtk());
    UpdateCurrentTankAS(DataManager::tankDelay());
    UpdateCurrentBomberAtk(DataManager::bombAtk());
    UpdateCurrentBomberAS(DataManager::bombDelay());
    UpdateCurrentBomberRange(DataManager::bombRange());
    UpdateCurrentMedicHeal(DataManager::medicHeal());
    UpdateCurrentMedicDelay(DataManager::medicDelay());
    UpdateCurrentMedicSpd(DataManager::medicSpd());
}

void MainUIManager::UpdateHpText(double hp) {
    Write(hpText, GetThousandCommaText(hp));
}

// The bonus stands beside atk and is not added to it. With an addition of 1005, the mech rifle
// adds 100 (integer division) for 1105, and the amp raises that to 501105.
void MainUIManager::UpdateAtkText(std::int64_t atk) {
    const std::int32_t addition = DataManager::additionDamage();
    std::int32_t bonus = addition;
    // The tenth is taken from the plain addition, not from the running bonus, so the flat item
    // bonuses below never get multiplied. The sums saturate because the addition may already be
    // close to the 32-bit limit.
    if (DataManager::ownMechRifle()) bonus = SaturatingAdd(bonus, addition / 10);
    if (DataManager::ownAmp()) bonus = SaturatingAdd(bonus, 500000);
    if (DataManager::ownCommanderRifle()) bonus = SaturatingAdd(bonus, 1000000);
    Write(atkText, IntegerText(atk) + "+(" + IntegerText(bonus) + ")");
}

// Plain additions are enough here: the bonus is at most 1050000, far below the 32-bit limit.
void MainUIManager::UpdateDefText(std::int64_t def) {
    std::int32_t bonus = 0;
    if (DataManager::ownArmor()) bonus += 50000;
    if (DataManager::ownMechSuit()) bonus += 1000000;
    Write(defText, IntegerText(def) + "+(" + IntegerText(bonus) + ")");
}

// The bonus is written as a reduction. The 0.05 is part of it with or without the gun, so the
// brackets hold 0.15 with it and 0.05 without.
void MainUIManager::UpdateAtkSpeedText(float atkSpeed) {
    float bonus = DataManager::ownGun() ? 0.1f : 0.0f;
    bonus += 0.05f;
    Write(atkSpeedText, TwoDecimalText(atkSpeed) + "-(" + engine::FloatText(bonus) + ")");
}

void MainUIManager::UpdateRangeText(float range) {
    Write(atkRangeText, OneDecimalText(range));
}

void MainUIManager::UpdateWalkSpdText(float speed) {
    Write(walkSpdText, OneDecimalText(speed) + "+(" + (DataManager::ownBoots() ? "2" : "0") + ")");
}

void MainUIManager::UpdateCriticalPercent(float critical) {
    // The 20 is shown even without an item; the helmet makes it 50.
    const int bonus = 20 + (DataManager::ownHelmet() ? 30 : 0);
    Write(criChanceText, TwoDecimalText(critical) + "+(" + IntegerText(bonus) + ")%");
}

void MainUIManager::UpdateCriticalDmg(std::int32_t critical) {
    std::int32_t shown = critical;
    // The pistol adds 7 for each full hundred. Dividing first drops the remainder: 250 gives 2 * 7
    // = 14 and shows 264, and a value below 100 gains nothing. Unlike the bonuses below, this part
    // goes into the main number and not into the brackets.
    if (DataManager::ownMechPistol())
        shown = SaturatingAdd(critical, engine::SaturatingMul(critical / 100, 7));
    std::int32_t bonus = 0;
    if (DataManager::ownPistol()) bonus += 3000;
    if (DataManager::ownGeneralRifle()) bonus += 100000;
    if (DataManager::ownPlasmaRifle()) bonus += 300000;
    Write(criDmgText, IntegerText(shown) + "+(" + IntegerText(bonus) + ")%");
}

void MainUIManager::UpdatePenetrantePercent(float penetrante) {
    Write(penetranteText,
          TwoDecimalText(penetrante) + "+(" + (DataManager::ownLightSword() ? "30" : "0") + ")%");
}

// One balance feeds two labels in two formats, so a change of crystal should come through here to
// keep both in step.
void MainUIManager::UpdateCrystalText(double crystal) {
    Write(crystalText, fDoubleToStringNumber(crystal));
    UpdateCrystalNatural(crystal);
}
void MainUIManager::UpdateCrystalNatural(double crystal) {
    Write(crystalText2, GetThousandCommaText(crystal));
}
// The comma format takes a double, which holds whole numbers exactly up to 2^53; above that the
// last digits shown may be rounded. The same holds for the other 64-bit balances and costs below.
void MainUIManager::UpdateCosmicText(std::int64_t v) {
    Write(cosmicText, GetThousandCommaText(static_cast<double>(v)));
}
void MainUIManager::UpdateRubyText(std::int64_t v) {
    Write(rubyText, GetThousandCommaText(static_cast<double>(v)));
}
void MainUIManager::UpdateBlueRubyText(std::int64_t v) {
    Write(blueRubyText, GetThousandCommaText(static_cast<double>(v)));
}
void MainUIManager::UpdateStoneText(std::int64_t v) {
    Write(stoneText, GetThousandCommaText(static_cast<double>(v)));
}
void MainUIManager::UpdateSteelText(std::int64_t v) {
    Write(steelText, GetThousandCommaText(static_cast<double>(v)));
}

void MainUIManager::UpdateHpCostText(double v) {
    Write(HpCostText, fDoubleToStringNumber(v));
}
void MainUIManager::UpdateAtkCostText(double v) {
    Write(AtkCostText, fDoubleToStringNumber(v));
}
void MainUIManager::UpdateDefCostText(double v) {
    Write(DefCostText, fDoubleToStringNumber(v));
}
void MainUIManager::UpdateAtkSpeedCostText(std::int64_t v) {
    Write(AtkSpeedCostText, fDoubleToStringNumber(static_cast<double>(v)));
}
void MainUIManager::UpdateRangeCostText(std::int64_t v) {
    Write(RangeCostText, fDoubleToStringNumber(static_cast<double>(v)));
}
void MainUIManager::UpdateWalkCostText(std::int64_t v) {
    Write(WalkCostText, fDoubleToStringNumber(static_cast<double>(v)));
}

// The argument is the input of LabPrice, not the price on the label, so a caller must not convert
// it beforehand. The other nine lab labels work the same way.
void MainUIManager::UpdateDroneAtkText(std::int32_t c) {
    Write(AirDroneAtkText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateDroneSpdText(std::int32_t c) {
    Write(AirDroneSpdText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateTankAtkText(std::int32_t c) {
    Write(TankAtkText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateTankSpdText(std::int32_t c) {
    Write(TankSpdText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateBomberAtkText(std::int32_t c) {
    Write(BomberAtkText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateBomberSpdText(std::int32_t c) {
    Write(BomberSpdText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateBomberRangeText(std::int32_t c) {
    Write(BomberRangeText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateMedicHealText(std::int32_t c) {
    Write(MedicHealText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateMedicDelayText(std::int32_t c) {
    Write(MedicDelayText, IntegerText(LabPrice(c)));
}
void MainUIManager::UpdateMedicSpdText(std::int32_t c) {
    Write(MedicSpdText, IntegerText(LabPrice(c)));
}

// The item factors multiply each other: amp 130, with the bojo 130 * 120 / 100 = 156, with the
// suit 312. The stat itself stays unmultiplied in the text, so 50 reads "50% *312%".
void MainUIManager::UpdateCurrentDroneAtk(std::int32_t droneAtk) {
    std::int32_t m = DataManager::ownDroneAmp() ? 130 : 100;
    // Multiplying before dividing matters in integers: 130 / 100 first would be 1 and lose the
    // amp's share.
    if (DataManager::ownDroneBojo()) m = m * 120 / 100;
    if (DataManager::ownPlasmaSuit()) m *= 2;
    Write(CrtAirDroneAtkText, CurrentPrefix() + MultiplierText(droneAtk, m, "% *"));
}

void MainUIManager::UpdateCurrentTankAtk(std::int32_t tankAtk) {
    std::int32_t m = DataManager::ownDroneAmp() ? 130 : 100;
    if (DataManager::ownPlasmaSuit()) m *= 2;
    Write(CrtTankAtkText, CurrentPrefix() + MultiplierText(tankAtk, m, "% * "));
}

// Missile bojo and amp give 150 * 130 / 100 = 195, and the suit doubles that to 390.
void MainUIManager::UpdateCurrentBomberAtk(std::int32_t bombAtk) {
    std::int32_t m = DataManager::ownMissileBojo() ? 150 : 100;
    if (DataManager::ownDroneAmp()) m = m * 130 / 100;
    if (DataManager::ownPlasmaSuit()) m *= 2;
    Write(CrtBomberAtkText, CurrentPrefix() + MultiplierText(bombAtk, m, "% * "));
}

// Amp and kit together give 500 * 2 = 1000; the kit alone gives 200.
void MainUIManager::UpdateCurrentMedicHeal(std::int32_t medicHeal) {
    std::int32_t m = DataManager::ownHealAmp() ? 500 : 100;
    if (DataManager::ownHealKit()) m *= 2;
    Write(CrtMedicHealText, CurrentPrefix() + MultiplierText(medicHeal, m, "% * "));
}

// The item's reduction is a fixed suffix and is not subtracted from v. The tank and bomber delays
// below follow the same rule.
void MainUIManager::UpdateCurrentDroneAS(float v) {
    Write(CrtAirDroneSpdText,
          CurrentPrefix() + TwoDecimalText(v) + (DataManager::ownDroneBojo() ? "-(0.01)" : ""));
}
void MainUIManager::UpdateCurrentTankAS(float v) {
    Write(CrtTankSpdText,
          CurrentPrefix() + TwoDecimalText(v) + (DataManager::ownTankParts() ? "(-0.2)" : ""));
}
void MainUIManager::UpdateCurrentBomberAS(float v) {
    Write(CrtBomberSpdText,
          CurrentPrefix() + TwoDecimalText(v) + (DataManager::ownLightBomb() ? "(-1.0)" : ""));
}
// No item flag is read here, so this text needs rewriting only when the value or the language
// changes.
void MainUIManager::UpdateCurrentMedicDelay(float v) {
    Write(CrtMedicDelayText, CurrentPrefix() + TwoDecimalText(v));
}
void MainUIManager::UpdateCurrentMedicSpd(std::int32_t v) {
    Write(CrtMedicSpdText, CurrentPrefix() + IntegerText(v));
}
// The +3 is only displayed next to v, never added to it.
void MainUIManager::UpdateCurrentBomberRange(std::int32_t v) {
    std::string text = CurrentPrefix() + IntegerText(v);
    if (DataManager::ownMissileBojo()) text += isEng ? "(+3)" : "+(+3)";
    Write(CrtBomberRangeText, text);
}

// Saving and loading share one overlay and one caption, so each must write its caption; otherwise
// a load after a save would still read "Saving..". The caption is set before the overlay is shown.
void MainUIManager::SaveScreen() {
    Write(saveLoadText, DataManager::isEnglish() ? "Saving.." : "저장중..");
    SetShown(saveLoadScreen, true);
}
void MainUIManager::LoadScreen() {
    Write(saveLoadText, DataManager::isEnglish() ? "Loading.." : "불러오는중..");
    SetShown(saveLoadScreen, true);
}
// This closes only the overlay; the result panels are separate objects, and showing one of them
// does not close the overlay either.
void MainUIManager::HideSaveLoadScreen() {
    SetShown(saveLoadScreen, false);
}
void MainUIManager::saveSuccessUI() {
    SetShown(saveSuccess, true);
}
void MainUIManager::saveFailUI() {
    SetShown(saveFail, true);
}
// Only the text changes here; saveFailUI opens the panel. An empty reason clears the one left by
// an earlier failure.
void MainUIManager::ShowSaveFailReason(const std::string& reason) {
    if (engine::Text* t = saveFailReason.Get()) t->text = reason;
}
void MainUIManager::loadSuccessUI() {
    SetShown(loadSuccess, true);
}
void MainUIManager::loadFailUI() {
    SetShown(loadFail, true);
}

void MainUIManager::SendDataToLeaderBoard() {
    auto* gpgs = services::GPGSManager::Instance();
    if (!gpgs) return;
    // When signed out, this call only starts the login and sends nothing; the scores go out on a
    // later call made once signed in.
    if (!gpgs->isAuthenticated()) {
        gpgs->Login();
        return;
    }
    using services::GPGSIds;
    auto& platform = engine::platform::gameServices();
    // The outcome of each report is dropped, so a failed one is neither shown nor retried here.
    auto ignore = [](bool) {};
    platform.ReportLeaderboardScore(GPGSIds::leaderboard_defense_top_stage(), DataManager::maxDefenseLevel(),
                                    ignore);
    platform.ReportLeaderboardScore(GPGSIds::leaderboard_earned_cosmic_matter(), DataManager::earnCosmic(),
                                    ignore);
    platform.ReportLeaderboardScore(GPGSIds::leaderboard_kill_count(), DataManager::killMonster(), ignore);
    platform.ReportLeaderboardScore(GPGSIds::leaderboard_boss_kill_count(), DataManager::killBoss(), ignore);
    // The level is widened before the subtraction so that 1 can be taken from any 32-bit value
    // without overflow; a level of 12 is reported as 11.
    platform.ReportLeaderboardScore(GPGSIds::leaderboard_mystic_planet_stage(),
                                    static_cast<std::int64_t>(DataManager::unknownMaxLevel()) - 1, ignore);
}

}  // namespace lobby
