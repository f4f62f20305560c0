/*
 * Runs the boss's life on three difficulties, from stat set-up through hits to the death payout.
 * TakeDamage passes a hit through defence and shield, lowers the hit points and the bar, then lets
 * Ladder compare the remaining fraction with its steps, which write ready flags and delays into
 * the attack machine. Without a machine Ladder does nothing. At zero the shared Die pays the
 * rewards and calls the difficulty's own CountClear, PayCrates and AfterDeath. On Hard and Very
 * Hard the 0.5 step also raises the shield, which ShieldBreak takes down in two layers.
 */
#include "bosses/mech_state.h"

#include "battle/combat_rules.h"
#include "battle/currency_crates.h"
#include "battle/damage_text_manager.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "bosses/mech_attack.h"
#include "bosses/mech_bomb_manager.h"
#include "bosses/mech_shield.h"
#include "bosses/world_boss_manager.h"
#include "bosses/world_boss_rules.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/random.h"
#include "state/data_manager.h"

namespace bosses {

using state::DataManager;

namespace {

constexpr float kCrateX = 3;
const engine::Quaternion kCrateTurn = engine::Quaternion::Euler(0, 180, 0);

const char* const kShieldTipEnglish =
    "Battle Roid unfolds a shield. Destroy the boxes placed on the map Special bombs can be used.";
const char* const kShieldTipKorean =
    "배틀로이드가 보호막을 펼쳤습니다. 맵에 배치된 상자를 파괴하면 특수 폭탄을 이용할 수 있습니다.";

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (auto* obj = o.Get()) obj->SetActive(shown);
}

// Accepts a null crate, so the result of MakeCrate can be passed in unchecked.
void SetRubyReward(engine::Object* crate, std::int32_t amount) {
    if (auto* c = crate ? crate->GetComponent<battle::WorldBossRubyCrate>() : nullptr) c->rubyReward = amount;
}

}  // namespace

void BattleRoidState::OnStart() {
    // Penetration is applied once here; TakeDamage then works with the lowered def.
    def = battle::PenetratedDefence(def, battle::PenetrationPercent());
    displayToggles_.Follow(isParticleOn, isDamageTextOn);

    // Threefold in all: 100 becomes 150, then 300. The whole-number rewards below are doubled with
    // saturation, so a large value stops at its type's limit and does not wrap.
    reward = reward * 150 / 100 * 2;
    cosmicReward = engine::SaturatingMul(cosmicReward, 2);
    stoneReward = engine::SaturatingMul(stoneReward, 2);
    stonePercent = engine::SaturatingMul(stonePercent, 2);

    animator = GetComponent<engine::Animator>();
    audioPlayer = GetComponent<engine::AudioSource>();
    agent = GetComponent<engine::NavAgent>();
    // The starting HP becomes the maximum that the bar and the ladder divide by, so HP must hold
    // its full value before this line.
    MaxHp = MaxHP = HP;
    if (engine::Object* bar = worldHPBar.Get()) hpBarSlider = bar->GetComponentInChildren<engine::Slider>(true);
    if (auto* s = hpBarSlider.Get()) s->SetValue(1);
}

void BattleRoidState::ShowSmoke(const engine::Handle<engine::Object>& smoke) {
    if (isParticleOn) SetShown(smoke, true);
}

// Defence is applied before the shield, and HP is held at zero or above. The ladder runs before
// the death check, so one huge hit on a fresh boss still goes through every step, shield included,
// and only then dies.
void BattleRoidState::TakeDamage(std::int64_t damage, std::uint8_t type) {
    if (currentState == STATE::Dead) return;
    const std::int64_t d = ThroughShield(battle::DamageTaken(damage, def), type);
    HP = std::max(HP - static_cast<double>(d), 0.0);
    const float f = static_cast<float>(HP) / static_cast<float>(MaxHp);
    if (auto* s = hpBarSlider.Get()) s->SetValue(f);
    if (isDamageTextOn) battle::ShowDamageNumber(battle::LabelPoint(hudPos, object()), type, d);
    Ladder(f);
    if (HP <= 0) Die();
}

