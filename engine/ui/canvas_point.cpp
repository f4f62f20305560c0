#include "engine/ui/canvas_point.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
constexpr float kParallel = 1e-6f;
}  // namespace

std::optional<Vector2> ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    if (Canvas* canvas = Canvas::RootOf(rect)) canvas->Refresh();
    const Transform& t = rect.transform();
    Vector3 normal = t.Rotation() * Vector3::Forward();
    // Overlay: world space is screen pixels, seen straight along z from in front of the screen.
    Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                     : Ray{{screenPoint.x, screenPoint.y, 0}, Vector3::Forward()};
    float facing = Dot(ray.direction, normal);
    if (std::fabs(facing) < kParallel) return std::nullopt;
    float distance = Dot(t.Position() - ray.origin, normal) / facing;
    if (camera && distance < 0) return std::nullopt;
    Vector3 local = t.InverseTransformPoint(ray.PointAt(distance));
    return Vector2{local.x, local.y};
}

std::optional<Vector2> WorldToCanvasPoint(const Camera& worldCamera, Vector3 worldPoint, RectTransform& rect,
                                          const Camera* canvasCamera) {
    Vector3 screen = worldCamera.WorldToScreenPoint(worldPoint);
    return ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, canvasCamera);
}

}  // namespace engine
