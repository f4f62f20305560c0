#include "battle/skill_manager.h"

namespace battle {

engine::Event<> SkillManager::boostAction;
engine::Event<> SkillManager::turretAction;
engine::Event<> SkillManager::healAction;

}  // namespace battle