// The offset is from the boss's position even when another parent is given. An unset template
// gives null, which the callers accept.
engine::Object* BattleRoidState::MakeCrate(const engine::TemplateRef& t, float x, float z, engine::Transform* parent) {
    if (!t) return nullptr;
    return object().world().Instantiate(t, transform().Position() + engine::Vector3{x, 0, z}, kCrateTurn, parent);
}

// Pays the fixed rewards first, then the rolled ones, and clears the arena last. TakeDamage is the
// guard against a second payout: once the state is Dead it returns before reaching this method.
void BattleRoidState::Die() {
    battle::PlayDeathEffects(ExplosionParticle.Get(), isParticleOn, audioPlayer.Get(), audioClip);
    if (auto* anim = animator.Get()) anim->SetTrigger("IsDead");
    currentState = STATE::Dead;
    if (auto* a = agent.Get()) a->isStopped = true;

    DataManager::crystal(DataManager::crystal() + reward);
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateCrystal(DataManager::crystal());
    DataManager::earnCrystal(DataManager::earnCrystal() + reward);
    DataManager::killMonster(engine::SaturatingAdd(DataManager::killMonster(), 1));
    DataManager::killBoss(engine::SaturatingAdd(DataManager::killBoss(), 1));
    CountClear();
    if (auto* gm = battle::GameManager::instance()) gm->BossKill(bossIndex);

    const engine::Vector3 labelAt = battle::LabelPoint(hudPos, object());
    battle::PayCosmic(cosmicReward, labelAt, hudCosmicText, isDamageTextOn, isParticleOn, dropParticle);
    // Each roll is independent, so a death can leave from none to three cosmic crates.
    for (int i = 0; i < kCosmicCrateRolls; ++i) {
        if (!battle::ThresholdPays(CosmicCrateThreshold(), battle::DrawChance())) continue;
        const float x = engine::Rng().Range(-kCrateX, kCrateX);
        const float z = engine::Rng().Range(-5.0f, -6.0f);
        engine::Object* crate = MakeCrate(cosmicCrate, x, z, &transform());
        // cosmicReward was already doubled at the start: a configured 10 is 20 here, and the crate
        // holds 200.
        if (auto* c = crate ? crate->GetComponent<battle::CosmicCrate>() : nullptr)
            c->cosmicReward = engine::SaturatingMul(cosmicReward, 10);
    }
    battle::RollStones(stonePercent, stoneReward, labelAt, darkStoneText, isDamageTextOn, isParticleOn,
                       dropStoneParticle);
    StopArenaMusic();
    PayCrates();

    engine::World& world = object().world();
    if (MechBombManager* pools = MechBombManager::instance()) pools->ClearedByDeath();
    // Only bombs active in the hierarchy are destroyed; those switched off are left alone.
    for (engine::Object* bomb : world.FindAllWithTag("EnemyBomb"))
        if (bomb->ActiveInHierarchy()) world.Destroy(bomb);
    AfterDeath();
    if (BattleRoidAttack* machine = Machine()) machine->StopForDeath();
}

void BattleRoidState::StopArenaMusic() {
    if (auto* arena = WorldBossManager2::instance()) arena->StopBGM();
}

// Hard passes 1 and Very Hard 2; Normal's payout does not call this. The fee is held in 64 bits
// and the subtraction saturates, so a large fee cannot wrap the stored count.
void BattleRoidState::PayFee(int difficulty) {
    const std::int64_t fee = WorldBossFee(WorldBoss::BattleRoid, difficulty, DataManager::worldBoss2Multiple());
    if (fee == 0) return;
    DataManager::mysticTicket(engine::SaturatingSub<std::int64_t>(DataManager::mysticTicket(), fee));
    if (auto* hud = battle::InGameUIManager::instance()) hud->UpdateStone(DataManager::mysticTicket());
}

