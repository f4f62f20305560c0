/*
 * Fills the three number pools at scene start and shows hits from them. ShowDamageNumber takes a
 * number from the pool of its kind, prepares it and activates it; the number later comes back
 * through the Insert methods.
 */
#include "battle/damage_text_manager.h"

#include "battle/damage_text.h"
#include "engine/core/world.h"

namespace battle {

engine::SceneInstance<DamageTextManager> DamageTextManager::m_instance;

void DamageTextManager::OnStart() {
    m_instance.Set(this);
    // Pool size caps how many numbers can be out at once, and the training scene gets larger
    // normal and critical pools.
    const bool training = object().world().ActiveSceneName() == "trainning";
    auto& world = object().world();
    auto fill = [&](ObjectPool& pool, int count, const engine::TemplateRef& t) {
        pool.Fill(count, [&] { return world.Instantiate(t, &transform()); });
    };
    fill(m_queue, training ? 300 : 200, damageText);
    fill(m_Criqueue, training ? 300 : 150, criDamageText);
    fill(m_skillQueue, 50, skillDamgeText);
}

engine::Object* DamageTextManager::GetForKind(std::uint8_t kind) {
    if (kind == 2) return GetCriQueue();
    if (kind == 1) return GetQueue();
    return GetSkillQueue();
}

void ShowDamageNumber(engine::Vector3 at, std::uint8_t kind, std::int64_t damage) {
    DamageTextManager* pools = DamageTextManager::instance();
    if (!pools) return;
    engine::Object* number = pools->GetForKind(kind);
    if (!number) return;
    number->transform().SetPosition(at);
    // The value must be in place before activation, because OnEnable turns it into text.
    if (auto* n = number->GetComponent<DamageNumber>()) n->damage = damage;
    number->SetActive(true);
}

}  // namespace battle
