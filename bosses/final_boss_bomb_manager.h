#pragma once

#include "battle/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"

namespace bosses {

// The final boss arena's projectile pools, filled when the arena is created: six black bombs,
// then twenty mines. At the boss's fastest pace at most four bombs and twelve mines are out.
class FinalBossBombManager : public engine::Behaviour {
  public:
    static constexpr int kBlackBombs = 6;
    static constexpr int kMines = 20;

    engine::TemplateRef blackBomb, blackMine;

    static FinalBossBombManager* instance() { return m_instance.Get(); }

    battle::ObjectPool blackBomb_Queue, mine_Queue;

    // The oldest waiting bomb or mine, switched on; null when none waits.
    engine::Object* GetBlackBomb();
    engine::Object* GetMine();
    // Back at the tail of its queue, switched off.
    void InsertBlackBomb(engine::Object* bombObject);
    void InsertMine(engine::Object* bombObject);

  protected:
    void OnCreate() override;

  private:
    static engine::SceneInstance<FinalBossBombManager> m_instance;
};

}  // namespace bosses
