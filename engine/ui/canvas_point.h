#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

// The point of `rect`'s plane under a screen point, in the rect's local space (relative to its
// pivot). `camera` is the canvas's event camera, null for an overlay canvas. Nothing when the
// camera's ray misses the plane (parallel to it, or the plane is behind the camera).
std::optional<Vector2> ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);

// Where a point of the 3D scene, as `worldCamera` shows it, lies in `rect`: the projected
// screen point taken into the rect as above. A point behind the world camera projects mirrored
// (see Camera::WorldToScreenPoint); callers that follow such points decide what to show.
std::optional<Vector2> WorldToCanvasPoint(const Camera& worldCamera, Vector3 worldPoint, RectTransform& rect,
                                          const Camera* canvasCamera);

}  // namespace engine
