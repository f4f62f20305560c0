#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace modes {

// The base defence mode's controller. Only what the battle bookkeeping relies on so far: the
// scene's one manager, and the respawn that takes over the soldier's death there.
class DefenseManager : public engine::Behaviour {
  public:
    // The defence scene's manager; empty in every other scene.
    static DefenseManager* instance() { return m_instance.Get(); }

    // Takes the soldier and the support units out and brings them back after a countdown.
    void RespawnWait();

  protected:
    // Claims the instance before its first frame; a second manager removes its own object.
    void OnStart() override;

  private:
    static engine::Handle<DefenseManager> m_instance;
};

}  // namespace modes
