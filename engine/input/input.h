#pragma once

#include <string_view>

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vector2 position;       // pixels from the bottom-left corner of the screen
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

// The player's input as the game reads it during a frame: touches, mouse buttons and named
// axes, keys by name ("escape" is the phone's back button). One state for the process, fed by a
// headless script or autopilot, or by the window front end; main thread only.
//
// What is fed between two frames (or during one) becomes visible at the next frame's input
// pass, before the frame steps; press and release edges and per-frame axis movement last until
// that frame ends. An event that would give the same key, button or finger a second edge in one
// frame (a press and its release fed together) waits for the next frame, with every event fed
// after it, so that each press is seen held for at least one frame. The state follows the
// current world: it hooks itself into the world's frame on first use and starts empty when a
// new world replaces the one it served.
class Input {
  public:
    // Reading -------------------------------------------------------------------------------
    static int TouchCount();
    // Touches in the order their fingers went down; an index out of range gives a Touch with
    // fingerId -1.
    static Touch GetTouch(int index);

    // Buttons 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    // Movement of this frame on a named axis ("Mouse X", "Mouse Y", "Mouse ScrollWheel");
    // 0 for an axis nobody fed. GetAxis applies no smoothing: both read the raw value.
    static float GetAxisRaw(std::string_view axis);
    static float GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

    // Keys by lower-case name: "escape", "space", "a", "left shift".
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);

    // Feeding -------------------------------------------------------------------------------
    static void PressKey(std::string_view key);
    static void ReleaseKey(std::string_view key);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void MoveMouse(Vector2 position);
    // Adds movement to an axis for one frame (mouse deltas, wheel clicks); several amounts fed
    // for the same frame add up.
    static void AddAxisMovement(std::string_view axis, float amount);
    // A finger down, moved or lifted; a finger already down (or not down) ignores a second
    // begin (or a move or end).
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    // Frame steps (run by the world's passes; tests without a world call them by hand) -------
    static void BeginFrame();  // applies what was fed
    static void EndFrame();    // ends this frame's edges and movement
    // Forgets everything: held keys, touches, fed events.
    static void Reset();

    static constexpr int kMouseButtons = 7;
};

}  // namespace engine
