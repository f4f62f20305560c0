#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/camera/follow_camera.h"
#include "engine/core/event.h"
#include "engine/core/scene_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace battle {

// The battle HUD: currency counters, the soldier's hit points, the display settings, the skill
// buttons, tooltips, the anti-macro prompt, the game-over panel, the camera views and the
// mission board. Units change it only through its operations; its display settings reach them
// through the static events below, which belong to the class and outlive every scene.
class InGameUIManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ObjectRef = engine::Handle<engine::Object>;
    using ToggleRef = engine::Handle<engine::Toggle>;
    using ButtonRef = engine::Handle<engine::Button>;
    // The handler of six of the events: no arguments, no result.
    using ChainFunction = std::function<void()>;

    // Raised when the damage-number, effects and joystick toggles turn on or off. A unit
    // subscribes when it starts and holds the Subscription, so it leaves when destroyed.
    static engine::Event<> DmgTextOn, DmgTextOff;
    static engine::Event<> particleOn, particleOff;
    static engine::Event<> joystickOn, joystickOff;
    // Raised with the boss-only targeting toggle's new state.
    static engine::Event<bool> bossAttackToggleEvent;

    // The current HUD, looked up in the loaded scene once the held one is gone.
    static InGameUIManager* instance() { return m_instance.Get(); }

    // Counters.
    TextRef crystalText, cosmicText, rubyText, blueText, stoneText, steelText, hpText;
    engine::Handle<engine::Slider> hpSlider;

    // The soldier's hit points: the maximum of the bar and the last value the soldier reported.
    double MaxHP = 0;
    double HP = 0;

    // The currencies at battle start; the results panel shows what was earned since.
    double firstCrystal = 0;
    std::int64_t firstCosmic = 0, firstRuby = 0, firstBlueruby = 0, firstMystic = 0, firstSteel = 0;

    // Settings widgets.
    ToggleRef damageToggle, particleToggle, joystickToggle, quickMenuToggle, missionToggle, toggle,
        bossAttackToggle;
    ObjectRef joystick;
    engine::Handle<engine::RectTransform> joystickObj;
    ObjectRef quickRestart, quickLobby, missionBoard;
    engine::Handle<engine::VerticalLayoutGroup> missionVertical;
    ObjectRef vibeOnBtn, vibeOffBtn, muteOnBtn, muteOffBtn;

    // Skill buttons.
    ButtonRef boostBtn, turretBtn, healBtn;

    // Permanent-item badges.
    ObjectRef buffObject, extractorBuffImg, cosmicBuffImg, mysticBuffImg, miningBuffImg, redBuffImg;

    // Panels.
    ObjectRef MacroPreventUI;
    engine::Handle<engine::RectTransform> MacroPreventBack;
    ObjectRef gameoverUI, toolTip;
    TextRef toolTipText;

    // Camera views.
    engine::Handle<engine::FollowCamera> MainCam;
    int viewLevel = 1;

    // The mission board's rows.
    ObjectRef missionPenel1, missionPenel2;
    TextRef missionText1, missionText2, missionNumText1, missionNumText2;

    std::string sceneName;
    bool english = false;

    // Counters: crystals as the big-number text, the others as the thousands text. Callers pass
    // the new stored total.
    void UpdateCrystal(double cryst);
    void UpdateCosmic(std::int64_t cos);
    void UpdateRuby(std::int64_t ruby);
    void UpdateBlueRuby(std::int64_t ruby);
    void UpdateStone(std::int64_t stone);
    void UpdateSteelText(std::int64_t steel);
    // The hit-point bar and text; a negative value shows as 0.
    void UpdateHpText(double hp);
    // Takes the battle-start snapshot and refreshes every counter.
    void InitializeResource();

    void SetActiveGameoverUI(bool active);
    void ToolTipOn(const std::string& tip);
    void ToolTipOff();
    void DisableSkill();
    // All three skill buttons usable again, the heal button included without a healing drone.
    void EnableSkill();

    // Shows the anti-macro prompt with its close button somewhere new each time.
    void ShowMacroPrevent();
    // The camera button: cycles three follow heights and distances.
    void ViewChange();

    // Settings, from buttons or code. A toggle set from code runs its change handler as a
    // touch does, and only when its state changes.
    void DamageTextOn();
    void DamageTextOff();
    void ParticleOn();
    void ParticleOff();
    void JoystickOn();
    void JoystickOff();
    void VibeOn();
    void VibeOff();
    void MuteOn();
    void MuteOff();
    void JoyStickOnRight();
    void JoyStickOnLeft();

    // The mission board: a field index 1..20 or a boss index of the boss board; an index
    // without a row, or a counter past its limit, leaves the text as it is.
    void UpdateMissionBoard(int index);
    void UpdateMissionBossBoard(int index);

    // Restart buttons: the stages and the training room, the command-ship arena, the mech
    // arena, the mystic mode. One the player cannot afford, or the difficulty does not allow,
    // does nothing.
    void Restart();
    void worldBoss1Restart();
    void worldBoss2Restart();
    void MysticRestart();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override { m_instance.Set(this); }
    void OnStart() override;

  private:
    void SetUpSettings();
    void SetUpSkillButtons();
    void SetUpMissionBoard();
    void SetQuickMenuHidden(bool hidden);
    void ShowMissionBoard(bool shown);
    // Hides the quick restart and loads the active scene again.
    void ReloadScene();

    static engine::SceneInstance<InGameUIManager> m_instance;

    // The hit points the HP text shows, and the text written for them: a hit that leaves the
    // points as they were (or a heal at full) writes nothing and builds no text.
    double shownHp_ = 0;
    TextRef shownIn_;
    std::string shownText_;
};

}  // namespace battle
