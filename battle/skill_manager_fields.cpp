// The skill buttons' countdown texts and pictures by field name, for scripted runs
// ("SkillManager.boostCoolText").
#include "battle/skill_manager.h"
#include "engine/core/component_types.h"

namespace battle {
namespace {

using S = SkillManager;

// Gives scripts access to the texts and images that Press and Countdown change, so a run can read
// a button's cooldown from the outside. A string must keep its exact spelling, including the
// capital in "HealIntenseText", for scripts to find the field.
const engine::FieldTable& SkillFields() {
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("boostCoolText", &S::boostCoolText)
                                            .Add("turretCoolText", &S::turretCoolText)
                                            .Add("HealIntenseText", &S::HealIntenseText)
                                            .Add("boostImg", &S::boostImg)
                                            .Add("turretImg", &S::turretImg)
                                            .Add("healIntenseImage", &S::healIntenseImage);
    return t;
}

}  // namespace

// Passes the function's address, leaving the table to be built when it is first called.
QX_COMPONENT_TYPE(SkillManager, "SkillManager", &SkillFields);

}  // namespace battle
