/*
 * Locks and unlocks the player's movement by changing the layer mask on its PlayerMovement, and
 * sends tagged units that enter a trigger back to a set position.
 */
#include "battle/move_lock.h"

#include "battle/player_movement.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace battle {

const engine::MethodTable& MoveLock::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Lock", &MoveLock::Lock)
                                             .Add("Unlock", &MoveLock::Unlock)
                                             .Add("RestoreMask", &MoveLock::RestoreMask);
    return t;
}

void MoveLock::LookUp() {
    engine::Object* player = object().world().FindByName("Player");
    movement = player ? player->GetComponent<PlayerMovement>() : nullptr;
}

void MoveLock::Lock() {
    PlayerMovement* m = movement.Get();
    if (!m) {
        // This call only finds the player; the mask changes on the next call to Lock, once
        // movement is known.
        LookUp();
        return;
    }
    // The bit of the layer named "": no layer bears it, so its index is -1, taken modulo 32.
    m->layerMask = engine::LayerMask::GetMask({""});
}

void MoveLock::Unlock() {
    if (!movement) {
        LookUp();
        return;
    }
    // The mask returns 0.1 seconds later, through the name registered in Methods().
    Invoke("RestoreMask", 0.1f);
}

void MoveLock::RestoreMask() {
    if (auto* m = movement.Get()) m->layerMask = engine::LayerMask::GetMask({"Environment"});
}

void BackBot::OnTriggerEnter(engine::Collider& other) {
    if (!other.object().CompareTag("Monster")) return;
    // With BackPos unset or gone, the unit is left where it entered.
    if (auto* back = BackPos.Get()) other.object().transform().SetPosition(back->transform().Position());
}

void BackPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!other.object().CompareTag("Player")) return;
    if (auto* back = BackPos.Get()) other.object().transform().SetPosition(back->transform().Position());
}

}  // namespace battle
