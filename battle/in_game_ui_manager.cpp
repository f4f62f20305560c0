/*
 * Fills the battle HUD from the stored state when the scene starts, then shows the values other
 * code hands it. `OnStart` sets the game mode, hit points, counters, skill buttons and toggles in
 * that order; afterwards the `Update` methods write one widget each and do not change the stored
 * totals. Display changes go out through static events that other components subscribe to. Widgets
 * are reached through handles that may be empty, in which case the write is skipped.
 */
#include "battle/in_game_ui_manager.h"

#include "battle/game_manager.h"
#include "battle/number_texts.h"
#include "engine/camera/camera.h"
#include "engine/math/same_bits.h"
#include "engine/prefs/prefs.h"
#include "engine/present/screen_sleep.h"
#include "engine/random.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

engine::SceneInstance<InGameUIManager> InGameUIManager::m_instance;

// The events belong to the class and not to one HUD object, so components can subscribe whether or
// not a HUD exists, and a subscription has to end with its own owner.
engine::Event<> InGameUIManager::DmgTextOn;
engine::Event<> InGameUIManager::DmgTextOff;
engine::Event<> InGameUIManager::particleOn;
engine::Event<> InGameUIManager::particleOff;
engine::Event<> InGameUIManager::joystickOn;
engine::Event<> InGameUIManager::joystickOff;
engine::Event<bool> InGameUIManager::bossAttackToggleEvent;

namespace {
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (auto* obj = o.Get()) obj->SetActive(shown);
}
void Write(const engine::Handle<engine::Text>& t, std::string text) {
    if (auto* txt = t.Get()) txt->text = std::move(text);
}
}  // namespace

void InGameUIManager::OnStart() {
    engine::World& world = object().world();
    sceneName = world.ActiveSceneName();
    // `GameManager::GameOver` branches on this: the scene "base" gives 1 and the defence respawn,
    // any other name 0 and the game-over panel.
    if (GameManager* gm = GameManager::instance()) gm->gameMode = sceneName == "base" ? 1 : 0;

    viewLevel = 1;
    if (engine::Camera* cam = engine::Camera::Main())
        MainCam = engine::Handle<engine::FollowCamera>(cam->GetComponent<engine::FollowCamera>());
    english = DataManager::isEnglish();

    engine::Prefs().SetInt("IsInGame", 1);
    engine::ScreenSleep::SetTimeout(engine::ScreenSleep::kNever);

    // Must come before `InitializeResource`, whose call to `UpdateHpText` divides by `MaxHP`.
    MaxHP = HP = DataManager::hp();
    if (auto* bar = hpSlider.Get()) bar->SetValue(1);

    InitializeResource();
    SetUpSettings();

    for (auto* badge :
         {&buffObject, &extractorBuffImg, &cosmicBuffImg, &mysticBuffImg, &miningBuffImg, &redBuffImg})
        Show(*badge, true);

    SetUpSkillButtons();
    SetUpMissionBoard();

    if (auto* t = bossAttackToggle.Get()) {
        // Restored without notification, so loading the setting neither raises
        // `bossAttackToggleEvent` nor writes the preference back. Later changes by the player do
        // both.
        t->SetIsOnWithoutNotify(engine::Prefs().GetInt("isBossAttackToggle", 0) == 1);
        t->onValueChanged.AddListener(*this, [](bool on) {
            bossAttackToggleEvent.Raise(on);
            engine::Prefs().SetInt("isBossAttackToggle", on ? 1 : 0);
        });
    }
}

// A button shows only when its skill is owned. With the intense heal owned but no healing drone,
// the heal button is visible and cannot be pressed.
void InGameUIManager::SetUpSkillButtons() {
    auto show = [](const ButtonRef& b, bool shown) {
        if (auto* btn = b.Get()) btn->object().SetActive(shown);
    };
    show(boostBtn, DataManager::ownBoost());
    show(turretBtn, DataManager::ownTurret());
    const bool heal = DataManager::ownHealIntense();
    show(healBtn, heal);
    // The intense heal works through the healing drone.
    if (heal && !DataManager::ownMedic())
        if (auto* btn = healBtn.Get()) btn->interactable = false;
}

// Crystals are held as a double and have their own number format; the other counters are integers
// shown with thousands separators.
void InGameUIManager::UpdateCrystal(double cryst) {
    Write(crystalText, fDoubleToStringNumber(cryst));
}
// The cast to double is exact up to 2^53, about 9 × 10^15.
void InGameUIManager::UpdateCosmic(std::int64_t cos) {
    Write(cosmicText, GetThousandCommaText(static_cast<double>(cos)));
}
void InGameUIManager::UpdateRuby(std::int64_t ruby) {
    Write(rubyText, GetThousandCommaText(static_cast<double>(ruby)));
}
void InGameUIManager::UpdateBlueRuby(std::int64_t ruby) {
    Write(blueText, GetThousandCommaText(static_cast<double>(ruby)));
}
void InGameUIManager::UpdateStone(std::int64_t stone) {
    Write(stoneText, GetThousandCommaText(static_cast<double>(stone)));
}
void InGameUIManager::UpdateSteelText(std::int64_t steel) {
    Write(steelText, GetThousandCommaText(static_cast<double>(steel)));
}

