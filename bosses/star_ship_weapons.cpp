/*
 * Drives the ship's weapons in two ways. The gun and turrets check for a target on each physics
 * step and hit it directly, with a named timer setting their pace. The launchers run endless
 * volley routines that take pooled bombs from StarShipBombManager, fill them in and set them off.
 * All of them find the ship among their parents at start and read its attack, detected list and
 * death from it, so a derived OnStart must run the base one before it computes damage.
 */
#include "bosses/star_ship_weapons.h"

#include "bosses/star_ship_bomb_manager.h"
#include "bosses/star_ship_projectiles.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"

namespace bosses {

using battle::StateBase;
using STATE = StateBase::STATE;

// Gun and turrets ----------------------------------------------------------------------------

const engine::MethodTable& StarShipGun::Methods() const {
    // Invoke finds a method by its name, so the string here must match the one passed to Invoke.
    // The table is built once, on top of the base class's entries.
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("ReadyAction", &StarShipGun::ReadyAction);
    return t;
}

// atkReady starts false, so the first shot comes no sooner than `atkSpd` seconds after start.
void StarShipGun::OnStart() {
    state = object().GetComponentInParent<StateBase>();
    Invoke("ReadyAction", atkSpd);
}

void StarShipGun::ReadyAction() {
    atkReady = true;
}

std::int64_t StarShipGun::ShotDamage() const {
    const StateBase* ship = state.Get();
    return ship ? ship->atk : 0;
}

void StarShipGun::OnPhysicsStep() {
    StateBase* ship = state.Get();
    // A dormant turret leaves before it touches the ship's state, so it cannot put the ship into
    // Combat or take it out.
    if (!ship || ship->IsDead() || Dormant()) return;
    if (ship->detected.empty()) {
        targetState.Reset();
        // Only Combat falls back to Idle; other states are left alone.
        if (ship->currentState == STATE::Combat) ship->currentState = STATE::Idle;
        return;
    }
    targetState = ship->detected.front();
    // Set as soon as something is detected, even when it is still out of reach or the gun is
    // reloading.
    ship->currentState = STATE::Combat;
    StateBase* target = targetState.Get();
    // An entry gone since the last pruning is no target this step.
    if (!target) return;
    const engine::Vector3 at = target->transform().Position();
    // Measured from the gun itself, not from the ship's centre. A target exactly at `reach` is
    // still hit.
    if (engine::Distance(transform().Position(), at) > ship->reach || !atkReady) return;
    if (auto* g = gun.Get()) g->fire(at);
    atkReady = false;
    Invoke("ReadyAction", atkSpd);
    // The damage lands at once and does not depend on the shot effect, so a weapon without a `gun`
    // still hurts.
    target->TakeDamage(ShotDamage(), battle::kNormalHit);
}

void StarShipRaser::OnStart() {
    StarShipGun::OnStart();
    const StateBase* ship = state.Get();
    // Fixed here, unlike the gun's damage: an attack of 300 gives 3000 for the whole fight, even
    // if the ship's attack changes later.
    LaserDmg = engine::SaturatingMul<std::int64_t>(ship ? ship->atk : 0, 10);
}

// Volleys ------------------------------------------------------------------------------------

void StarShipLauncher::OnStart() {
    state = object().GetComponentInParent<StateBase>();
}

// Launches first and waits afterwards, so a new volley does not sit out its delay before the first
// bomb. `launch` is taken by value because the caller's lambda is gone once the routine suspends;
// `delay` must point to something that outlives the routine, here a field of the launcher.
engine::Routine StarShipLauncher::Volley(bool aimed, std::function<void()> launch, const std::int32_t* delay) {
    while (true) {
        StateBase* ship = state.Get();
        if (!ship || ship->IsDead()) co_return;
        // The choice is kept in `targetState`, which both volley kinds of a launcher share. While
        // it still refers to a dead unit no other is picked, and passes go by without a launch.
        if (aimed && !targetState && !ship->detected.empty()) targetState = ship->detected.front();
        const StateBase* target = targetState.Get();
        if (!aimed || (target && !target->IsDead())) launch();
        // The delay is read when the wait begins. Changing it from 10 to 7 during a wait lets the
        // 10 s run out and shortens the next one.
        co_await engine::WaitSeconds{static_cast<float>(*delay)};
    }
}

namespace {
// Gives 0 when the ship is gone and stops at the type's limit: an attack of 20 times 5000 is
// 100000.
std::int64_t Times(const engine::Handle<StateBase>& ship, std::int64_t factor) {
    return engine::SaturatingMul<std::int64_t>(ship ? ship->atk : 0, factor);
}
}  // namespace

const engine::MethodTable& StarShipLightBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartLightBombing", &StarShipLightBomb::StartLightBombing)
                                             .Add("StartLightBombing2", &StarShipLightBomb::StartLightBombing2);
    return t;
}

void StarShipLightBomb::OnStart() {
    StarShipLauncher::OnStart();
    audioPlayer = GetComponent<engine::AudioSource>();
    // Start values overwrite whatever the fields held, so this has to run before the ship's ladder
    // begins to change the delays.
    LightBombDelay = 15;
    LightBombDelay2 = 15;
    BombDmg = Times(state, 5000);
    BombDmg2 = Times(state, 20000);
}

