#pragma once

#include "engine/core/scene_instance.h"
#include "engine/ui/rect_transform.h"

namespace battle {

// The battle HUD. Units change it only through its operations.
class InGameUIManager : public engine::Behaviour {
  public:
    static InGameUIManager* instance() { return m_instance.Get(); }

    engine::Handle<engine::Object> MacroPreventUI;
    engine::Handle<engine::RectTransform> MacroPreventBack;

    // Shows the anti-macro prompt with its close button somewhere new each time.
    void ShowMacroPrevent();

  protected:
    void OnCreate() override { m_instance.Set(this); }

  private:
    static engine::SceneInstance<InGameUIManager> m_instance;
};

}  // namespace battle
