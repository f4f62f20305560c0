/*
 * Flies a pooled missile forward on each physics step and blasts it on reaching targetPosition.
 * StartLookTarget delays the turn, so the missile first keeps its launch heading, then faces the
 * point and marks it. Explode returns the marker and deals the damage, EnqueueBomb hands the
 * missile back later, and OnEnable readies it for reuse.
 */
#include "bosses/guide_missile.h"

#include "bosses/mech_bombs.h"
#include "bosses/mech_bomb_manager.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"

namespace bosses {

namespace {
constexpr float kStep = 1;  // units a physics step, whatever the step's length
// A squared distance, about 0.55 units. Flying straight through the point in steps of 1, some step
// lands within 0.5 of it (0.25 squared), so a larger kStep needs a larger value here.
constexpr float kArrivedSqr = 0.3f;
constexpr float kReturnAfter = 1.5f;
const engine::Vector3 kMarkerLift{0, 1, 0};
}  // namespace

const engine::MethodTable& GuideMissile::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("LookTarget", &GuideMissile::LookTarget)
                                             .Add("EnqueueBomb", &GuideMissile::EnqueueBomb);
    return t;
}

void GuideMissile::OnStart() {
    bombMesh = object().GetComponentInChildren<engine::MeshRenderer>(true);
    AudioPlayer = GetComponent<engine::AudioSource>();
    ExplosionRange = kRange;
    layermask = engine::LayerMask::GetMask({"PlayerChild"});
}

void GuideMissile::OnEnable() {
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(true);
    isExplosion = false;
}

void GuideMissile::StartLookTarget() {
    Invoke("LookTarget", kTurnAfter);
}

void GuideMissile::LookTarget() {
    // A missile that blasted on its climb has no point left to mark (the marker would never go back).
    if (isExplosion || !object().ActiveInHierarchy()) return;
    // There is no direction to face when the missile already stands on the point.
    if (targetPosition != transform().Position()) transform().LookAt(targetPosition);
    MechBombManager* pools = MechBombManager::instance();
    engine::Object* marker = pools ? pools->GetMissileIndicator() : nullptr;
    indicator = marker;
    if (marker) marker->transform().SetPosition(targetPosition + kMarkerLift);
}

void GuideMissile::OnPhysicsStep() {
    transform().Translate({0, 0, kStep});
    // The missile keeps moving after its blast until it is returned; the flag stops a second
    // blast.
    if (!isExplosion && (transform().Position() - targetPosition).SqrMagnitude() < kArrivedSqr) Explode();
}

void GuideMissile::Explode() {
    isExplosion = true;
    if (auto* audio = AudioPlayer.Get(); audio && ExplosionClip) audio->PlayOneShot(ExplosionClip);
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(false);
    MechBombManager* pools = MechBombManager::instance();
    if (engine::Object* marker = indicator.Get(); marker && pools) pools->InsertIndicator(marker);
    indicator.Reset();
    if (engine::Object* effect = pools ? pools->GetMissileParticle() : nullptr)
        effect->transform().SetPosition(targetPosition);
    // Centred on the aimed point, not on the missile, which may be up to about half a unit away.
    DamageInSphere(targetPosition, ExplosionRange, layermask, dmg);
    Invoke("EnqueueBomb", kReturnAfter);
}

void GuideMissile::EnqueueBomb() {
    // A turn still pending from this flight would otherwise fire during the missile's next one.
    CancelInvoke("LookTarget");
    if (MechBombManager* pools = MechBombManager::instance())
        pools->InsertGuideMissile(&object());
    else
        object().SetActive(false);
}

}  // namespace bosses
