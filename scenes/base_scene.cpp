// The base scene "base": the base view with its shops and the defence battle share it.
#include <initializer_list>
#include <string>
#include <utility>

#include "battle/detector.h"
#include "battle/gun.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_attack.h"
#include "battle/turret.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/present/audio_source.h"
#include "engine/present/renderer.h"
#include "engine/ui/slider.h"
#include "modes/base_build_manager.h"
#include "modes/base_upgrade_manager.h"
#include "modes/base_weapons.h"
#include "modes/defence_controls_lock.h"
#include "modes/defense_base_state.h"
#include "modes/defense_manager.h"
#include "modes/defense_units.h"
#include "scenes/base_panels.h"
#include "scenes/battle_units.h"
#include "scenes/defence_table.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "scenes/stage_scene.h"
#include "scenes/stage_table.h"
#include "scenes/texts/screen_texts.h"
#include "scenes/unit_parts.h"
#include "services/reachability_probe.h"
#include "state/open_scene.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Transform;
using engine::Vector3;
using M = modes::DefenseManager;

// Lets a call site wrap a raw pointer without spelling out T. With T given, as in
// H<engine::Selectable>(up), it also converts a Button pointer to a handle of its base type, so
// different controls fit into one list.
template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

// The centre is lifted by half the height so the capsule rises from the object's origin instead of
// sinking halfway below it: a height of 3 puts the centre at y = 1.5.
void AddBody(Object& unit, float radius, float height) {
    auto* body = unit.AddComponent<engine::CapsuleCollider>();
    body->radius = radius;
    body->height = height;
    body->center = {0, height / 2, 0};
}

// Adds a trigger sphere, which reports overlaps and blocks nothing, unlike the solid capsule from
// AddBody. Its centre stays 1 above the origin whatever the radius, so a larger radius grows it
// evenly around that point.
void AddVolume(Object& unit, float radius) {
    auto* volume = unit.AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
    volume->center = {0, 1, 0};
}

// Monsters and the boss share this one builder, and `boss` picks the parts that differ. The lambda
// captures the spec and the flag by value, so a unit built later does not depend on the table row
// the caller passed by reference.
engine::TemplateRef DefenceUnitTemplate(const DefenceUnitSpec& spec, bool boss) {
    return engine::MakeTemplate(spec.name, [spec, boss](Object& root) {
        root.SetTag("Monster");
        root.SetLayer(Layer("Monster"));
        auto* agent = root.AddComponent<engine::NavAgent>();
        agent->speed = spec.speed;
        agent->stoppingDistance = 0;
        // A static inside the lambda is shared by every template this function makes, whatever its
        // spec, so the first unit built creates the controller and later ones reuse it. Nothing
        // that depends on `spec` or `boss` may be put in such a static; the two audio clips below
        // follow the same rule.
        static const engine::AnimatorControllerRef controller = UnitController("Monster");
        root.AddComponent<engine::Animator>(controller);
        root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);

        // Each branch adds its own state component and sets the fields only that type has. The
        // base pointer then lets the common statistics be filled in once, for either kind.
        modes::DefenseEnemyState* unit;
        if (boss) {
            auto* b = root.AddComponent<modes::DefenseBossState>();
            b->steelParticle = Effect(root, "SteelParticle", 1);
            b->type = 1;
            unit = b;
        } else {
            auto* m = root.AddComponent<modes::DefenseMonsterState>();
            m->rubyDropParticle = Effect(root, "RubyDropParticle", 1);
            unit = m;
        }
        unit->firstHp = spec.hp;
        unit->firstAtk = spec.atk;
        unit->def = spec.def;
        unit->atkSpeed = spec.atkSpeed;
        unit->reach = spec.reach;
        // The marker height goes with the capsule height given to AddBody below. A boss has 3.5
        // over a capsule of 3, half a unit above its top, and a monster has 2 over a capsule of 2,
        // level with its top. Change the two together.
        unit->hudPos = Child(root, "hudPos", {0, boss ? 3.5f : 2.0f, 0});
        unit->hpBarPrefab = HpBarTemplate();
        unit->ExplosionParticle = Effect(root, "ExplosionParticle", 1);
        static const engine::AudioClipRef death = engine::MakeAudioClip("MonsterDie", 0.8f);
        unit->audioClip = death;

        root.AddComponent<battle::MonsterDetector>();
        AddBody(root, spec.bodyRadius, boss ? 3.0f : 2.0f);
        // The boss flag chooses the attack component, while the spec's `ranged` flag decides
        // separately whether it gets a gun, so either kind of unit can be ranged. A unit that is
        // not ranged keeps the attack's own defaults for isLongAttack and gun.
        modes::DefenseAttack* attack;
        if (boss)
            attack = root.AddComponent<modes::DefBossLaser>();
        else
            attack = root.AddComponent<modes::DefMonsterAttack>();
        if (spec.ranged) {
            attack->isLongAttack = true;
            static const engine::AudioClipRef shot = engine::MakeAudioClip("MonsterShot", 0.3f);
            attack->gun = AddGun(root, shot);
        }
    });
}

