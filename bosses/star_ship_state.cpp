/*
 * Runs the Command Ship's fight from setup to payout, with the difficulty choosing the branches. A
 * hit enters through TakeDamage, which lowers the hit points, counts the hit against a standing
 * shield, walks the difficulty's ladder and, at zero, calls Die for the payout. The ladder's steps
 * are one-way flags that start the launchers and rewrite their delays, which the running volley
 * routines read again at each wait. OnStart has to come first, because it fixes the maximum that
 * the fractions are measured against and finds the turrets and launchers.
 */
#include "bosses/star_ship_state.h"

#include <string>

#include "battle/combat_rules.h"
#include "battle/currency_crates.h"
#include "battle/damage_text_manager.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "bosses/boss_death.h"
#include "bosses/world_boss_manager.h"
#include "bosses/world_boss_rules.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/random.h"
#include "state/data_manager.h"

namespace bosses {

using battle::StateBase;
using state::DataManager;

namespace {

// The constructors in the header pass these as plain 0, 1 and 2, so the values must stay in step
// with them.
constexpr int kNormal = 0, kHard = 1, kVeryHard = 2;

battle::InGameUIManager* Hud() {
    return battle::InGameUIManager::instance();
}

void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.Get()) p->SetActive(shown);
}

std::string ShieldCount(std::int32_t left, std::int32_t of) {
    return std::to_string(left) + " / " + std::to_string(of);
}

}  // namespace

void StarShipStateBase::OnStart() {
    // The stored defence is replaced once, so both TakeDamage and the Hard shield's factor of 100
    // work from the penetrated value.
    def = battle::PenetratedDefence(def, battle::PenetrationPercent());
    displayToggles_.Follow(isParticleOn, isDamageTextOn);

    // A reward of 1000 becomes 1500. The integer doublings below stop at the type's limit instead
    // of wrapping round, and stonePercent doubles the chance as well as the amount.
    reward = reward * 150 / 100;
    cosmicReward = engine::SaturatingMul(cosmicReward, 2);
    stoneReward = engine::SaturatingMul(stoneReward, 2);
    stonePercent = engine::SaturatingMul(stonePercent, 2);

    audioPlayer = GetComponent<engine::AudioSource>();
    agent = GetComponent<engine::NavAgent>();
    // HP must already hold its starting value here: MaxHp is the divisor for every ladder step and
    // for the health bar.
    MaxHp = MaxHP = HP;
    raser.clear();
    for (StarShipRaser* turret : object().GetComponentsInChildren<StarShipRaser>(true)) raser.emplace_back(turret);
    raserBombState = object().GetComponentInChildren<StarShipRaserBomb>(true);
    lightBombState = object().GetComponentInChildren<StarShipLightBomb>(true);
    if (difficulty_ == kVeryHard) ultimateBombState = object().GetComponentInChildren<StarShipUltimate>(true);
    if (engine::Object* bar = worldHPBar.Get()) hpBarSlider = bar->GetComponentInChildren<engine::Slider>(true);
    if (auto* s = hpBarSlider.Get()) s->SetValue(1);
    if (difficulty_ != kNormal) {
        if (engine::Object* bar = shieldSliderObject.Get()) {
            shieldSlider = bar->GetComponentInChildren<engine::Slider>(true);
            shieldText = bar->GetComponentInChildren<engine::Text>(true);
        }
    }
    // The result counts in ten-thousandths: a multiple of 2 gives (10000 + 20000) / 100 = 300, a 3
    // % chance per crate.
    if (difficulty_ == kVeryHard)
        goldenCratePercent = (DataManager::worldBossMultiple() * 5000 + 20000) / 100;
}