// ---- Normal ------------------------------------------------------------------------------

void MechState::OnStart() {
    BattleRoidState::OnStart();
    mechAttack = GetComponent<MechAttack>();
}

BattleRoidAttack* MechState::Machine() const {
    return mechAttack.Get();
}

// Each step has a flag and fires once. The steps stand in falling order, so when one hit crosses
// several, the lowest one's values remain: a drop from 0.95 to 0.05 sets bombDelay to 15, 10 and
// then 7. With no machine the flags stay clear and the steps are still due at the next hit.
void MechState::Ladder(float f) {
    BattleRoidAttack* m = Machine();
    if (!m) return;
    // Widened for the limits that binary cannot hold exactly. A fraction stored as 0.9f is
    // slightly under 0.9 and meets that step, while 0.3f is slightly over 0.3 and does not. The
    // limits 0.75 and 0.5 are exact, so f itself serves there.
    const double fd = f;
    if (!isNineHp && fd <= 0.9) {
        isNineHp = true;
        m->bombReady = true;
        m->bombDelay = 15;
    }
    // Strictly below: at exactly three quarters the cluster bomb is not ready yet.
    if (!isQuarterHP && f < 0.75f) {
        isQuarterHP = true;
        m->clusterBombReady = true;
        m->clusterDelay = 20;
    }
    if (!isHalfHP && f <= 0.5f) {
        isHalfHP = true;
        ShowSmoke(QuaterSmoke);
        m->bombDelay = 10;
        m->clusterDelay = 15;
        atkSpeed = 1.5f;
    }
    if (!isLowerHp && fd <= 0.3) {
        isLowerHp = true;
        m->missileReady = true;
        m->guideDelay = 20;
    }
    if (!isVeryLowHP && fd < 0.1) {
        isVeryLowHP = true;
        ShowSmoke(LowSmoke);
        atkSpeed = 1;
        m->bombDelay = 7;
        m->clusterDelay = 9;
        m->guideDelay = 12;
    }
}

void MechState::CountClear() {
    DataManager::worldBoss2Clear(engine::SaturatingAdd(DataManager::worldBoss2Clear(), 1));
}

// A draw of 8999 still gives a ruby crate worth 5, while 9000 gives a purple one, whose content is
// not set here. The crates are children of the boss and land 5 to 6 units from it along negative
// z.
void MechState::PayCrates() {
    const std::int32_t crates = engine::Rng().Range(3, 6);
    for (std::int32_t i = 0; i < crates; ++i) {
        const std::int32_t r = battle::DrawChance();
        const float x = engine::Rng().Range(-kCrateX, kCrateX);
        const float z = engine::Rng().Range(-5.0f, -6.0f);
        if (r < 9000)
            SetRubyReward(MakeCrate(rubyCrate, x, z, &transform()), 5);
        else
            MakeCrate(purpleCrate, x, z, &transform());
    }
}

// ---- Hard ----------------------------------------------------------------------------------

void HardMechState::OnStart() {
    BattleRoidState::OnStart();
    mechAttack = GetComponent<HardMechAttack>();
    // The red bomb is ready at once.
    if (BattleRoidAttack* m = Machine()) {
        m->bombReady = true;
        m->bombDelay = 12;
    }
}

BattleRoidAttack* HardMechState::Machine() const {
    return mechAttack.Get();
}

// A raised shield lets a tenth through, so 1000 becomes 100. The breaker's own hit type passes
// whole, even while a layer is left.
std::int64_t HardMechState::ThroughShield(std::int64_t damage, std::uint8_t type) const {
    if (!isShieldOn || type == battle::kShieldBreakHit) return damage;
    return engine::ToInt64Saturating(static_cast<double>(damage) * 0.1);
}

