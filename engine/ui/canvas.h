#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a UI tree. Its object carries a RectTransform: for a screen-space canvas the
// canvas keeps that rectangle covering the screen, in canvas units (pixels divided by the
// scale factor), so that a screen point and a point of the tree meet in world space:
//  - Overlay: world space is screen pixels, the canvas centred on the screen;
//  - Camera: the canvas stands `planeDistance` in front of `worldCamera`, filling its view
//    (without a camera it behaves as an overlay);
//  - World: the canvas is an ordinary object of the scene, placed by its transform.
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    // The screen size the layout was made for; zero keeps one canvas unit per pixel. With a
    // reference, the canvas scales by the screen's width ratio (match 0), height ratio (match 1)
    // or a geometric blend of the two.
    Vector2 referenceResolution;
    float matchWidthOrHeight = 0;

    float ScaleFactor() const;
    // The camera through which screen points reach this canvas: none for an overlay.
    Camera* EventCamera() const;
    // Re-places a screen-space canvas for the current screen and camera. Conversions call it;
    // call it after changing the fields above.
    void Refresh();
    // The outermost canvas above (or on) an element, or null.
    static Canvas* RootOf(const Component& element);

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace engine
