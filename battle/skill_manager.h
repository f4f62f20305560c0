#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {

// The three in-battle skills behind the HUD's buttons. A press starts the skill's cooldown,
// greys its button, counts the seconds left down on it and raises the skill's event; the units
// that subscribed do the work. A press while the skill cools does nothing.
class SkillManager : public engine::Behaviour {
  public:
    // Raised by the buttons; units subscribe when they start and leave when destroyed.
    static engine::Event<> boostAction;
    static engine::Event<> turretAction;
    static engine::Event<> healAction;

    bool isBoostCooldown = false;
    bool isTurretCooldown = false;
    bool isHealIntenseCooldown = false;
    std::int32_t boostCoolTime = 0;  // whole seconds
    std::int32_t turretCoolTime = 0;
    std::int32_t healCoolTime = 0;
    engine::Handle<engine::Text> boostCoolText, turretCoolText, HealIntenseText;
    engine::Handle<engine::Image> boostImg, turretImg, healIntenseImage;

    void Boost();
    void turret();
    void HealIntense();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    // One skill's share of the fields; the three countdowns are the same routine over these.
    struct Skill {
        bool SkillManager::*cooling;
        std::int32_t SkillManager::*coolTime;
        engine::Handle<engine::Text> SkillManager::*text;
        engine::Handle<engine::Image> SkillManager::*image;
        engine::Event<>* action;
    };
    static const Skill kBoost, kTurret, kHeal;

    void Press(const Skill& skill, engine::Routine (SkillManager::*countdown)());
    engine::Routine Countdown(const Skill& skill);
    engine::Routine BoostCoolCoroutine() { return Countdown(kBoost); }
    engine::Routine TurretCoolCoroutine() { return Countdown(kTurret); }
    engine::Routine HealIntenseCoroutine() { return Countdown(kHeal); }
};

}  // namespace battle
