/*
 * Runs the boss's hazards as routines that act, wait and look again. The loops check that the boss
 * is alive at the top of a round, so a dead boss ends them at their next wake-up rather than at
 * once. Intervals are read from fields when a wait begins, which is how the boss's ladder speeds
 * up a hazard already running. Bombs and mines are borrowed from FinalBossBombManager, the hole
 * and the ultimate strike bodies directly, and the beam only draws.
 */
#include "bosses/final_boss_weapons.h"

#include "bosses/boss_effects.h"
#include "bosses/final_boss_bomb_manager.h"
#include "bosses/final_boss_projectiles.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/random.h"

namespace bosses {

using battle::StateBase;

namespace {
// An empty handle counts as dead, so a loop whose boss is gone or was never set ends instead of
// dereferencing null.
bool Alive(const engine::Handle<StateBase>& unit) {
    const StateBase* u = unit.Get();
    return u && !u->IsDead();
}
}  // namespace

// Black-bomb launcher ------------------------------------------------------------------------

const engine::MethodTable& FinalBossBlackBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartBlackBombing", &FinalBossBlackBomb::StartBlackBombing);
    return t;
}

void FinalBossBlackBomb::OnStart() {
    StarShipLauncher::OnStart();
    audioPlayer = GetComponent<engine::AudioSource>();
    // Overwrites whatever delay was there, so a value written before this start is lost.
    bombDelay = 15;
    const StateBase* boss = state.Get();
    // Capped at the 64-bit limit: an atk of 20 gives 100000, and no boss gives 0.
    BombDmg = engine::SaturatingMul<std::int64_t>(boss ? boss->atk : 0, 5000);
}

engine::Routine FinalBossBlackBomb::StartBlackBomb() {
    // The address is passed, not the value, so that a delay changed by the ladder reaches the
    // volley already running.
    return Volley(true, [this] { Launch(); }, &bombDelay);
}

void FinalBossBlackBomb::StartBlackBombing() {
    StartRoutine(StartBlackBomb());
}

void FinalBossBlackBomb::Launch() {
    PlayOnce(audioPlayer, audioClip);
    FinalBossBombManager* pools = FinalBossBombManager::instance();
    engine::Object* bomb = pools ? pools->GetBlackBomb() : nullptr;
    auto* black = bomb ? bomb->GetComponent<BlackBomb>() : nullptr;
    if (!black) return;
    if (engine::Object* from = BombPos.Get()) bomb->transform().SetPosition(from->transform().Position());
    black->RestartParticle();
    // The bomb comes from a pool and may carry values from an earlier flight, so damage and target
    // are written on each launch, before ApplyFollow starts the chase.
    black->dmg = BombDmg;
    black->target = engine::Handle<engine::Object>(&Target()->object());
    black->ApplyFollow();
}

// Mine layer ---------------------------------------------------------------------------------

const engine::MethodTable& FinalBossMine::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("StartMine", &FinalBossMine::StartMine);
    return t;
}

void FinalBossMine::OnStart() {
    state = GetComponent<StateBase>();
}

void FinalBossMine::StartMine() {
    StartRoutine(MineCoroutine());
}

engine::Routine FinalBossMine::MineCoroutine() {
    while (Alive(state)) {
        xPos = static_cast<float>(engine::Rng().Range(-x, x));
        zPos = static_cast<float>(engine::Rng().Range(-x, x));
        const engine::Object* zone = mineSpawnZone.Get();
        RandomVector = (zone ? zone->transform().Position() : transform().Position()) + engine::Vector3{xPos, 0, zPos};
        FinalBossBombManager* pools = FinalBossBombManager::instance();
        engine::Object* mine = pools ? pools->GetMine() : nullptr;
        // With no pool or no mine to hand, this drop is skipped but the wait still follows, so the
        // layer tries again next round. The mine is moved before StartSetting so that it begins
        // its life on its new spot.
        if (auto* m = mine ? mine->GetComponent<BlackMine>() : nullptr) {
            mine->transform().SetPosition(RandomVector);
            m->StartSetting();
        }
        co_await engine::WaitSeconds{mineSpawnTime};
    }
}

// Black hole ---------------------------------------------------------------------------------

void BlackHole::OnStart() {
    blackHoleInterval = 1;
    blackHolePower = 3;
    layermask = PlayerChildMask();
    StartBlackHoleCoroutine();
}

void BlackHole::StartBlackHoleCoroutine() {
    // Two routines, because the pull and the damage keep different intervals.
    StartRoutine(StartBlackHole());
    StartRoutine(ApplyDamage());
}

bool BlackHole::TargetAlive() const {
    return Alive(targetState);
}

engine::Routine BlackHole::StartBlackHole() {
    while (Alive(state)) {
        if (TargetAlive()) {
            engine::Transform& t = targetState->transform();
            // The step uses one frame's length but is taken once per kPullEvery: with 0.02 s
            // frames and a power of 10 that is 0.2 units a pull, about 1 unit a second.
            // MoveTowards stops at the centre, so a strong pull cannot throw the target past it.
            t.SetPosition(engine::MoveTowards(t.Position(), transform().Position(),
                                              engine::Time::Delta() * blackHolePower));
        }
        co_await engine::WaitSeconds{kPullEvery};
    }
}

