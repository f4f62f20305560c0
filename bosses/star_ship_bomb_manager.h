#pragma once

#include "battle/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"

namespace bosses {

// The Command Ship arena's projectile pools, filled when the arena is created by the stored
// difficulty: Normal six light and six laser bombs of the first kind; Hard six of each of the
// four kinds; Very Hard also two ultimate bombs; any other difficulty nothing at all.
class StarShipBombManager : public engine::Behaviour {
  public:
    static constexpr int kBombs = 6;
    static constexpr int kUltimates = 2;

    engine::TemplateRef lightBomb, lightBomb2, laserBomb, laserBomb2, ultimateBomb;

    static StarShipBombManager* instance() { return m_instance.Get(); }

    battle::ObjectPool lightBomb_queue, lightBomb2_queue, laserBomb_queue, laserBomb2_queue, ultimateBomb_queue;

    // The oldest waiting bomb of the kind, switched on; null when none waits.
    engine::Object* GetLightBombQueue(bool isHardBomb);
    engine::Object* GetLaserBombQueue(bool isHardBomb);
    engine::Object* GetUltimateBombQueue();
    // Back at the tail of its kind's queue, switched off.
    void InsertLightBomb(engine::Object* bombObject, bool isHardBomb);
    void InsertLaserBomb(engine::Object* bombObject, bool isHardBomb);
    void InsertUltimateBomb(engine::Object* bombObject);

  protected:
    void OnCreate() override;

  private:
    static engine::SceneInstance<StarShipBombManager> m_instance;
};

}  // namespace bosses
