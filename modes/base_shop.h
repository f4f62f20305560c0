#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace modes {

// What the base's two steel shops share.

// An owned line, or one at its cap: the picture keeps its colour at alpha 100/255 and the
// marker's text appears. Markers are never removed.
void ShowMarker(const engine::Handle<engine::Image>& image, const engine::Handle<engine::Text>& text);

// Takes `price` steel when the balance covers it (an equal balance buys); false, with nothing
// changed, otherwise.
bool PaySteel(std::int64_t price);
// Shows a building model: its object, and its mesh when the scene left it undrawn (the defence
// controller draws the same meshes when the base opens).
void ShowModel(const engine::Handle<engine::Object>& model);

// The defence HUD's steel text from the stored balance.
void RefreshSteelText();

}  // namespace modes
