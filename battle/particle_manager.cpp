/*
 * Fills two effect pools when the manager is created, then lends their objects out and takes them
 * back. Taking one switches it on, which makes a bomb-bullet explosion start its own 2 s timer in
 * OnEnable. When that ends, EnqueueParticle hands it back through the static instance.
 */
#include "battle/particle_manager.h"

#include "engine/core/world.h"

namespace battle {

engine::SceneInstance<ParticleManager> ParticleManager::m_instance;

void ParticleManager::OnCreate() {
    m_instance.Set(this);
    auto& world = object().world();
    // At the top of the scene, not under the manager.
    bombBullet_Queue.Fill(kBombBulletCount, [&] { return world.Instantiate(bombBulletParticle); });
    laserBomb_Queue.Fill(kLaserBombCount, [&] { return world.Instantiate(laserBombParticle); });
}

engine::Object* ParticleManager::GetBombBulletParticle() {
    // With all six lent out this gives null and no new one is made, so callers have to check.
    engine::Object* o = bombBullet_Queue.Take();
    if (o) o->SetActive(true);
    return o;
}

void ParticleManager::InsertBombBullet(engine::Object* bombParticle) {
    bombBullet_Queue.Insert(bombParticle);
}

engine::Object* ParticleManager::GetLaserBombParticle() {
    engine::Object* o = laserBomb_Queue.Take();
    if (o) o->SetActive(true);
    return o;
}

void ParticleManager::InsertLaserBomb(engine::Object* laserParticle) {
    laserBomb_Queue.Insert(laserParticle);
}

const engine::MethodTable& BombBulletEnqueue::Methods() const {
    // The name has to match the string that OnEnable gives to Invoke.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("EnqueueParticle", &BombBulletEnqueue::EnqueueParticle);
    return t;
}

void BombBulletEnqueue::OnEnable() {
    Invoke("EnqueueParticle", 2);
}

void BombBulletEnqueue::EnqueueParticle() {
    if (ParticleManager* pools = ParticleManager::instance())
        pools->InsertBombBullet(&object());
    else
        object().world().Destroy(&object());  // nowhere to go back to
}

}  // namespace battle
