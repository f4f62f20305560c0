/*
 * Moves the monster release interval through five presets and shows the choice on the HUD. The
 * preferences hold the step, so each button reads it afresh, shifts it and passes it to Apply,
 * which updates the label, the store and whichever spawners exist. The delayed start call names
 * its method by string, matching the entry in Methods().
 */
#include "battle/spawn_speed.h"

#include <string>

#include "battle/monster_spawner.h"
#include "engine/prefs/prefs.h"

namespace battle {

namespace {
constexpr const char* kKey = "SpawnSpd";
}

const engine::MethodTable& SpawnSpeed::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("SpawnSpeedInit", &SpawnSpeed::SpawnSpeedInit)
                                             .Add("PrevButton", &SpawnSpeed::PrevButton)
                                             .Add("NextButton", &SpawnSpeed::NextButton);
    return t;
}

float SpawnSpeed::StepSeconds(int step) {
    switch (step) {
        case 1:
            return 1;
        case 2:
            return 0.5f;
        case 3:
            return 0.33f;
        case 4:
            return 0.25f;
        case 5:
            return 0.2f;
        default:
            return 0;
    }
}

void SpawnSpeed::OnStart() {
    // By then both spawners have published themselves.
    if (SpawnSpeedText) Invoke("SpawnSpeedInit", 0.1f);
}

void SpawnSpeed::SpawnSpeedInit() {
    const int step = engine::Prefs().GetInt(kKey, 1);
    // A stored step outside 1 to 5 yields 0 seconds; the label and spawners then keep what they
    // had.
    if (StepSeconds(step) == 0) return;
    Apply(step, false);
}

void SpawnSpeed::NextButton() {
    const int step = engine::Prefs().GetInt(kKey, 1);
    // 3 becomes 4; 4, 5 and out-of-range values become 5.
    Apply(step >= 1 && step <= 3 ? step + 1 : 5, true);
}

void SpawnSpeed::PrevButton() {
    const int step = engine::Prefs().GetInt(kKey, 1);
    if (step == 1) return;
    // 3 becomes 2; 5 and out-of-range values such as 0 become 4.
    Apply(step >= 2 && step <= 4 ? step - 1 : 4, true);
}

void SpawnSpeed::Apply(int step, bool store) {
    if (auto* t = SpawnSpeedText.Get()) t->text = "x" + std::to_string(step);
    if (store) engine::Prefs().SetInt(kKey, step);
    const float seconds = StepSeconds(step);
    if (auto* s = MonsterSpawner::instance()) s->spawnSpeed = seconds;
    if (auto* s = MonsterSpawner2::instance()) s->spawnSpeed = seconds;
}

}  // namespace battle
