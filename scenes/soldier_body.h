#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The soldier's body for the world bosses' weapons: a solid capsule on the soldier itself (the
// red bomb's blast touches it, not the wide sensing volume) and the same capsule on a child
// "PlayerBody" on the layer "PlayerChild", which the bosses' area blasts look for.
void AddSoldierBody(engine::Object& soldier);

}  // namespace scenes
