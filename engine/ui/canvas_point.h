#pragma once

#include <optional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/components_seen.h"
#include "engine/core/handle.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/same_bits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {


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

// ScreenPointToLocalPointInRectangle for an element that asks every frame (a bar following a unit):
// it keeps the canvas it found and works the answer out again only when something the answer
// depends on changed since the last one: the screen point, the camera, the canvas's settings, its
// camera or the screen, the place of the rect or of any object above it, or their component lists
// (a canvas added or gone). Each answer is the one a fresh call would give, bit for bit.
class CanvasPointCache {
  public:
    std::optional<Vector2> Convert(RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
        // Nothing changed (what a rect asked every frame finds): all the checks below would pass.
        // Kept inline, as every bar of the HUD asks it every frame.
        if (Unchanged(rect, screenPoint, camera)) return answer_;
        return Answer(rect, screenPoint, camera);
    }

  private:
    // The component list of each object from the rect up to the top of its tree, as the last
    // answer found them. While the rect lives and keeps its pose count, none of them moved, was
    // hung elsewhere or went (an object goes with its children), so they are the same objects.
    using Link = ComponentsSeen;
    // What a refresh of the root canvas reads (its rectangle's size and pivot it also writes).
    struct CanvasSeen {
        // The canvas's settings and its rectangle's size and pivot, side by side without gaps
        // so that one comparison of their bits covers them all.
        struct Settings {
            Canvas::RenderMode renderMode;
            float planeDistance, matchWidthOrHeight;
            Vector2 referenceResolution, sizeDelta, pivot;
            static Settings Of(const Canvas& canvas, const RectTransform* rect) {
                return {canvas.renderMode,         canvas.planeDistance,
                        canvas.matchWidthOrHeight, canvas.referenceResolution,
                        rect ? rect->SizeDelta() : Vector2{}, rect ? rect->Pivot() : Vector2{}};
            }
        };
        static_assert(sizeof(Settings) == sizeof(Canvas::RenderMode) + 8 * sizeof(float));

        bool present = false;
        CameraView camera;
        Settings settings{};
        // Whether a refresh of `canvas` (with `rect` its rectangle) would read the same.
        bool Same(const Canvas* canvas, const RectTransform* rect) const {
            // Without a canvas only the screen counts (and nothing is refreshed).
            if (present != (canvas != nullptr) || !camera.Same(PlacingCamera(canvas))) return false;
            return !canvas || SameBits(settings, Settings::Of(*canvas, rect));
        }
    };
    // The camera a refresh of the canvas places it by: none for an overlay or a world canvas.
    static const Camera* PlacingCamera(const Canvas* canvas) {
        return canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera ? canvas->worldCamera.Get()
                                                                                     : nullptr;
    }

    // For the rect the cache last answered for (checked by the caller).
    bool ChainSame(const RectTransform& rect) const {
        const Transform& start = rect.object().transform();
        if (start.PoseCount() != rectPose_) return false;
        const Link* link = chain_.data();
        for (const Transform* t = &start; t; t = t->Parent(), ++link)
            if (!link->Same(t->object())) return false;
        return true;
    }
    bool Unchanged(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) const {
        if (!answered_ || rect_.Get() != &rect || !SameBits(screenPoint, screenPoint_) || !view_.Same(camera) ||
            !ChainSame(rect))
            return false;
        const Canvas* root = root_.Get();
        return (!root || !root->DestroyRequested()) && canvas_.Same(root, rootRect_.Get());
    }
    // The full answer, when something may have changed.
    std::optional<Vector2> Answer(RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    void NoteChain(const RectTransform& rect);
    void NoteCanvas();

    Handle<RectTransform> rect_;
    std::vector<Link> chain_;
    std::uint64_t rectPose_ = 0;
    Handle<Canvas> root_;
    Handle<RectTransform> rootRect_;
    CanvasSeen canvas_;
    CameraView view_;
    Vector2 screenPoint_;
    bool answered_ = false;
    std::optional<Vector2> answer_;
};

}  // namespace engine