// The object is created without a parent, so the position given is a world position.
Object* Marker(engine::World& w, const char* name, Vector3 at) {
    Object* o = w.CreateObject(name);
    o->transform().SetPosition(at);
    return o;
}

// The base's turrets and cannon stand on it, hidden until bought; they are not the soldier's
// support units, so the respawn leaves them where they are.
Object* BaseTurret(engine::World& w, const char* name, Vector3 at, float radius) {
    Object* o = Marker(w, name, at);
    o->AddComponent<modes::DefTurretState>();
    o->AddComponent<battle::AIDetector>();
    // The radius is that of the trigger volume on the same object as the AIDetector. Both turrets
    // receive the same turretDetectRadius from the table.
    AddVolume(*o, radius);
    auto* attack = o->AddComponent<battle::TurretAttack>();
    static const engine::AudioClipRef laser = engine::MakeAudioClip("BaseTurretShot", 0.3f);
    attack->gun = AddGun(*o, laser, {0, 1.5f, 0.6f});
    // Deactivated last, once the detector, volume, attack and gun are all in place. The manager
    // keeps a handle to the object, which is how it can still be reached while inactive.
    o->SetActive(false);
    return o;
}

// Unlike a turret, the cannon gets no gun: its attack component holds the effects and the delay
// itself. Its position, detection radius and first delay come from the table.
Object* BaseCannon(engine::World& w, const DefenceTable& t) {
    Object* o = Marker(w, "baseCannon", t.cannonPosition);
    o->AddComponent<battle::AIDetector>();
    AddVolume(*o, t.cannonDetectRadius);
    o->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto* cannon = o->AddComponent<modes::BaseCannonAttak>();
    cannon->delay = t.cannonFirstDelay;
    // The explosion has a child object of its own, so it can be placed apart from the cannon,
    // while the muzzle effect stays attached to the cannon itself.
    Object* blast = Child(*o, "expObj", {});
    cannon->expObj = blast;
    cannon->expParticle = Effect(*blast, "expParticle", 1);
    cannon->muzzleParticle = Effect(*o, "muzzleParticle", 0.2f);
    o->SetActive(false);
    return o;
}

// A building can be hidden in two ways. With hiddenObject true the whole object is inactive and
// gets no renderer here. With false the object stays active and only its MeshRenderer is disabled.
// Callers that go on to GetComponent<MeshRenderer>() must pass false, or there is no renderer from
// this function to find.
Object* Model(engine::World& w, const std::string& name, Vector3 at, bool hiddenObject) {
    Object* o = Marker(w, name.c_str(), at);
    if (hiddenObject) {
        o->SetActive(false);
    } else {
        o->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    }
    return o;
}

