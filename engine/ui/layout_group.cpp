/*
 * Walks the children in order with a running offset, skipping inactive ones and those without a
 * RectTransform.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayoutGroup::Rebuild() {
    float y = paddingTop;
    for (Transform* child : transform().Children()) {
        if (!child->object().ActiveSelf()) continue;
        auto* row = child->object().GetComponent<RectTransform>();
        if (!row) continue;
        row->SetAnchors({0, 1}, {0, 1});
        Rect r = row->GetRect();
        Vector2 pivot = row->Pivot();
        // Y points up, hence the minus: offset 10, height 40 and pivot 0.5 give -30.
        row->SetAnchoredPosition({paddingLeft + r.width * pivot.x, -(y + r.height * (1 - pivot.y))});
        y += r.height + spacing;
    }
}

}  // namespace engine