// Sets the bar as a share of `MaxHP`, 100 of 400 giving 0.25, and treats a negative value as 0.
// The bar is set on each call, before the test that may skip the text.
void InGameUIManager::UpdateHpText(double hp) {
    if (hp < 0) {
        if (auto* bar = hpSlider.Get()) bar->SetValue(0);
        hp = 0;
    }
    if (auto* bar = hpSlider.Get()) bar->SetValue(static_cast<float>(hp) / static_cast<float>(MaxHP));
    engine::Text* txt = hpText.Get();
    if (!txt) return;
    // Skips formatting when nothing would change. All three checks are needed: the handle may
    // point to another widget, the value may differ, or other code may have written over the text
    // since.
    if (txt == shownIn_.Get() && engine::SameBits(hp, shownHp_) && txt->text == shownText_) return;
    txt->text = GetThousandCommaText(hp);
    shownHp_ = hp;
    shownIn_ = hpText;
    shownText_.assign(txt->text);  // keeps its buffer from one change to the next
}

// Keeps the totals of this moment in the `first` fields and shows them. It can also be called by
// name through `Methods()`, and a second call replaces those starting amounts with the current
// totals.
void InGameUIManager::InitializeResource() {
    firstCrystal = DataManager::crystal();
    firstCosmic = DataManager::cosmic();
    firstRuby = DataManager::ruby();
    firstBlueruby = DataManager::blueRuby();
    firstMystic = DataManager::mysticTicket();
    firstSteel = DataManager::steel();
    UpdateCrystal(firstCrystal);
    UpdateCosmic(firstCosmic);
    UpdateRuby(firstRuby);
    UpdateBlueRuby(firstBlueruby);
    UpdateStone(firstMystic);
    UpdateHpText(DataManager::hp());
    UpdateSteelText(firstSteel);
}

void InGameUIManager::SetActiveGameoverUI(bool active) {
    Show(gameoverUI, active);
}

void InGameUIManager::ToolTipOn(const std::string& tip) {
    Show(toolTip, true);
    Write(toolTipText, tip);
}

void InGameUIManager::ToolTipOff() {
    Show(toolTip, false);
}

// Turns off pressing only; whether a button is shown stays as `SetUpSkillButtons` left it.
void InGameUIManager::DisableSkill() {
    for (auto* b : {&healBtn, &boostBtn, &turretBtn})
        if (auto* btn = b->Get()) btn->interactable = false;
}

void InGameUIManager::EnableSkill() {
    for (auto* b : {&healBtn, &boostBtn, &turretBtn})
        if (auto* btn = b->Get()) btn->interactable = true;
}

// Moves the panel's back to a random place on each showing, up to 300 sideways and 200 up or down
// from its anchor. Without `MacroPreventBack` the panel still appears, where it was.
void InGameUIManager::ShowMacroPrevent() {
    Show(MacroPreventUI, true);
    const int x = engine::Rng().Range(-300, 300);
    const int y = engine::Rng().Range(-200, 200);
    if (auto* back = MacroPreventBack.Get())
        back->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
}

// `viewLevel` names the view the next press applies, not the one on screen. From 1, the presses
// give height 3 and distance 7, then 9 and 12, then 20 and 5, then 3 and 7 again. The level moves
// on even without a camera.
void InGameUIManager::ViewChange() {
    struct View {
        float height, distance;
        int next;
    };
    static constexpr View kViews[] = {{3, 7, 2}, {9, 12, 3}, {20, 5, 1}};
    // Keeps the index below within the three rows, since levels count from 1.
    if (viewLevel < 1 || viewLevel > 3) return;
    const View& v = kViews[viewLevel - 1];
    if (auto* cam = MainCam.Get()) {
        cam->height = v.height;
        cam->distance = v.distance;
    }
    viewLevel = v.next;
}

// Lets these methods be called by name, on top of those of `Behaviour`. The names are plain
// strings, so the compiler does not notice when one no longer matches what a caller asks for. The
// table is built once, on the first call.
const engine::MethodTable& InGameUIManager::Methods() const {
    using H = InGameUIManager;
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("ViewChange", &H::ViewChange)
                                             .Add("DamageTextOn", &H::DamageTextOn)
                                             .Add("DamageTextOff", &H::DamageTextOff)
                                             .Add("ParticleOn", &H::ParticleOn)
                                             .Add("ParticleOff", &H::ParticleOff)
                                             .Add("JoystickOn", &H::JoystickOn)
                                             .Add("JoystickOff", &H::JoystickOff)
                                             .Add("VibeOn", &H::VibeOn)
                                             .Add("VibeOff", &H::VibeOff)
                                             .Add("MuteOn", &H::MuteOn)
                                             .Add("MuteOff", &H::MuteOff)
                                             .Add("JoyStickOnRight", &H::JoyStickOnRight)
                                             .Add("JoyStickOnLeft", &H::JoyStickOnLeft)
                                             .Add("ShowMacroPrevent", &H::ShowMacroPrevent)
                                             .Add("ToolTipOff", &H::ToolTipOff)
                                             .Add("DisableSkill", &H::DisableSkill)
                                             .Add("EnableSkill", &H::EnableSkill)
                                             .Add("InitializeResource", &H::InitializeResource)
                                             .Add("UpdateMissionBoard", &H::UpdateMissionBoard)
                                             .Add("UpdateMissionBossBoard", &H::UpdateMissionBossBoard)
                                             .Add("Restart", &H::Restart)
                                             .Add("worldBoss1Restart", &H::worldBoss1Restart)
                                             .Add("worldBoss2Restart", &H::worldBoss2Restart)
                                             .Add("MysticRestart", &H::MysticRestart);
    return t;
}

}  // namespace battle