// Everything the battle needs on the field: the controller, the base, its weapons, the models of
// the buildings, the spawn and respawn points.
M& BuildField(engine::World& w, const DefenceTable& t) {
    // The manager is created first because the rest of the function stores its results in it. The
    // models must be in its fields before BuildBaseView runs, since that copies them into the
    // building shop.
    Object* holder = w.CreateObject("DefenseManager");
    holder->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    M& m = *holder->AddComponent<M>();
    m.commonMultiple = t.commonMultiple;
    m.bossMultiple = t.bossMultiple;
    m._url = services::ReachabilityProbe::DefaultUrl();
    m.audioClip = engine::MakeAudioClip("DefenceBattle", 120);
    // Row i of the table becomes the template in slot i, so the order of the rows decides which
    // monster an index means, and `monster` needs a slot for each row.
    for (std::size_t i = 0; i < t.monsters.size(); ++i)
        m.monster[i] = DefenceUnitTemplate(t.monsters[i], false);
    m.bossObj = DefenceUnitTemplate(t.boss, true);
    m.spawnPos = Marker(w, "spawnPos", t.spawnPoint);
    m.playerRespawnPos = Marker(w, "playerRespawnPos", t.respawnPoint);

    // The base has two colliders: a solid capsule of radius 3 and height 4, and a trigger sphere
    // sized by the table. It shares the "Player" tag and layer, but its name is "Base", so the
    // FindByName("Player") in BuildBase does not pick it up.
    Object* base = Marker(w, "Base", t.basePosition);
    base->SetTag("Player");
    base->SetLayer(Layer("Player"));
    AddBody(*base, 3, 4);
    AddVolume(*base, t.baseVolumeRadius);
    base->AddComponent<modes::DefenseBaseState>();
    base->SetActive(false);
    m.baseObj = base;
    m.baseTurret[0] = BaseTurret(w, "baseTurret1", t.turretPositions[0], t.turretDetectRadius);
    m.baseTurret[1] = BaseTurret(w, "baseTurret2", t.turretPositions[1], t.turretDetectRadius);
    m.baseCannon = BaseCannon(w, t);

    // The buildings are placed relative to the base and move with basePosition. The turrets, the
    // cannon and the spawn and respawn points have positions of their own in the table and do not
    // follow.
    const Vector3 at = t.basePosition;
    m.blueRubyTowerObj = Model(w, "blueRubyTowerObj", at + Vector3{-8, 0, 8}, true);
    m.cosmicStationObj = Model(w, "cosmicStationObj", at + Vector3{-8, 0, -8}, true);
    m.mysticLabObj =
        Model(w, "mysticLabObj", at + Vector3{-14, 0, 8}, false)->GetComponent<engine::MeshRenderer>();
    m.weaponLabObj =
        Model(w, "weaponLabObj", at + Vector3{-14, 0, -8}, false)->GetComponent<engine::MeshRenderer>();
    // The five stores of each kind stand in a row along z, 4 apart and centred on the base: i = 0
    // gives -8, i = 2 gives 0 and i = 4 gives 8. Names count from 1, so index 0 is
    // "cosmicStoreObj1".
    for (int i = 0; i < 5; ++i) {
        const float z = -8.0f + 4.0f * static_cast<float>(i);
        m.cosmicStoreObj.emplace_back(
            Model(w, "cosmicStoreObj" + std::to_string(i + 1), at + Vector3{-20, 0, z}, false)
                ->GetComponent<engine::MeshRenderer>());
        m.mysticStoreObj.emplace_back(
            Model(w, "mysticStoreObj" + std::to_string(i + 1), at + Vector3{-24, 0, z}, false)
                ->GetComponent<engine::MeshRenderer>());
    }
    return m;
}

// A button whose own text is its caption, so the base's text table finds it by the button's name.
void Caption(engine::Button& button, const char* words) {
    button.object().AddComponent<engine::Text>()->text = words;
}