// The order matters: the shield count drops before the ladder runs, so a shield raised by this hit
// starts with its full count. The ladder also runs on a killing hit, before Die cleans up.
void StarShipStateBase::TakeDamage(std::int64_t damage, std::uint8_t kind) {
    // Keeps hits that land after death from paying the rewards a second time.
    if (currentState == STATE::Dead) return;
    // Halved before defence is applied, and rounded down: 101 becomes 50.
    if (difficulty_ == kVeryHard && isShieldOn) damage >>= 1;
    const std::int64_t dealt = battle::DamageTaken(damage, def);
    HP -= static_cast<double>(dealt);
    if (HP <= 0) HP = 0;
    auto fraction = [this] {
        return MaxHp > 0 ? static_cast<float>(HP) / static_cast<float>(MaxHp) : 0.0f;
    };
    if (auto* s = hpBarSlider.Get()) s->SetValue(fraction());
    if (isDamageTextOn) battle::ShowDamageNumber(battle::LabelPoint(hudPos, object()), kind, dealt);

    // Counts hits, not damage, so even a hit that defence reduces to nothing wears the shield down
    // by one.
    if (difficulty_ != kNormal && isShieldOn) {
        --currentShield;
        if (currentShield <= 0) ShieldOff();
        if (auto* s = shieldSlider.Get())
            s->SetValue(maxShield > 0 ? static_cast<float>(currentShield) / static_cast<float>(maxShield) : 0.0f);
        if (auto* t = shieldText.Get()) t->text = ShieldCount(currentShield, maxShield);
    }

    if (difficulty_ == kNormal)
        NormalLadder(fraction());
    else
        ShieldLadder(fraction());
    if (HP <= 0) Die();
}

// The steps are separate tests from high to low, so one hit can take several. Falling from 80 % to
// 20 % starts both launchers and then leaves the laser delay at 3, because the lower step writes
// last.
void StarShipStateBase::NormalLadder(float f) {
    // The fraction is a float, but the 0.9, 0.3 and 0.1 limits are doubles, which decides the
    // exact boundaries. The float nearest 0.3 lies slightly above the double, so exactly 30 % does
    // not yet pass `<= 0.3`, while exactly 90 % passes even `< 0.9`.
    const double wide = f;
    if (!isNineHp && wide <= 0.9) {
        isNineHp = true;
        for (auto& turret : raser)
            if (StarShipRaser* t = turret.Get()) t->isStartRaser = true;
    }
    if (!isQuarterHP && f < 0.75f) {
        isQuarterHP = true;
        if (auto* light = lightBombState.Get()) light->StartLightBombing();
    }
    if (!isHalfHP && f <= 0.5f) {
        isHalfHP = true;
        if (auto* laser = raserBombState.Get()) {
            laser->StartLaserBombing();
            laser->laserBombDelay = 5;
        }
    }
    if (!isLowerHp && wide <= 0.3) {
        isLowerHp = true;
        ShowSmoke(QuaterSmoke);
        if (auto* light = lightBombState.Get()) light->LightBombDelay = 10;
        if (auto* laser = raserBombState.Get()) laser->laserBombDelay = 3;
    }
    if (!isVeryLowHP && wide < 0.1) {
        isVeryLowHP = true;
        ShowSmoke(LowSmoke);
        if (auto* light = lightBombState.Get()) light->LightBombDelay = 7;
        if (auto* laser = raserBombState.Get()) laser->laserBombDelay = 2;
    }
}

