/*
 * Derives a rectangle from its parent's size, its anchors, size delta and pivot. The transform's
 * local position is the stored state; the anchored position is computed from it. Setters that
 * alter the layout therefore go through ChangeKeepingPositions, which moves local positions so
 * that anchored ones survive.
 */
#include "engine/ui/rect_transform.h"

#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform().Parent();
    return parent ? parent->object().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2{};
    // A parent 200 wide, anchors 0 to 1 and size delta -20 give a width of 180. Without a parent
    // rectangle the size is the size delta alone.
    Vector2 size = Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parentRect = ParentRect();
    Rect parent = parentRect ? parentRect->GetRect() : Rect{};
    // The pivot picks the point between the anchors: 0.25 to 0.75 with pivot 0.5 gives 0.5 of the
    // parent.
    Vector2 anchorAtPivot = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Scale(parent.Size(), anchorAtPivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = transform().LocalPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 at = AnchorReference() + v;
    Vector3 local = transform().LocalPosition();
    transform().SetLocalPosition({at.x, at.y, local.z});
}

// Descendants are included because their anchor references depend on this rectangle's size and
// pivot. Positions must be read before the change runs, since afterwards the same local position
// would yield another anchored one.
template <class F>
void RectTransform::ChangeKeepingPositions(F change) {
    // This element and everything inside it, parents before children, with the anchored
    // positions they have now.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    std::vector<Transform*> walk{&transform()};
    while (!walk.empty()) {
        Transform* t = walk.back();
        walk.pop_back();
        if (auto* r = t->object().GetComponent<RectTransform>()) kept.emplace_back(r, r->AnchoredPosition());
        // Pushed in reverse so that the stack yields children in their own order.
        for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) walk.push_back(*it);
    }
    change();
    for (auto& [r, position] : kept) r->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeKeepingPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeKeepingPositions([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeKeepingPositions([&] { sizeDelta_ = v; });
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    const Transform& t = transform();
    // Order: bottom left, top left, top right, bottom right, before the transform's rotation.
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

}  // namespace engine
