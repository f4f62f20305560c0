#include "battle/prevent_macro.h"

#include "engine/random.h"

namespace battle {

engine::SceneInstance<PreventMacro> PreventMacro::m_instance;

void PreventMacro::OnStart() {
    object().KeepAcrossLoads();
    macroInterval = engine::Rng().Range(20, 35);
}

void PreventMacro::resetInterval() {
    macroInterval = engine::Rng().Range(20, 35);
    macroCount = 0;
}

}  // namespace battle
