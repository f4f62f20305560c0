/*
 * Runs a floating damage number through one showing. Each activation resets the opacity, writes
 * the value and arms the return; physics steps then raise and fade it until the timer hands it to
 * the pool its subclass picks.
 */
#include "battle/damage_text.h"

#include <algorithm>
#include <string>

#include "battle/damage_text_manager.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace battle {

const engine::MethodTable& DamageNumber::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("ReturnToPool", &DamageNumber::ReturnToPool);
    return t;
}

void DamageNumber::OnEnable() {
    alpha.a = 1;
    if (auto* t = text.Get()) t->SetText(std::to_string(damage));
    Invoke("ReturnToPool", 2);
}

void DamageNumber::OnStart() {
    moveSpeed = RiseSpeed();
    alphaSpeed = FadeRate();
    text = GetComponent<engine::TextMesh>();
    // `text` is looked up only here, so an earlier OnEnable may have had no mesh to write to; the
    // value is written again.
    if (auto* t = text.Get()) {
        t->SetText(std::to_string(damage));
        alpha = t->GetColor();
    }
}

void DamageNumber::OnPhysicsStep() {
    const float dt = engine::Time::Delta();
    transform().Translate({0, moveSpeed * dt, 0});
    // Takes a share of what is left: at rate 2 and a 0.02 s step, 4% goes. The cap at 1 keeps a
    // long step from turning alpha negative.
    alpha.a = alpha.a * (1 - std::min(dt * alphaSpeed, 1.0f));
    if (auto* t = text.Get()) t->SetColor(alpha);
}

void DamageNumber::ReturnToPool() {
    if (DamageTextManager* pools = DamageTextManager::instance())
        Return(*pools);
    else
        object().world().Destroy(&object());  // its scene's pools are gone
}

void DamageText::Return(DamageTextManager& pools) {
    pools.InsertQueue(&object());
}
void CriticalDmgText::Return(DamageTextManager& pools) {
    pools.InsertCriQueue(&object());
}
void SkillDmgText::Return(DamageTextManager& pools) {
    pools.InsertSkillQueue(&object());
}

}  // namespace battle