// Takes the same one-way steps as NormalLadder, but each also raises a shield. When one hit
// crosses several steps the last shield replaces the earlier ones: falling from 95 % to 60 %
// leaves 200 hits, not 400.
void StarShipStateBase::ShieldLadder(float f) {
    const double wide = f;
    StarShipLightBomb* light = lightBombState.Get();
    StarShipRaserBomb* laser = raserBombState.Get();
    // Any fraction passes this test, so the first hit raises the opening shield, whatever its
    // damage. That hit is not counted against the 300.
    if (!isFullHP && f <= 1.0f) {
        isFullHP = true;
        ShieldOn(300);
        for (auto& turret : raser)
            if (StarShipRaser* t = turret.Get()) t->isStartRaser = true;
    }
    if (!isNineHp && wide < 0.9) {
        isNineHp = true;
        ShieldOn(200);
        if (light) light->StartLightBombing();
    }
    if (!isQuarterHP && f <= 0.75f) {
        isQuarterHP = true;
        ShieldOn(200);
        if (laser) {
            laser->StartLaserBombing();
            laser->laserBombDelay = 5;
        }
    }
    if (!isHalfHP && f <= 0.5f) {
        isHalfHP = true;
        ShieldOn(200);
        Show(followLaser, true);
    }
    if (!isLowerHp && wide <= 0.3) {
        isLowerHp = true;
        if (difficulty_ == kVeryHard) {
            if (auto* hud = Hud())
                hud->ToolTipOn(DataManager::isEnglish() ? "Command ships cast powerful attacks around"
                                                        : "커맨드 쉽이 주변에 강력한 공격을 시작합니다");
            if (auto* ultimate = ultimateBombState.Get()) ultimate->StartUltimateBombing();
        }
        ShieldOn(300);
        ShowSmoke(QuaterSmoke);
        // The first kinds finish the wait in progress, launch once more and then fall silent.
        if (light) light->LightBombDelay = 999999;
        if (laser) laser->laserBombDelay = 999999;
        // The second kinds run as routines of their own with their own delays, so silencing the
        // first kinds above does not slow them.
        if (light) {
            light->StartLightBombing2();
            light->LightBombDelay2 = 10;
        }
        if (laser) {
            laser->StartLaserBombing2();
            laser->laserBombDelay2 = 3;
        }
    }
    if (!isVeryLowHP && wide < 0.1) {
        isVeryLowHP = true;
        ShieldOn(150);
        ShowSmoke(LowSmoke);
        if (difficulty_ == kVeryHard)
            if (auto* ultimate = ultimateBombState.Get()) ultimate->ultimateBombDelay = 15;
        if (light) light->LightBombDelay2 = 7;
        if (laser) laser->laserBombDelay2 = 2;
    }
}

void StarShipStateBase::ShowSmoke(const engine::Handle<engine::Object>& smoke) const {
    if (isParticleOn) Show(smoke, true);
}

void StarShipStateBase::ShieldOn(std::int32_t shield) {
    // Multiplies only when no shield stands, so replacing a standing one does not compound the
    // factor: a defence of 50 becomes 5000, stays 5000 on a second call, and returns to 50 when
    // ShieldOff divides it.
    if (difficulty_ == kHard && !isShieldOn) def = engine::SaturatingMul<std::int64_t>(def, 100);
    Show(shieldSliderObject, true);
    if (auto* s = shieldSlider.Get()) s->SetValue(1);
    // Both are set together, so the bar's fraction restarts at full even when the previous shield
    // had hits left.
    currentShield = maxShield = shield;
    if (auto* t = shieldText.Get()) t->text = ShieldCount(shield, shield);
    Show(shieldObject, true);
    isShieldOn = true;
    if (auto* audio = audioPlayer.Get()) {
        audio->SetClip(shieldOnAudio);
        audio->Play();
    }
}

// Reached from the hit that uses up the count, and from Die on Hard and Very Hard.
void StarShipStateBase::ShieldOff() {
    if (difficulty_ == kHard) def /= 100;
    Show(shieldSliderObject, false);
    Show(shieldObject, false);
    isShieldOn = false;
    if (auto* audio = audioPlayer.Get()) {
        audio->SetClip(shieldOffAudio);
        audio->Play();
    }
}

// Die calls this on Hard and Very Hard alone, so the fee is taken on a kill and not on entry. The
// HUD is refreshed from the stored balance after the subtraction.
void StarShipStateBase::PayStoneFee() {
    const std::int64_t fee = WorldBossFee(WorldBoss::CommandShip, difficulty_, DataManager::worldBossMultiple());
    DataManager::mysticTicket(engine::SaturatingSub(DataManager::mysticTicket(), fee));
    if (auto* hud = Hud()) hud->UpdateStone(DataManager::mysticTicket());
}