engine::Routine StarShipLightBomb::StartLightBomb() {
    return Volley(true, [this] { Launch(false); }, &LightBombDelay);
}
engine::Routine StarShipLightBomb::StartLightBomb2() {
    return Volley(true, [this] { Launch(true); }, &LightBombDelay2);
}
// Each call starts another routine beside those already running. The ladder's flags keep it to one
// for each kind.
void StarShipLightBomb::StartLightBombing() {
    StartRoutine(StartLightBomb());
}
void StarShipLightBomb::StartLightBombing2() {
    StartRoutine(StartLightBomb2());
}

// Relies on Volley having checked the target in the same pass, since Target() is used below
// without a test. The sound plays even when the pool yields no bomb.
void StarShipLightBomb::Launch(bool isHardBomb) {
    if (auto* audio = audioPlayer.Get(); audio && audioClip) audio->PlayOneShot(audioClip);
    StarShipBombManager* pools = StarShipBombManager::instance();
    engine::Object* bomb = pools ? pools->GetLightBombQueue(isHardBomb) : nullptr;
    auto* light = bomb ? bomb->GetComponent<LightBomb>() : nullptr;
    if (!light) return;
    if (engine::Object* from = lightBombPos.Get()) bomb->transform().SetPosition(from->transform().Position());
    light->RestartParticle();
    // A pooled bomb may carry values from an earlier flight, so damage and target are set before
    // ApplyFollow sends it off.
    light->dmg = isHardBomb ? BombDmg2 : BombDmg;
    light->target = engine::Handle<engine::Object>(&Target()->object());
    light->ApplyFollow();
}

const engine::MethodTable& StarShipRaserBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartLaserBombing", &StarShipRaserBomb::StartLaserBombing)
                                             .Add("StartLaserBombing2", &StarShipRaserBomb::StartLaserBombing2);
    return t;
}

void StarShipRaserBomb::OnStart() {
    StarShipLauncher::OnStart();
    laserBombDelay = 5;
    laserBombDelay2 = 5;
    BombDmg = Times(state, 1200);
    BombDmg2 = Times(state, 6000);
}

engine::Routine StarShipRaserBomb::StartLaserBomb() {
    return Volley(true, [this] { Launch(false); }, &laserBombDelay);
}
engine::Routine StarShipRaserBomb::StartLaserBomb2() {
    return Volley(true, [this] { Launch(true); }, &laserBombDelay2);
}
void StarShipRaserBomb::StartLaserBombing() {
    StartRoutine(StartLaserBomb());
}
void StarShipRaserBomb::StartLaserBombing2() {
    StartRoutine(StartLaserBomb2());
}

void StarShipRaserBomb::Launch(bool isHardBomb) {
    StarShipBombManager* pools = StarShipBombManager::instance();
    engine::Object* bomb = pools ? pools->GetLaserBombQueue(isHardBomb) : nullptr;
    auto* laser = bomb ? bomb->GetComponent<LaserBomb>() : nullptr;
    if (!laser) return;
    // The spot is copied, not followed: the strike lands there 1 s later, so a target that has
    // moved more than 2.5 away by then is missed.
    const engine::Vector3 spot = Target()->transform().Position();
    bomb->transform().SetPosition(spot);
    laser->targetPosition = spot;
    laser->dmg = isHardBomb ? BombDmg2 : BombDmg;
    laser->ApplyDamage();
}

const engine::MethodTable& StarShipUltimate::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartUltimateBombing", &StarShipUltimate::StartUltimateBombing)
                                             .Add("IndicatorOff", &StarShipUltimate::IndicatorOff);
    return t;
}

void StarShipUltimate::OnStart() {
    StarShipLauncher::OnStart();
    audioPlayer = GetComponent<engine::AudioSource>();
    ultimateBombDelay = 30;
    BombDmg = Times(state, 100000);
}

engine::Routine StarShipUltimate::StartUltimateBomb() {
    // Passing false skips the target test, so the blast goes off even when nothing is detected.
    return Volley(false, [this] { Launch(); }, &ultimateBombDelay);
}
void StarShipUltimate::StartUltimateBombing() {
    StartRoutine(StartUltimateBomb());
}

void StarShipUltimate::IndicatorOff() {
    if (engine::Object* marker = indicator.Get()) marker->SetActive(false);
}

void StarShipUltimate::Launch() {
    if (auto* audio = audioPlayer.Get(); audio && audioClip) audio->PlayOneShot(audioClip);
    if (engine::Object* marker = indicator.Get()) marker->SetActive(true);
    // The marker's 5 s match the bomb's fuse and stay below the shortest delay the ladder sets, 15
    // s, so one warning ends before the next begins.
    Invoke("IndicatorOff", 5);
    StarShipBombManager* pools = StarShipBombManager::instance();
    engine::Object* bomb = pools ? pools->GetUltimateBombQueue() : nullptr;
    auto* ultimate = bomb ? bomb->GetComponent<UltimateBomb>() : nullptr;
    if (!ultimate) return;
    if (engine::Object* from = ultimateBombPos.Get()) bomb->transform().SetPosition(from->transform().Position());
    ultimate->dmg = BombDmg;
    ultimate->ExplosionTimer();
    // Written after the timer is started, which is in time because the burst that uses it comes 5
    // s later.
    ultimate->ExplosionRange = kExplosionRange;
}

}  // namespace bosses
