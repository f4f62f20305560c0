#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/window/look.h"

namespace scenes {

// The kinds of things a battle shows, as the window tells them apart.
enum class UnitKind { Soldier, Support, Monster, Boss, EnergyBox, Building, Other };
UnitKind KindOf(const engine::Object& o);

// How the window draws the game, from data/window.json: the colour of each kind, the body of
// units whose only volume is a trigger, the font and the sound made for each clip. Refused
// whole, with the reason, when the file is unreadable or a field is wrong.
std::optional<engine::window::Look> ParseWindowLook(const std::string& text, std::string& error);
std::optional<engine::window::Look> LoadWindowLookFile(const std::filesystem::path& path, std::string& error);

}  // namespace scenes
