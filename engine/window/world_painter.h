#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/window/look.h"
#include "engine/window/painter.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace engine::window {

// A camera's perspective onto the screen, read once per frame.
class Projector {
  public:
    Projector(const Camera& camera, int width, int height);
    // x, y in pixels from the top-left; z is the depth in front of the camera.
    Vector3 Project(Vector3 world) const;
    bool InFront(const Vector3& projected) const { return projected.z > near_; }
    // Pixels a length of one unit covers at a depth.
    float PixelsPerUnit(float depth) const { return focal_ / depth; }
    Vector3 Eye() const { return eye_; }

  private:
    Quaternion inverse_;
    Vector3 eye_;
    float focal_, halfW_, halfH_, near_;
};

// A solid as it was drawn, for checks of what the player sees.
struct DrawnSolid {
    Handle<Object> object;
    Point centre;
    float radius = 0;  // pixels
};

// Draws the 3D scene through the main camera: the floor and walls of the arena, every solid
// collider as a shaded solid of its shape, the units standing in for theirs, lines, particle
// bursts and labels, back to front.
class WorldPainter {
  public:
    WorldPainter(Painter& painter, const Look& look) : painter_(painter), look_(look) {}

    // False when the scene has no main camera (a menu): nothing is drawn.
    bool Draw(const World& world, int width, int height);
    const std::vector<DrawnSolid>& Solids() const { return solids_; }

  private:
    Painter& painter_;
    const Look& look_;
    std::vector<DrawnSolid> solids_;
};

}  // namespace engine::window