using Words = std::initializer_list<std::pair<const char*, const char*>>;
void Labels(engine::World& w, Transform& t, Words words) {
    for (auto [name, text] : words) progress::AddText(w, name, t, text);
}

// An empty label whose text is filled in later through the returned pointer. The name passed
// matches the manager field that receives it.
engine::Text* Field(engine::World& w, Transform& t, const char* name) {
    return progress::AddText(w, name, t, "");
}

// The entry panel of the defence battle: the fee, the boost multiple, the payouts, the start.
void BuildEntryPanel(engine::World& w, Transform& baseUI, M& m) {
    Object* panel = progress::HiddenPanel(w, "DefencePanel", baseUI);
    Transform& p = panel->transform();
    Labels(w, p,
           {{"defenceTitle", "기지 방어"},
            {"maxStageText", "최고 스테이지"},
            {"summary", "요약"},
            {"exp",
             "적군으로부터 기지를 방어하세요. 5 스테이지마다 보스가 등장합니다. 스테이지가 올라갈수록 적이 "
             "강해집니다."},
            {"resource", "획득 가능 자원"},
            {"common", "일반 적"},
            {"boss", "보스"},
            {"consume", "소모"},
            {"rewardTotal", "최고 스테이지 합계"},
            {"boost", "부스트"},
            {"touch", "터치 횟수"},
            {"enterCondition", "입장 조건"}});
    // The conditions are given twice, as one text with line breaks and as separate lines, so an
    // edit has to change both. The figures are display text written here and are not read from the
    // defence table.
    progress::AddText(w, "enterConditionStat", p, "체력 : 1,000,000,000\n공격력 : 200,000\n방어력 : 50,000")
        ->SetLines({"체력 : 1,000,000,000", "공격력 : 200,000", "방어력 : 50,000"});
    m.maxDefLevel = Field(w, p, "maxDefLevel");
    m.boostText = Field(w, p, "boostText");
    m.mysticText = Field(w, p, "mysticText");
    m.rubyText = Field(w, p, "rubyText");
    m.titaniumText = Field(w, p, "titaniumText");
    m.enterCount = Field(w, p, "enterCount");
    m.boostUpBtn = progress::AddButton(w, "boostUpBtn", p);
    m.boostDownBtn = progress::AddButton(w, "boostDownBtn", p);
    m.tenToggle = shops::AddTenToggle(w, p);
    // The operation is bound by its name as a string, so renaming StartDefense in the manager
    // means changing it here too. The same holds for GameSpeedUp and GameSpeedDown in
    // BuildBattleView.
    engine::Button* start = shops::AddBoundButton(w, "startBtn", p, m, "StartDefense");
    progress::AddText(w, "start", start->object().transform(), "시작");
    progress::AddPanelSwitch(w, "closeBtn", p, *panel, false);
    // The opening button hangs on baseUI and not on the panel, because a child of the hidden panel
    // would be hidden with it and could not open it. The closing button above belongs inside for
    // the opposite reason.
    Caption(*progress::AddPanelSwitch(w, "defenceBtn", baseUI, *panel, true), "방어");
}

// A button that changes to the lobby.
engine::Button* LobbyButton(engine::World& w, Transform& parent, const char* name) {
    engine::Button* b = progress::AddButton(w, name, parent);
    auto* open = b->object().AddComponent<state::OpenScene>();
    // The binding carries only the method name, so the target scene has to be stored on the
    // component for LoadScene to use.
    open->index = kLobby;
    b->onClick.AddBinding(*open, "LoadScene");
    return b;
}

