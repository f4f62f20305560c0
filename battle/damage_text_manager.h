#pragma once

#include <cstdint>

#include "battle/object_pool.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"

namespace battle {

// The pools of floating damage numbers: normal hits, critical hits and every other kind.
class DamageTextManager : public engine::Behaviour {
  public:
    static DamageTextManager* instance() { return m_instance.Get(); }

    engine::TemplateRef damageText, criDamageText, skillDamgeText;
    ObjectPool m_queue, m_Criqueue, m_skillQueue;

    // Hand the number over inactive: the taker places it and sets its value first.
    engine::Object* GetQueue() { return m_queue.Take(); }
    engine::Object* GetCriQueue() { return m_Criqueue.Take(); }
    engine::Object* GetSkillQueue() { return m_skillQueue.Take(); }
    void InsertQueue(engine::Object* p_object) { m_queue.Insert(p_object); }
    void InsertCriQueue(engine::Object* p_object) { m_Criqueue.Insert(p_object); }
    void InsertSkillQueue(engine::Object* p_object) { m_skillQueue.Insert(p_object); }

    // The pool of a damage kind: 2 critical, 1 normal, any other the skill pool.
    engine::Object* GetForKind(std::uint8_t kind);

  protected:
    void OnStart() override;

  private:
    static engine::SceneInstance<DamageTextManager> m_instance;
};

// Shows `damage` at `at` with a number from the pool of `kind`; nothing when the scene has no
// pools or the pool is empty.
void ShowDamageNumber(engine::Vector3 at, std::uint8_t kind, std::int64_t damage);

}  // namespace battle