// Runs once, from the 0.5 step. The shield state is kept here for damage and copied to the attack
// machine, so ShieldBreak has to clear both.
void HardMechState::RaiseShield() {
    ShowSmoke(quaterSmoke);
    isShieldOn = true;
    shieldCount = 2;
    OnShieldRaised();
    for (const auto* box : {&bombBox, &bombBox2})
        if (engine::Object* o = box->Get())
            if (auto* b = o->GetComponent<MechBreakerBox>()) b->BoxOn();
    if (auto* audio = audioPlayer.Get(); audio && shieldAudio) audio->PlayOneShot(shieldAudio);
    if (auto* f = fill.Get()) f->color = engine::Color::FromBytes(169, 64, 0);
    if (auto* hud = battle::InGameUIManager::instance())
        hud->ToolTipOn(DataManager::isEnglish() ? kShieldTipEnglish : kShieldTipKorean);
    SetShown(shieldParticle, true);
    if (BattleRoidAttack* m = Machine()) m->isShieldOn = true;
}

// Fires each step once, like the Normal ladder, but the order matters more. Raising the shield
// sets the Very Hard drop interval to 1 second and the 0.3 step cuts it to 0.5; if one hit crosses
// both, the reverse order would leave the slower interval.
void HardMechState::Ladder(float f) {
    BattleRoidAttack* m = Machine();
    if (!m) return;
    const double fd = f;
    if (!phase1 && fd <= 0.85) {
        phase1 = true;
        m->clusterBombReady = true;
        m->clusterDelay = 18;
    }
    if (!phase2 && fd < 0.7) {
        phase2 = true;
        m->missileReady = true;
        m->guideDelay = 30;
        atkSpeed = 1;
    }
    if (!phase3 && f <= 0.5f) {
        phase3 = true;
        RaiseShield();
        m->bombDelay = 10;
        m->clusterDelay = 15;
    }
    if (!phase4 && fd <= 0.3) {
        phase4 = true;
        atkSpeed = 0.7f;
        OnLowHp();
        m->bombDelay = 7;
        m->clusterDelay = 10;
        m->guideDelay = 20;
    }
    if (!phase5 && fd < 0.1) {
        phase5 = true;
        ShowSmoke(LowSmoke);
        atkSpeed = 0.5f;
        m->bombDelay = 5;
        m->clusterDelay = 7;
        m->guideDelay = 10;
    }
}

// The first breaker only lowers the count from 2 to 1 and the shield keeps working. The second
// switches it off, along with its effect, its tip and the bar's shield colour.
void HardMechState::ShieldBreak() {
    if (shieldCount == 2) {
        shieldCount = 1;
    } else {
        isShieldOn = false;
        SetShown(shieldParticle, false);
        if (BattleRoidAttack* m = Machine()) m->isShieldOn = false;
        if (auto* hud = battle::InGameUIManager::instance()) hud->ToolTipOff();
        if (auto* f = fill.Get()) f->color = engine::Color::FromBytes(255, 246, 0);
    }
    // Comes last because this hit may itself cross ladder steps or kill the boss; the shield state
    // is settled by then.
    TakeDamage(BreakerHit(), battle::kShieldBreakHit);
}

void HardMechState::CountClear() {
    DataManager::worldBoss2HardClear(engine::SaturatingAdd(DataManager::worldBoss2HardClear(), 1));
}

// The fee is taken before the crates are rolled. Draws below 9650 give ruby crates worth 150, the
// rest golden ones.
void HardMechState::PayCrates() {
    PayFee(1);
    const std::int32_t crates = engine::Rng().Range(7, 12);
    for (std::int32_t i = 0; i < crates; ++i) {
        const std::int32_t r = battle::DrawChance();
        const float x = engine::Rng().Range(-kCrateX, kCrateX);
        const float z = engine::Rng().Range(-10.0f, -13.0f);
        if (r < 9650)
            SetRubyReward(MakeCrate(rubyCrate, x, z, &transform()), 150);
        else
            MakeCrate(goldenCrate, x, z, &transform());
    }
}

// The boss can die with the shield still up, so its effect and tip are removed here too.
void HardMechState::AfterDeath() {
    SetShown(shieldParticle, false);
    if (auto* hud = battle::InGameUIManager::instance()) hud->ToolTipOff();
}

