#include "battle/player_laser.h"

#include "battle/particle_manager.h"
#include "engine/core/world.h"

namespace battle {

const engine::MethodTable& PlayerLaser::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("DestoryBomb", &PlayerLaser::DestoryBomb);
    return t;
}

void PlayerLaser::BombSetting(float x, float y, float z) {
    targetPosition = {x, y, z};
    transform().SetPosition(targetPosition);
    Invoke("DestoryBomb", 1);
}

void PlayerLaser::DestoryBomb() {
    if (ParticleManager* pools = ParticleManager::instance())
        pools->InsertLaserBomb(&object());
    else
        object().world().Destroy(&object());
}

}  // namespace battle
