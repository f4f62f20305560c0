/*
 * Fills the bomb pool at scene creation and carries a bomb through its cycle. The taker sets
 * targetPosition while the bomb is inactive; activation turns it toward that point, physics steps
 * fly it there, and arrival sets off one blast. A delayed call then puts the bomb back in the
 * queue, to be reused with the stats computed in OnCreate.
 */
#include "battle/bomb.h"

#include "battle/combat_rules.h"
#include "battle/state_base.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

engine::SceneInstance<BombSpawner> BombSpawner::m_instance;

void BombSpawner::OnCreate() {
    m_instance.Set(this);
    auto& world = object().world();
    MaxSpawn = world.ActiveSceneName() == "trainning" ? kTrainingMaxSpawn : kMaxSpawn;
    m_queue.Fill(MaxSpawn, [&] { return world.Instantiate(bomb); });
}

engine::Object* BombSpawner::GetQueue() {
    return m_queue.Take();
}

void BombSpawner::InsertQueue(engine::Object* p_object) {
    m_queue.Insert(p_object);
}

// The name registered here must match the string that Explosion passes to Invoke.
const engine::MethodTable& Bomb::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("EnqueueBomb", &Bomb::EnqueueBomb);
    return t;
}

void Bomb::OnCreate() {
    bombMesh = object().GetComponentInChildren<engine::MeshRenderer>(true);
    AudioPlayer = GetComponent<engine::AudioSource>();
    BombParticle = object().GetComponentInChildren<engine::ParticleEffect>(true);
    const std::int32_t range = DataManager::bombRange();
    bombSpeed = 30;
    ExplosionRange = static_cast<float>(range);
    float startSize = 0.1f + 0.1f * static_cast<float>(range);
    // Each MulDiv truncates before the next, so the order of steps affects the result: atk 101 and
    // bombAtk 50 give 50, then 65, 97 and 194 with all three items owned.
    dmg = MulDiv(DataManager::atk(), DataManager::bombAtk(), 100);
    if (DataManager::ownDroneAmp()) dmg = MulDiv(dmg, 130, 100);
    if (DataManager::ownMissileBojo()) {
        dmg = MulDiv(dmg, 150, 100);
        ExplosionRange += 3;
        startSize = 0.4f + 0.1f * static_cast<float>(range);
    }
    if (DataManager::ownPlasmaSuit()) dmg = MulDiv(dmg, 200, 100);
    if (engine::ParticleEffect* p = BombParticle.Get()) p->SetStartSize(startSize);
    layermask = engine::LayerMask::GetMask({"Monster"});
}

// Undoes the hidden mesh and the set flag left by the previous blast.
void Bomb::OnEnable() {
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(true);
    isExplosion = false;
    if (targetPosition != transform().Position()) transform().LookAt(targetPosition);
}

void Bomb::OnPhysicsStep() {
    if (isExplosion) return;
    const engine::Vector3 to = targetPosition - transform().Position();
    // A zero distance takes the snapping branch below, so the division by distance never sees
    // zero.
    const float distance = to.Magnitude();
    const float step = bombSpeed * engine::Time::Delta();
    // A step that would carry the bomb past its point ends on the point, whatever the speed.
    if (distance <= step)
        transform().SetPosition(targetPosition);
    else
        transform().SetPosition(transform().Position() + to / distance * step);
    // The limit is a squared distance, so the bomb goes off within about 0.45 units of its point;
    // the blast is still centred on the point itself.
    if ((targetPosition - transform().Position()).SqrMagnitude() < 0.2f) {
        isExplosion = true;
        Explosion();
    }
}

void Bomb::Explosion() {
    if (!DataManager::offParticle())
        if (auto* effect = expParticle.Get()) effect->Play();
    if (auto* audio = AudioPlayer.Get(); audio && ExplosionClip) audio->PlayOneShot(ExplosionClip);
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(false);
    for (engine::Collider* c : engine::Physics::OverlapSphere(targetPosition, ExplosionRange, layermask)) {
        // A normal hit, one per collider of a unit on the collider's own object.
        if (StateBase* unit = c->object().GetComponent<StateBase>()) unit->TakeDamage(dmg, kNormalHit);
    }
    // The bomb stays active but hidden during this delay, and isExplosion keeps later physics
    // steps from blasting again.
    Invoke("EnqueueBomb", 1.5f);
}

void Bomb::EnqueueBomb() {
    if (BombSpawner* pool = BombSpawner::instance())
        pool->InsertQueue(&object());
    else
        object().world().Destroy(&object());  // nowhere to go back to
}

}  // namespace battle
