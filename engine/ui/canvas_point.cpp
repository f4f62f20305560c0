#include "engine/ui/canvas_point.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "engine/math/same_bits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
constexpr float kParallel = 1e-6f;

// The conversion once the canvas is in place for the screen.
std::optional<Vector2> LocalPointUnder(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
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
}  // namespace

std::optional<Vector2> ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    if (Canvas* canvas = Canvas::RootOf(rect)) canvas->Refresh();
    return LocalPointUnder(rect, screenPoint, camera);
}

std::optional<Vector2> WorldToCanvasPoint(const Camera& worldCamera, Vector3 worldPoint, RectTransform& rect,
                                          const Camera* canvasCamera) {
    Vector3 screen = worldCamera.WorldToScreenPoint(worldPoint);
    return ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, canvasCamera);
}

void CanvasPointCache::NoteCanvas() {
    const Canvas* canvas = root_.Get();
    const RectTransform* rect = rootRect_.Get();
    canvas_.present = canvas != nullptr;
    canvas_.camera = CameraView(PlacingCamera(canvas));
    if (canvas) canvas_.settings = CanvasSeen::Settings::Of(*canvas, rect);
}

void CanvasPointCache::NoteChain(const RectTransform& rect) {
    chain_.clear();
    for (const Transform* t = &rect.transform(); t; t = t->Parent()) chain_.emplace_back().Note(t->object());
    rectPose_ = rect.transform().PoseCount();
}

std::optional<Vector2> CanvasPointCache::Answer(RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    // The root canvas found last stands while no object from the rect up changed its components
    // (a canvas marked for destruction no longer counts).
    const bool chain = rect_ == &rect && ChainSame(rect) && (!root_.Get() || !root_->DestroyRequested());
    if (!chain) {
        rect_ = Handle<RectTransform>(&rect);
        Canvas* root = Canvas::RootOf(rect);
        root_ = Handle<Canvas>(root);
        rootRect_ = Handle<RectTransform>(root ? root->GetComponent<RectTransform>() : nullptr);
    }
    // A refresh writes what it wrote last time while what it reads stays: it can be left out.
    const bool canvasSame = chain && answered_ && canvas_.Same(root_.Get(), rootRect_.Get());
    if (!canvasSame) {
        if (Canvas* root = root_.Get()) root->Refresh();
        NoteChain(rect);
        NoteCanvas();
    }
    if (canvasSame && view_.Same(camera) && SameBits(screenPoint, screenPoint_)) return answer_;
    answer_ = LocalPointUnder(rect, screenPoint, camera);
    view_ = CameraView(camera);
    screenPoint_ = screenPoint;
    answered_ = true;
    return answer_;
}

}  // namespace engine
