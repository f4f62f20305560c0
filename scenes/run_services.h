#pragma once

namespace engine {
class World;
}

namespace scenes {

// The services the title scene holds for the whole run (server date, event multipliers,
// anti-macro counter): a scene that needs them creates the missing ones when no title has run,
// and they are kept across loads.
void EnsureRunServices(engine::World& world);

}  // namespace scenes
