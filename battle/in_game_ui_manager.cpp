#include "battle/in_game_ui_manager.h"

#include "engine/random.h"

namespace battle {

engine::SceneInstance<InGameUIManager> InGameUIManager::m_instance;

void InGameUIManager::ShowMacroPrevent() {
    if (auto* ui = MacroPreventUI.Get()) ui->SetActive(true);
    const int x = engine::Rng().Range(-300, 300);
    const int y = engine::Rng().Range(-200, 200);
    if (auto* back = MacroPreventBack.Get())
        back->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace battle
