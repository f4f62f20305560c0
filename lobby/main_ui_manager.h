#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/scene_instance.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "state/property_table.h"

namespace lobby {

// The lobby's main screen: owns every number the lobby shows about the squad. Each operation
// formats the value it is given (reading item flags at the moment of the call) and writes one text.
// It also prepares the lobby when the scene starts and serves the lobby's settings and menu buttons
// (bound by method name in the scene).
class MainUIManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ObjectRef = engine::Handle<engine::Object>;

    // The lobby's screen, or nothing outside the lobby.
    static MainUIManager* instance() { return m_instance.Get(); }

    bool isEng = false;
    TextRef hpText, atkText, defText, atkSpeedText, atkRangeText, walkSpdText;
    TextRef criChanceText, criDmgText, penetranteText;
    TextRef crystalText, crystalText2, cosmicText, rubyText, blueRubyText, stoneText, steelText;
    TextRef HpCostText, AtkCostText, DefCostText, AtkSpeedCostText, RangeCostText, WalkCostText;
    TextRef AirDroneAtkText, AirDroneSpdText, TankAtkText, TankSpdText, BomberAtkText, BomberSpdText,
        BomberRangeText, MedicHealText, MedicDelayText, MedicSpdText;
    TextRef CrtAirDroneAtkText, CrtAirDroneSpdText, CrtTankAtkText, CrtTankSpdText, CrtBomberAtkText,
        CrtBomberSpdText, CrtBomberRangeText, CrtMedicHealText, CrtMedicDelayText, CrtMedicSpdText;
    ObjectRef saveLoadScreen, saveSuccess, saveFail, loadSuccess, loadFail;
    TextRef saveLoadText;
    // Why a save was refused, on the save failure panel (empty for a plain failure).
    TextRef saveFailReason;

    // The hub: settings buttons (one of each pair shown), the production models, the
    // natural-crystal display, the tutorial pages, the guide button and the statistics panel.
    ObjectRef vibeOnBtn, vibeOffBtn, muteOnBtn, muteOffBtn;
    ObjectRef purifier, extractor, mysticExtractor, rubyExtractor;
    ObjectRef crystal2Object;
    engine::Handle<engine::InputField> couponInput;
    ObjectRef tutorial, tutorial2, upgradeBoard;
    ObjectRef guideBtn;
    TextRef infoTitle, infoCrystal, infoCosmic, infoKill, infoKillBoss, infoRuby, infoBlue, infoTitan,
        infoInjury;

    void InitializeStat();
    // Writes again every text whose bonus shows the one-time item flag `flag` (after a purchase),
    // so none stays stale until the lobby reloads. A flag no text shows writes nothing.
    void UpdateTextsShowingFlag(state::PropertyId flag);

    void UpdateHpText(double hp);
    void UpdateAtkText(std::int64_t atk);
    void UpdateDefText(std::int64_t def);
    void UpdateAtkSpeedText(float atkSpeed);
    void UpdateRangeText(float range);
    void UpdateWalkSpdText(float speed);
    void UpdateCriticalPercent(float critical);
    void UpdateCriticalDmg(std::int32_t critical);
    void UpdatePenetrantePercent(float penetrante);

    void UpdateCrystalText(double crystal);
    void UpdateCrystalNatural(double crystal);
    void UpdateCosmicText(std::int64_t cosmic);
    void UpdateRubyText(std::int64_t ruby);
    void UpdateBlueRubyText(std::int64_t blueruby);
    void UpdateStoneText(std::int64_t ticket);
    void UpdateSteelText(std::int64_t steel);
    void UpdateHpCostText(double hpcost);
    void UpdateAtkCostText(double atkcost);
    void UpdateDefCostText(double defcost);
    void UpdateAtkSpeedCostText(std::int64_t ascost);
    void UpdateRangeCostText(std::int64_t rangecost);
    void UpdateWalkCostText(std::int64_t walkcost);

    void UpdateDroneAtkText(std::int32_t dronAtkCost);
    void UpdateDroneSpdText(std::int32_t droneSpdCost);
    void UpdateTankAtkText(std::int32_t tankAtkcost);
    void UpdateTankSpdText(std::int32_t tankSpdCost);
    void UpdateBomberAtkText(std::int32_t BombAtkcost);
    void UpdateBomberSpdText(std::int32_t BombSpdCost);
    void UpdateBomberRangeText(std::int32_t BombRangeCost);
    void UpdateMedicHealText(std::int32_t MedicHealCost);
    void UpdateMedicDelayText(std::int32_t MedicDelayCost);
    void UpdateMedicSpdText(std::int32_t MedicSpdCost);

    void UpdateCurrentDroneAtk(std::int32_t droneAtk);
    void UpdateCurrentTankAtk(std::int32_t tankAtk);
    void UpdateCurrentBomberAtk(std::int32_t bombAtk);
    void UpdateCurrentMedicHeal(std::int32_t medicHeal);
    void UpdateCurrentDroneAS(float droneAS);
    void UpdateCurrentTankAS(float tankSpd);
    void UpdateCurrentBomberAS(float bombAS);
    void UpdateCurrentMedicDelay(float medicDelay);
    void UpdateCurrentMedicSpd(std::int32_t medicSpd);
    void UpdateCurrentBomberRange(std::int32_t bombRange);

    // The save and load overlay and its result panels.
    void SaveScreen();
    void LoadScreen();
    void HideSaveLoadScreen();
    void saveSuccessUI();
    void saveFailUI();
    void ShowSaveFailReason(const std::string& reason);
    void loadSuccessUI();
    void loadFailUI();

    // Reports the five leaderboard scores (signing in first when signed out).
    void SendDataToLeaderBoard();

    // Settings buttons.
    void MuteOn();
    void MuteOff();
    void VibeOn();
    void VibeOff();
    void ShowNaturalCrystal();
    // The page the lobby's map view opens on next time.
    void SetStart(int panelIndex);
    void CouponReset();

    // Cloud save and load (the cloud service drives the overlay and the result panels).
    void Save();
    void Load();

    // Online and outside services.
    void ShowAchivement();
    void ShowLeader();
    void Share();
    void OpenStore();
    void OpenCafe();
    void OpenGuide();
    void OpenKaKao();
    void GameExit();
    void RestartScene();

    void TutorialClose();
    void ShowPlayInfo();

    const engine::MethodTable& Methods() const override;
    // The scene objects of the screen by field name (scripted runs address them).
    static const engine::FieldTable& Fields();

    // The shared number formats, as the lobby offers them.
    static std::string fDoubleToStringNumber(double n);
    static std::string GetThousandCommaText(double n);

  protected:
    // Subscribes to what the stored state and the services report (lobby/main_ui_answers.cpp).
    void OnCreate() override;
    // The start-up runs before the screen's first frame, once every object of the scene exists.
    void OnStart() override;

  private:
    std::string CurrentPrefix() const { return isEng ? "Current : " : "현재 : "; }
    // Only the scene's one screen, the one instance() gives, answers.
    bool Answers() { return instance() == this; }
    std::vector<engine::Subscription> answers_;  // end with the screen
    static engine::SceneInstance<MainUIManager> m_instance;
};

// The lobby's decimal forms: a single-precision value rounded to two (or one) decimals, halves
// to even, in the general decimal form ("0.47", "2").
std::string TwoDecimalText(float x);
std::string OneDecimalText(float x);

}  // namespace lobby