// ---- Very Hard -----------------------------------------------------------------------------

void VeryHardMechState::OnStart() {
    HardMechState::OnStart();
    mechAtk = GetComponent<VeryHardMechAttack>();
    // The base call found no machine through mechAtk unless it was already set, so the opening
    // bomb is prepared here.
    if (BattleRoidAttack* m = Machine()) {
        m->bombReady = true;
        m->bombDelay = 12;
    }
    // The limit that crate draws must stay below for a golden crate: a multiple of 1 gives 25000 /
    // 100 = 250, and 10 gives 700. Saturation comes before the division.
    goldenCratePercent = engine::SaturatingAdd(engine::SaturatingMul(DataManager::worldBoss2Multiple(), 5000), 20000) / 100;
}

BattleRoidAttack* VeryHardMechState::Machine() const {
    return mechAtk.Get();
}

void VeryHardMechState::OnShieldRaised() {
    dropTime = 1;
    // Must be true before the routine starts, because its loop tests the flag first.
    isDropBomb = true;
    StartRoutine(StartDropBomb());
}

void VeryHardMechState::OnLowHp() {
    dropTime = 0.5f;
}

// Drops one bomb per interval, going round the points in order. The index moves before it is used,
// so the first drop is at point 1 and point 0 comes after 11. dropTime is read on each pass, so a
// change takes effect at the next wait. If the pool has no bomb, that turn is skipped.
engine::Routine VeryHardMechState::StartDropBomb() {
    std::size_t i = 0;
    while (isDropBomb) {
        i = (i + 1) % kDropPoints;
        MechBombManager* pools = MechBombManager::instance();
        if (engine::Object* bomb = pools ? pools->GetDropBomb() : nullptr) {
            // With fewer points set than the index reaches, the bomb keeps its previous position.
            if (i < dropPos.size())
                if (engine::Object* at = dropPos[i].Get()) bomb->transform().SetPosition(at->transform().Position());
            // Switched on only after it is placed, since enabling it starts the fall.
            bomb->SetActive(true);
        }
        co_await engine::WaitSeconds{dropTime};
    }
}

void VeryHardMechState::Die() {
    // Cleared before the shared death steps; the waiting routine sees it on its next pass and
    // ends.
    isDropBomb = false;
    HardMechState::Die();
}

void VeryHardMechState::CountClear() {
    DataManager::worldBoss2VeryHardClear(engine::SaturatingAdd(DataManager::worldBoss2VeryHardClear(), 1));
}

void VeryHardMechState::PayCrates() {
    const std::int32_t multiple = DataManager::worldBoss2Multiple();
    PayFee(2);
    engine::Transform* parent = cratePosition ? &cratePosition->transform() : nullptr;
    // A multiple of 2 makes each ruby crate worth 17000; very large multiples stop at the 32-bit
    // limit.
    const std::int32_t rubies = engine::SaturatingAdd(engine::SaturatingMul(multiple, 5000), 7000);
    for (int i = 0; i < 10; ++i) {
        const std::int32_t r = battle::DrawChance();
        const float x = engine::Rng().Range(-kCrateX, kCrateX);
        const float z = engine::Rng().Range(-10.0f, -13.0f);
        // The test is the other way round from Hard: low draws are golden here, so a larger
        // multiple means more golden crates.
        if (r < goldenCratePercent)
            MakeCrate(goldenCrate, x, z, parent);
        else
            SetRubyReward(MakeCrate(rubyCrate, x, z, parent), rubies);
    }
    // One blue crate comes on top of the ten, whatever they rolled. A multiple of 3 makes it worth
    // 50.
    engine::Object* blue = MakeCrate(blueRubyCrate, 10, 0, parent);
    if (auto* c = blue ? blue->GetComponent<battle::BlueRubyCrate>() : nullptr)
        c->rubyReward = engine::SaturatingAdd(engine::SaturatingMul(multiple, 10), 20);
}

}  // namespace bosses
