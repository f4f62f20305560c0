#pragma once

#include <vector>

#include "battle/state_base.h"
#include "engine/math/vector3.h"

namespace battle {

// The target search every armed support unit makes each physics step: `enemies` is rebuilt from
// `detected` with the present "Monster"-tagged units (bosses only while boss-only targeting is
// on), and the nearest of them to `from` is returned; on equal distances the earlier-listed one
// stays. Null when none qualifies.
StateBase* NearestEnemy(const std::vector<engine::Handle<StateBase>>& detected, bool bossOnly,
                        std::vector<engine::Handle<StateBase>>& enemies, engine::Vector3 from);

// The HUD's boss-only targeting toggle as it stands; `current` when there is no HUD or toggle.
bool BossOnlyToggle(bool current);

}  // namespace battle
