#pragma once

namespace engine {
class World;
}

namespace scenes {

struct ShowcaseTable;

// The character showcase: its characters as stand-in models with their slots, variants, presets
// and animations, the camera rig and turntable, and the screen that builds its rows.
void BuildShowcase(engine::World& world, const ShowcaseTable& table);

}  // namespace scenes
