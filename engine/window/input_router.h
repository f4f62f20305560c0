#pragma once

#include <set>
#include <string>

#include <SDL.h>

#include "engine/core/handle.h"
#include "engine/window/canvas_painter.h"
#include "engine/window/ui_layout.h"

namespace engine {
class Joystick;
class World;
}  // namespace engine

namespace engine::window {

// Turns the window's events into the game's input: a press on a widget uses it as the player
// would (buttons click on release over them, toggles flip, sliders follow the pointer, dropdowns
// step to their next option, fields take the typed text, paged views turn on a swipe); a press
// anywhere else is the finger on the screen. Keys go to the input state by name (Escape is the
// back key); WASD and the arrows push the on-screen stick; mouse motion and the wheel feed the
// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" axes.
class InputRouter {
  public:
    // `layout` is what the player saw when the event came; `screenHeight` turns window rows into
    // the input's bottom-up pixels.
    void Handle(const SDL_Event& e, const UiLayout& layout, int screenHeight);
    // Once a frame, before the world's frame: the stick from the held keys.
    void ApplyKeys(World& world);

    const UiFocus& Focus() const { return focus_; }
    bool CloseRequested() const { return close_; }

  private:
    void PointerDown(Point p, const UiLayout& layout, int screenHeight);
    void PointerMoved(Point p, float dx, float dy, const UiLayout& layout, int screenHeight);
    void PointerUp(Point p, const UiLayout& layout, int screenHeight);
    void Key(const SDL_KeyboardEvent& k, bool down);
    void Unfocus();

    UiFocus focus_;
    Point pressAt_;
    bool fingerDown_ = false;
    bool close_ = false;
    std::set<std::string> moveKeys_;
    bool stickDriven_ = false;
};

// The input state's name of a key: "escape", "space", "a", "left shift".
std::string KeyName(SDL_Keycode key);

}  // namespace engine::window
