#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace engine::window {

// A unit the game wants drawn that has no solid collider of its own (a soldier whose only
// volume is its detection trigger): a capsule standing on `base`, facing `forward`.
struct StandIn {
    Vector3 base;
    Vector3 forward{0, 0, 1};
    float radius = 0.5f;
    float height = 2;
    Color color;
    Handle<Object> object;  // the unit it stands for
};

// A short tone or noise burst made for a sound the game plays by name.
struct Voice {
    enum class Wave { Sine, Square, Saw, Noise };
    Wave wave = Wave::Sine;
    float frequency = 440;   // Hz at pitch 1; the end of a sweep below
    float sweepTo = 0;       // Hz at the end, 0 for a steady tone
    float seconds = 0.15f;   // length of one sounding
    float gain = 0.4f;
};

// What the front end needs to know of the game to draw it: which colliders are solids and in
// which colour, the units without a solid body, the colours of the floor and walls, the font,
// and the sound made for each clip name. The engine's defaults draw every solid collider grey.
struct Look {
    // The colour of a collider's solid, or nothing to leave it out (trigger volumes).
    std::function<std::optional<Color>(const Collider&)> solidColor;
    // Units to draw without a solid collider, gathered each frame.
    std::function<void(const World&, std::vector<StandIn>&)> standIns;
    Color ground = Color::FromBytes(52, 60, 72);
    Color groundLine = Color::FromBytes(70, 80, 96);
    Color wall = Color::FromBytes(96, 104, 120);
    Color sky = Color::FromBytes(18, 22, 32);
    Color particle = Color::FromBytes(255, 190, 80);
    Color line = Color::FromBytes(255, 240, 140);
    // An untinted picture: the sprite drawn as it is, which the window shows as a plain panel.
    Color picture = Color::FromBytes(58, 70, 96, 235);
    // Plates of widgets that have no picture of their own.
    Color widgetPlate = Color::FromBytes(40, 56, 84, 230);
    Color widgetEdge = Color::FromBytes(120, 150, 200);
    // The name shown on a button that has no label of its own (an icon in the scene data).
    Color widgetName = Color::FromBytes(170, 185, 210);
    std::string fontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    // The sound of a clip name; a name it does not know gets a tone made from the name.
    std::function<std::optional<Voice>(const std::string& clip)> voice;
};

}  // namespace engine::window
