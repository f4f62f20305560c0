/*
 * Runs three skill buttons through one shared path. Each public method passes Press a Skill, a set
 * of member pointers naming that skill's fields, and the routine that counts it down. Press marks
 * the skill as cooling and raises its event; Countdown later clears the mark and restores the
 * button.
 */
#include "battle/skill_manager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

engine::Event<> SkillManager::boostAction;
engine::Event<> SkillManager::turretAction;
engine::Event<> SkillManager::healAction;

// Holds only addresses of members and of the static event, so one constant serves every instance.
const SkillManager::Skill SkillManager::kBoost{&SkillManager::isBoostCooldown, &SkillManager::boostCoolTime,
                                               &SkillManager::boostCoolText, &SkillManager::boostImg,
                                               &SkillManager::boostAction};
const SkillManager::Skill SkillManager::kTurret{&SkillManager::isTurretCooldown,
                                                &SkillManager::turretCoolTime, &SkillManager::turretCoolText,
                                                &SkillManager::turretImg, &SkillManager::turretAction};
const SkillManager::Skill SkillManager::kHeal{&SkillManager::isHealIntenseCooldown,
                                              &SkillManager::healCoolTime, &SkillManager::HealIntenseText,
                                              &SkillManager::healIntenseImage, &SkillManager::healAction};

const engine::MethodTable& SkillManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Boost", &SkillManager::Boost)
                                             .Add("turret", &SkillManager::turret)
                                             .Add("HealIntense", &SkillManager::HealIntense);
    return t;
}

// Each stored level takes one second off the base time: a boost level of 5 gives 30 - 5 = 25
// seconds.
void SkillManager::OnStart() {
    boostCoolTime = engine::SaturatingSub(30, DataManager::boostCooldownNum());
    turretCoolTime = engine::SaturatingSub(60, DataManager::turretCoolNum());
    healCoolTime = engine::SaturatingSub(60, DataManager::healIntenseCoolNum());
}

// A running countdown works on this object's fields, so it must not go on after the object is
// gone.
void SkillManager::OnDestroy() {
    StopAllRoutines();
}

void SkillManager::Boost() {
    Press(kBoost, &SkillManager::BoostCoolCoroutine);
}

void SkillManager::turret() {
    Press(kTurret, &SkillManager::TurretCoolCoroutine);
}

void SkillManager::HealIntense() {
    Press(kHeal, &SkillManager::HealIntenseCoroutine);
}

void SkillManager::Press(const Skill& skill, engine::Routine (SkillManager::*countdown)()) {
    if (this->*skill.cooling) return;
    // Set before the event is raised, so a subscriber that pressed the same skill again from its
    // handler would be turned away.
    this->*skill.cooling = true;
    if (engine::Text* text = (this->*skill.text).Get()) text->object().SetActive(true);
    if (engine::Image* image = (this->*skill.image).Get())
        image->color = engine::Color::FromBytes(100, 100, 100);
    StartRoutine((this->*countdown)());
    skill.action->Raise();
}

// The coroutine keeps the reference across its waits, so skill must outlive it; the static
// constants do, a temporary would not.
engine::Routine SkillManager::Countdown(const Skill& skill) {
    const std::int32_t cool = this->*skill.coolTime;
    // A time of 30 shows 29 first and 0 during the last second, 30 waits in all. Zero or less
    // skips the loop and ends the cooldown without waiting. The 64-bit counter cannot overflow
    // even at the largest 32-bit time.
    for (std::int64_t i = 1; i <= cool; ++i) {
        if (engine::Text* text = (this->*skill.text).Get()) text->text = std::to_string(cool - i);
        co_await engine::WaitSeconds{1};
    }
    this->*skill.cooling = false;
    if (engine::Text* text = (this->*skill.text).Get()) text->object().SetActive(false);
    if (engine::Image* image = (this->*skill.image).Get()) image->color = engine::Color::White();
}

}  // namespace battle
