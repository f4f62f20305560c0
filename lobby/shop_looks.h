#pragma once

#include <limits>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/main_ui_manager.h"

namespace lobby {

// What the lobby shops have in common: the looks of an owned line or one at its cap, writes that
// skip a reference the scene left empty, and the lobby screen reached only while it exists.

// The smallest positive single-precision value: a test "a - b >= kSmallestFloat" means a > b.
inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// Grey: red, green and blue 100/255, fully opaque.
inline void GreyLook(const engine::Handle<engine::Image>& image) {
    if (engine::Image* i = image.Get()) i->color = engine::Color::FromBytes(100, 100, 100);
}
// Keeps the picture's colour and lowers its alpha.
inline void SetAlpha(const engine::Handle<engine::Image>& image, float alpha) {
    if (engine::Image* i = image.Get()) i->color = i->color.WithAlpha(alpha);
}
// Dimmed: the colour kept, alpha 150/255.
inline void DimLook(const engine::Handle<engine::Image>& image) {
    SetAlpha(image, engine::Color::ByteToUnit(150));
}

inline void EnableText(const engine::Handle<engine::Text>& text) {
    if (engine::Text* t = text.Get()) t->SetEnabled(true);
}
inline void WriteText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}
inline void ShowObject(const engine::Handle<engine::Object>& object) {
    if (engine::Object* o = object.Get()) o->SetActive(true);
}

// Runs `refresh` on the lobby screen when one is loaded.
template <class F>
void RefreshLobby(F&& refresh) {
    if (MainUIManager* ui = MainUIManager::instance()) refresh(*ui);
}

// One press of a shop button: the step once, or ten times in the ten-times mode; every run tests
// its own conditions.
template <class F>
void RunPress(bool tenTime, F&& step) {
    const int runs = tenTime ? 10 : 1;
    for (int i = 0; i < runs; ++i) step();
}

}  // namespace lobby