// Needs the models BuildField stored in `m`, so it runs after the field is built. It ties the view
// to the manager and hands the same building models to the shop that sells them.
void BuildBaseView(engine::World& w, Transform& canvas, M& m) {
    Object* baseUI = progress::Element(w, "baseUI", canvas);
    Transform& b = baseUI->transform();
    m.baseUI = baseUI;
    BuildEntryPanel(w, b, m);
    auto& build = BuildBaseBuildShop(w, b);
    build.blueRubyTowerObj = m.blueRubyTowerObj;
    build.cosmicStationObj = m.cosmicStationObj;
    // The manager holds this lab by its renderer and the shop holds it by its object, so the
    // handle is converted through the renderer's owner. The weapon lab is passed on unchanged.
    build.mysticLabObj = H(&m.mysticLabObj->object());
    build.weaponLabObj = m.weaponLabObj;
    // Copied in order, so index i means the same store in the shop's list and in the manager's.
    // The shop receives the owning objects where the manager has renderers.
    for (const auto& r : m.cosmicStoreObj) build.cosmicStoreObj.emplace_back(&r->object());
    for (const auto& r : m.mysticStoreObj) build.mysticStoreObj.emplace_back(&r->object());
    Caption(*progress::AddPanelSwitch(w, "baseBuildBtn", b, build.object(), true), "기지 건설");
    auto& upgrade = BuildBaseUpgradeShop(w, b);
    Caption(*progress::AddPanelSwitch(w, "baseUpgradeBtn", b, upgrade.object(), true), "기지 업그레이드");

    // The lobby button asks first.
    Object* dialog = progress::HiddenPanel(w, "LobbyDialog", b);
    Transform& d = dialog->transform();
    progress::AddText(w, "lobby", d, "로비로 이동할까요?");
    Caption(*LobbyButton(w, d, "lobbyGo"), "확인");
    Caption(*progress::AddPanelSwitch(w, "lobbyCancel", d, *dialog, false), "취소");
    Caption(*progress::AddPanelSwitch(w, "lobbyBtn", b, *dialog, true), "로비");

    // This notice hangs on the canvas, beside baseUI and not inside it, so hiding baseUI does not
    // hide the notice.
    Object* refused = progress::HiddenPanel(w, "cantEnter", canvas);
    progress::AddText(w, "cantEnterExp", refused->transform(), "미지의 돌 또는 능력치가 부족합니다");
    Caption(*progress::AddPanelSwitch(w, "cantEnterOk", refused->transform(), *refused, false), "확인");
    m.cantEnter = refused;
}

// The battle's own controls: stage, game speed, the base's hit points and the respawn countdown.
std::vector<engine::Handle<engine::Selectable>> BuildBattleView(engine::World& w, Transform& canvas, M& m) {
    Object* ui = progress::Element(w, "defenseUI", canvas);
    Transform& d = ui->transform();
    m.defenseUI = ui;
    m.stageText = progress::AddText(w, "stageText", d, "1");
    progress::AddText(w, "gameSpd", d, "게임 속도");
    m.gameSpeedText = progress::AddText(w, "gameSpeedText", d, "1");
    engine::Button* up = shops::AddBoundButton(w, "GameSpeedUp", d, m, "GameSpeedUp");
    engine::Button* down = shops::AddBoundButton(w, "GameSpeedDown", d, m, "GameSpeedDown");
    m.baseHpText = Field(w, d, "baseHpText");
    m.baseHpSlider = progress::Element(w, "baseHpSlider", d)->AddComponent<engine::Slider>();
    // The countdown number is a child of the waiting text, so switching this one object shows or
    // hides both.
    Object* respawn = progress::Element(w, "respawnText", d);
    respawn->AddComponent<engine::Text>()->text = "부활 대기 중";
    m.respawnCount = progress::AddText(w, "respawnCount", respawn->transform(), "");
    respawn->SetActive(false);
    m.respawnText = respawn;
    ui->SetActive(false);
    // The speed buttons are returned so BuildBase can add them to the controls that
    // DefenceControlsLock holds.
    return {H<engine::Selectable>(up), H<engine::Selectable>(down)};
}