void StarShipStateBase::Die() {
    battle::PlayDeathEffects(ExplosionParticle.Get(), isParticleOn, audioPlayer.Get(), audioClip);
    if (difficulty_ != kNormal) Show(followLaser, false);
    // From here TakeDamage ignores hits, and the volley routines end at their next pass.
    currentState = STATE::Dead;
    if (auto* a = agent.Get()) a->isStopped = true;

    // The same reward goes to two totals: the balance shown on the HUD and the separate earnings
    // count.
    DataManager::crystal(DataManager::crystal() + reward);
    if (auto* hud = Hud()) hud->UpdateCrystal(DataManager::crystal());
    DataManager::earnCrystal(DataManager::earnCrystal() + reward);
    DataManager::killMonster(engine::SaturatingAdd(DataManager::killMonster(), 1));
    DataManager::killBoss(engine::SaturatingAdd(DataManager::killBoss(), 1));
    switch (difficulty_) {
        case kNormal:
            DataManager::worldBossClear(engine::SaturatingAdd(DataManager::worldBossClear(), 1));
            break;
        case kHard:
            DataManager::worldBossHardClear(engine::SaturatingAdd(DataManager::worldBossHardClear(), 1));
            break;
        default:
            DataManager::worldBossVeryHardClear(engine::SaturatingAdd(DataManager::worldBossVeryHardClear(), 1));
            break;
    }
    if (auto* gm = battle::GameManager::instance()) gm->BossKill(bossIndex);

    // Taken once, so the cosmic and stone labels start from the same point.
    const engine::Vector3 labelAt = battle::LabelPoint(hudPos, object());
    battle::RollCosmic(cosmicPercent, cosmicReward, labelAt, hudCosmicText, isDamageTextOn, isParticleOn,
                       dropParticle);
    auto stones = [&] {
        if (isHighLevel)
            battle::RollStones(stonePercent, stoneReward, labelAt, darkStoneText, isDamageTextOn, isParticleOn,
                               dropStoneParticle);
    };
    auto musicOff = [] {
        if (WorldBossManager* arena = WorldBossManager::instance()) arena->StopBGM();
    };
    engine::Transform* spot = cratePosition ? &cratePosition->transform() : nullptr;
    const std::int32_t m = DataManager::worldBossMultiple();

    // Normal ends inside this branch: it pays no stone fee and has no shield, follow laser or
    // ultimate to clear away.
    if (difficulty_ == kNormal) {
        const int crates = engine::Rng().Range(1, 3);
        for (int i = 0; i < crates; ++i) PlaceBossCrate(object(), crate, cratePosition, spot);
        DropCosmicCrates(object(), cosmicCrate, 170, cosmicReward, cratePosition, false);
        stones();
        musicOff();
        SwitchOffEnemyBombs(object().world());
        return;
    }

    DropCosmicCrates(object(), cosmicCrate, 150, cosmicReward, cratePosition, true);
    if (difficulty_ == kVeryHard) {
        if (engine::Object* blue = PlaceBossCrate(object(), blueRubyCrate, cratePosition, spot, false))
            if (auto* c = blue->GetComponent<battle::BlueRubyCrate>())
                c->rubyReward = engine::SaturatingAdd(engine::SaturatingMul(m, 5), 15);
    }
    stones();
    musicOff();
    PayStoneFee();

    const bool hard = difficulty_ == kHard;
    const int crates = hard ? engine::Rng().Range(5, 10) : 10;
    // Very Hard scales with the multiple: 2 gives 2 * 3000 + 4000 = 10000 rubies in each ruby
    // crate, against a flat 20 on Hard.
    const std::int32_t rubies = hard ? 20 : engine::SaturatingAdd(engine::SaturatingMul(m, 3000), 4000);
    for (int i = 0; i < crates; ++i) {
        const std::int32_t roll = battle::DrawChance();
        // One draw decides each crate. Hard tests the ruby crate's 9500 threshold and gives gold
        // when it fails, while Very Hard tests the golden chance directly.
        const bool golden = hard ? !battle::ThresholdPays(9500, roll) : battle::ThresholdPays(goldenCratePercent, roll);
        engine::Object* made = PlaceBossCrate(object(), golden ? goldCrate : rubyCrate, cratePosition, spot);
        // Golden crates keep the contents of their template. Placing a crate can yield null, in
        // which case there is nothing to fill.
        if (!golden)
            if (auto* c = made ? made->GetComponent<battle::WorldBossRubyCrate>() : nullptr) c->rubyReward = rubies;
    }
    SwitchOffEnemyBombs(object().world());
    // A killing hit may have crossed a ladder step and raised a shield just before Die, so its bar
    // and object are taken down here.
    ShieldOff();
    if (difficulty_ == kVeryHard) {
        // The marker's own 5 s timer may still be running, so it is hidden now together with the
        // warning text.
        if (auto* ultimate = ultimateBombState.Get()) ultimate->IndicatorOff();
        if (auto* hud = Hud()) hud->ToolTipOff();
    }
}

}  // namespace bosses
