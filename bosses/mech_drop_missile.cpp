/*
 * Lets a missile fall onto the object's own position, blasts that spot and hands the object back
 * to the bomb pool. OnStart builds the layer mask and switches the object off; a later enable
 * starts Fall, and a timer then runs DestroyBomb.
 */
#include "bosses/mech_drop_missile.h"

#include "bosses/mech_bomb_manager.h"
#include "bosses/mech_bombs.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"

namespace bosses {

namespace {
const engine::Vector3 kDropHeight{0, 50, 0};
constexpr float kLandedHeight = 1.2f;
constexpr float kFallStep = 2;
constexpr float kFallWait = 0.02f;
}  // namespace

const engine::MethodTable& MechDropMissile::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("DestroyBomb", &MechDropMissile::DestroyBomb);
    return t;
}

void MechDropMissile::OnStart() {
    layermask = engine::LayerMask::GetMask({"PlayerChild"});
    isSettingDone = true;
    object().SetActive(false);
}

void MechDropMissile::OnEnable() {
    if (engine::Object* m = missilePos.Get()) m->transform().SetLocalPosition(kDropHeight);
    // An enable that comes before OnStart finds the flag false and starts no fall.
    if (isSettingDone) StartRoutine(Fall());
}

engine::Routine MechDropMissile::Fall() {
    // Under an unscaled, upright parent, 25 steps of 2 bring 50 down to 0, since 2 is still above
    // 1.2. That takes about half a second. A missing missile ends the loop at once and the blast
    // follows directly.
    while (engine::Object* m = missilePos.Get()) {
        if (m->transform().LocalPosition().y <= kLandedHeight) break;
        m->transform().SetPosition(m->transform().Position() - engine::Vector3{0, kFallStep, 0});
        co_await engine::WaitSeconds{kFallWait};
    }
    if (auto* boom = boomParticle.Get()) boom->Play();
    DamageInSphere(transform().Position(), kRadius, layermask, kDamage);
    Invoke("DestroyBomb", kReturnAfter);
}

void MechDropMissile::DestroyBomb() {
    if (MechBombManager* pools = MechBombManager::instance())
        pools->InsertDropBomb(&object());
    else
        object().SetActive(false);
}

}  // namespace bosses