// The battle HUD's game-over panel becomes the base's: its one button goes back to the lobby.
void BaseGameOver(engine::World& w, battle::InGameUIManager& hud) {
    // With no game-over panel on the HUD there is nothing to convert, and the function leaves
    // without adding the text or the button.
    Object* panel = hud.gameoverUI.Get();
    if (!panel) return;
    // These names must match the children BuildBattleHud creates. They are hidden, not destroyed,
    // so handles and bindings to them stay valid. The ShowEarnResource child is not listed and
    // stays as it was, so the earnings remain on the panel.
    for (const char* name : {"Title", "RestartButton", "LobbyButton"})
        for (engine::Transform* child : panel->transform().Children())
            if (child->object().Name() == name) child->object().SetActive(false);
    progress::AddText(w, "failed", panel->transform(), "기지 방어 실패");
    Caption(*LobbyButton(w, panel->transform(), "failedOk"), "돌아가기");
}

// The order matters: the field comes first because the views take handles from the manager, the
// views come before the lock because it collects their buttons, and the texts come after the
// widgets they belong to.
void BuildBase(engine::World& w) {
    // The defaults are static so that references to them stay valid after this function returns. A
    // missing defence table is logged, while a missing stage table falls back to its defaults
    // without a message.
    static const StageTable kStageDefaults;
    static const DefenceTable kDefenceDefaults;
    const StageTable* stages = CurrentStageTable();
    const DefenceTable* table = CurrentDefenceTable();
    if (!table) engine::LogError("scene base: no defence table; the base stands on the default values");
    const DefenceTable& t = table ? *table : kDefenceDefaults;

    // The callback fills this pointer, so BuildBattleField has to run it before returning: the
    // pointer is dereferenced right after the call. The callback also captures locals by reference
    // and must not be kept for later.
    M* manager = nullptr;
    Transform& canvas = BuildBattleField(w, stages ? *stages : kStageDefaults, t.cameraHeight,
                                         t.cameraDistance, [&] { manager = &BuildField(w, t); });
    M& m = *manager;
    // The soldier waits inactive at the respawn point, and the manager keeps the handle. Without
    // an object named "Player" the manager's playerObj is left as it was.
    if (Object* soldier = w.FindByName("Player")) {
        soldier->transform().SetPosition(t.respawnPoint);
        soldier->SetActive(false);
        m.playerObj = soldier;
    }
    BuildDefenceHud(w, canvas);
    BuildBaseView(w, canvas, m);
    std::vector<engine::Handle<engine::Selectable>> locked = BuildBattleView(w, canvas, m);

    // Takes the first HUD in the world, so BuildBattleField must already have made one.
    battle::InGameUIManager* hud = w.FindAll<battle::InGameUIManager>().front();
    BaseGameOver(w, *hud);
    auto* lock = w.CreateObject("DefenceControlsLock", &canvas)->AddComponent<modes::DefenceControlsLock>();
    lock->gameoverUI = hud->gameoverUI;
    // The settings panel pauses and its close button resumes at the game speed: neither may run
    // under the panel, also when the settings were open as the base fell.
    for (engine::Transform* child : hud->object().transform().Children()) {
        if (child->object().Name() == "SettingButton")
            locked.push_back(H<engine::Selectable>(child->object().GetComponent<engine::Button>()));
        if (child->object().Name() == "SettingUI")
            for (engine::Transform* inner : child->Children())
                if (inner->object().Name() == "CloseButton")
                    locked.push_back(H<engine::Selectable>(inner->object().GetComponent<engine::Button>()));
    }
    lock->controls = std::move(locked);
    BuildPowerSaving(w, canvas);
    BuildSceneParts("base", w, canvas);
    // Attached at the end, when the captions and labels built above exist under the canvas.
    AttachBattleTexts(w, canvas);
    AttachBaseTexts(w, canvas);
}

QX_SCENE(kBase, "base", BuildBase);

}  // namespace

}  // namespace scenes