engine::Routine BlackHole::ApplyDamage() {
    while (Alive(state)) {
        // The target only decides whether to strike; the blow itself goes to the bodies that the
        // mask and radius select.
        if (TargetAlive()) StrikeBodies(transform().Position(), kRadius, layermask, BombDmg);
        co_await engine::WaitSeconds{static_cast<float>(blackHoleInterval)};
    }
}

// Beam ---------------------------------------------------------------------------------------

const engine::MethodTable& FinalBossBeam::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("StartBeam", &FinalBossBeam::StartBeam);
    return t;
}

void FinalBossBeam::OnStart() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    state = GetComponent<StateBase>();
    offset = {0, 1, 0};
}

void FinalBossBeam::StartBeam() {
    StartRoutine(BeamCoroutine());
}

engine::Vector3 FinalBossBeam::TargetPoint() const {
    const engine::Object* t = target.Get();
    // With the target gone, the subtraction and addition of offset cancel out and the last aimed
    // point is returned.
    return (t ? t->transform().Position() : crtTargetpos - offset) + offset;
}

engine::Vector3 FinalBossBeam::Origin() const {
    const engine::Object* from = selfPosition.Get();
    return (from ? from : &object())->transform().Position();
}

void FinalBossBeam::Draw(engine::Vector3 end) {
    if (auto* line = lineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, Origin());
        line->SetPosition(1, end);
    }
    if (auto* e = laserEnd.Get()) e->transform().SetPosition(end);
}

void FinalBossBeam::Effects(bool playing) {
    for (auto* e : {laserStart.Get(), laserEnd.Get()}) {
        if (!e) continue;
        if (playing)
            e->Play();
        else
            e->Stop();
    }
}

engine::Routine FinalBossBeam::BeamCoroutine() {
    while (Alive(state)) {
        // Started without being awaited, so beamInterval runs from the start of the aim. Aiming
        // takes at least 41 x 0.05 = 2.05 s and firing 301 x 0.03 = 9.03 s; an interval shorter
        // than their sum of about 11 s would let two beams overwrite the same count, crtTargetpos
        // and line.
        StartRoutine(ReadyBeam());
        co_await engine::WaitSeconds{beamInterval};
    }
}

engine::Routine FinalBossBeam::ReadyBeam() {
    crtTargetpos = TargetPoint();
    drawing_ = true;
    if (auto* line = lineRenderer.Get()) {
        line->SetEnabled(true);
        line->SetWidths(0.3f, 0.3f);
    }
    Effects(false);
    count = 0;
    while (true) {
        // The count runs from 0 to 40, which makes 41 draws. A dead boss also goes on to
        // LaunchBeam, because that is where the line is switched off and drawing_ cleared.
        if (!Alive(state) || count > kAimSteps) {
            StartRoutine(LaunchBeam());
            co_return;
        }
        Draw(crtTargetpos);
        ++count;
        co_await engine::WaitSeconds{0.05f};
    }
}

engine::Routine FinalBossBeam::LaunchBeam() {
    if (auto* line = lineRenderer.Get()) line->SetWidths(3, 3);
    Effects(true);
    // The shot begins at the aimed point, not at the target's present place, so a target that
    // moved during the aim has a head start.
    lerpTarget = crtTargetpos;
    count = 0;
    while (true) {
        if (!Alive(state) || count > kFireSteps) {
            if (auto* line = lineRenderer.Get()) line->SetEnabled(false);
            Effects(false);
            drawing_ = false;
            co_return;
        }
        lerpTarget = engine::MoveTowards(lerpTarget, TargetPoint(), engine::Time::Delta() * 15);
        Draw(lerpTarget);
        ++count;
        co_await engine::WaitSeconds{0.03f};
    }
}

// Ultimate -----------------------------------------------------------------------------------

const engine::MethodTable& FinalBossUltimate::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartUltimate", &FinalBossUltimate::StartUltimate)
                                             .Add("Explosion", &FinalBossUltimate::Explosion)
                                             .Add("DestroyBomb", &FinalBossUltimate::DestroyBomb);
    return t;
}

void FinalBossUltimate::OnStart() {
    AudioPlayer = GetComponent<engine::AudioSource>();
    state = GetComponent<StateBase>();
    layermask = PlayerChildMask();
}

void FinalBossUltimate::OnDisable() {
    // The routine and the calls queued by Invoke are separate, so both must be stopped.
    StopAllRoutines();
    CancelInvoke();
}

void FinalBossUltimate::StartUltimate() {
    StartRoutine(UltimateCoroutine());
}

engine::Routine FinalBossUltimate::UltimateCoroutine() {
    while (Alive(state)) {
        Show(lightParticle, true);
        Show(bombParticle, false);
        // The name must match an entry in Methods. With the default interval of 10 the glow starts
        // at 0 s, the blast comes at 8 s, the effects are hidden at 9.2 s and the next glow starts
        // at 10 s; an interval under 9.2 s would let DestroyBomb hide the following glow.
        Invoke("Explosion", kCharge);
        co_await engine::WaitSeconds{static_cast<float>(ultimateInterval)};
    }
}

void FinalBossUltimate::Explosion() {
    Burst(lightParticle, bombParticle);
    PlayOnce(AudioPlayer, ExplosionClip);
    const engine::Object* glow = lightParticle.Get();
    StrikeBodies((glow ? glow : &object())->transform().Position(), ExplosionRange, layermask, dmg);
    Invoke("DestroyBomb", 1.2f);
}

void FinalBossUltimate::DestroyBomb() {
    Show(bombParticle, false);
    Show(lightParticle, false);
}

}  // namespace bosses
