/*
 * Flattens each enabled root canvas into a list of screen boxes. Of sets the canvas's area and
 * Walk goes down the tree: it stores an element, then gives each active child an area, from its
 * own rectangle, from a grid cell, or the parent's area unchanged. Areas stay in canvas units with
 * y up until ToScreen makes pixel boxes with y down. A parent is stored before its children, so
 * drawing reads the list forwards and TopmostAt searches it backwards.
 */
#include "engine/window/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/press_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::window {

namespace {

// A rectangle in canvas units, y up, from the canvas's pivot.
struct Area {
    float x = 0, y = 0, w = 0, h = 0;
};

// Lives for one canvas. It holds references to the canvas and to the layout's item list, to which
// Walk appends.
struct Builder {
    const Canvas& canvas;
    int screenW, screenH;
    float scale;
    std::vector<UiItem>& out;

    Box ToScreen(const Area& a) const {
        // The canvas's origin is the middle of the screen. On 800x600 at scale 2, the area {-50,
        // -20, 100, 40} becomes the box {300, 260, 200, 80}; its top edge a.y + a.h gives the
        // smaller pixel y.
        if (canvas.renderMode != Canvas::RenderMode::WorldSpace)
            return {static_cast<float>(screenW) / 2 + a.x * scale,
                    static_cast<float>(screenH) / 2 - (a.y + a.h) * scale, a.w * scale, a.h * scale};
        // A world-space canvas may be seen at an angle, so its box is the upright bounds of the
        // four projected corners. Without a camera, or with a corner at or before the near plane,
        // the box is empty and contains no point.
        const Camera* cam = Camera::Main();
        if (!cam) return {};
        const Transform& t = canvas.transform();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (auto [px, py] : {std::pair{a.x, a.y}, {a.x + a.w, a.y}, {a.x, a.y + a.h}, {a.x + a.w, a.y + a.h}}) {
            Vector3 s = cam->WorldToScreenPoint(t.TransformPoint({px, py, 0}));
            if (s.z <= cam->nearClipPlane) return {};
            minX = std::min(minX, s.x);
            maxX = std::max(maxX, s.x);
            minY = std::min(minY, static_cast<float>(screenH) - s.y);
            maxY = std::max(maxY, static_cast<float>(screenH) - s.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    // The element's area inside its parent's, as its anchors, pivot and size put it.
    static Area Placed(const RectTransform& r, const Area& parent) {
        Vector2 amin = r.AnchorMin(), amax = r.AnchorMax(), pivot = r.Pivot(), sd = r.SizeDelta();
        Vector2 ap = r.AnchoredPosition();
        Vector3 s = r.transform().LocalScale();
        // Size delta is added to the span between the anchors: a parent 800 wide, anchors 0 to 1
        // and a delta of -20 give 780.
        float w = parent.w * (amax.x - amin.x) + sd.x;
        float h = parent.h * (amax.y - amin.y) + sd.y;
        // The reference point lies between the anchors at the pivot's fraction; the anchored
        // position is an offset from it to the element's pivot.
        float refX = parent.x + parent.w * (amin.x + (amax.x - amin.x) * pivot.x);
        float refY = parent.y + parent.h * (amin.y + (amax.y - amin.y) * pivot.y);
        float px = refX + ap.x, py = refY + ap.y;
        // Scaling by s about the pivot leaves the pivot in place, so the corner is stepped back by
        // the scaled size.
        return {px - pivot.x * w * s.x, py - pivot.y * h * s.y, w * s.x, h * s.y};
    }

    // Cells for the unplaced children of an area: wider than tall, as labels and buttons are.
    static std::vector<Area> Cells(const Area& parent, int n) {
        std::vector<Area> cells;
        if (n <= 0) return cells;
        if (n == 1) {
            // The inset is 4% of the shorter side: a 200x50 parent gives a cell of 196x46.
            float inset = std::min(parent.w, parent.h) * 0.04f;
            cells.push_back({parent.x + inset, parent.y + inset, parent.w - 2 * inset, parent.h - 2 * inset});
            return cells;
        }
        float aspect = parent.h > 0 ? parent.w / parent.h : 1;
        // Aims at cells about three times as wide as tall. For 6 children in 400x300, sqrt(6 *
        // 1.33 / 3) is 1.63, so 2 columns and 3 rows of 200x100, less 8 units of margin on each
        // side.
        int cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n) * aspect / 3.0f))), 1, n);
        // Rounds up, so that a last row that is not full still gets its room.
        int rows = (n + cols - 1) / cols;
        float cw = parent.w / static_cast<float>(cols), ch = parent.h / static_cast<float>(rows);
        float mx = cw * 0.04f, my = ch * 0.08f;
        for (int i = 0; i < n; ++i) {
            int c = i % cols, r = i / cols;
            // Rows from the top, as a reader expects.
            cells.push_back({parent.x + static_cast<float>(c) * cw + mx,
                             parent.y + parent.h - static_cast<float>(r + 1) * ch + my, cw - 2 * mx, ch - 2 * my});
        }
        return cells;
    }

    // Cells for the unplaced children, in the room the placed ones leave: the bands of the area
    // above, below and beside the placed children's bounds, shared out by their size, or the
    // whole area when the placed children leave no band worth the name.
    static std::vector<Area> CellsAround(const Transform& t, const Area& area, int n) {
        // For a positive n the result holds exactly n cells, which Walk relies on when it indexes
        // them by child.
        if (n == 0) return {};
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Transform* child : t.Children()) {
            const Object& c = child->object();
            const RectTransform* r = c.GetComponent<RectTransform>();
            // Only active children that keep their own rectangle take room away.
            if (!c.ActiveSelf() || !r || UiLayout::Unplaced(c)) continue;
            Area a = Placed(*r, area);
            x0 = std::min(x0, a.x), y0 = std::min(y0, a.y);
            x1 = std::max(x1, a.x + a.w), y1 = std::max(y1, a.y + a.h);
        }
        // The bounds are still inside out when no child was placed, so the whole area is free.
        if (x1 < x0) return Cells(area, n);
        // A placed child may reach outside the parent; cutting the bounds to the area keeps the
        // bands inside it.
        x0 = std::max(x0, area.x), y0 = std::max(y0, area.y);
        x1 = std::min(x1, area.x + area.w), y1 = std::min(y1, area.y + area.h);
        // A band thinner than 8% of the parent's shorter side is not used. In a 400x300 area with
        // a header over the top 60 units, only the band of 400x240 below it remains.
        const float least = std::min(area.w, area.h) * 0.08f;
        std::vector<Area> bands;
        auto band = [&](Area b) {
            if (b.w >= least && b.h >= least) bands.push_back(b);
        };
        // The upper and lower bands take the full width and the side ones only the height between
        // them, so no two overlap.
        band({area.x, y1, area.w, area.y + area.h - y1});   // above
        band({area.x, area.y, area.w, y0 - area.y});        // below
        band({area.x, y0, x0 - area.x, y1 - y0});           // left
        band({x1, y0, area.x + area.w - x1, y1 - y0});      // right
        if (bands.empty()) return Cells(area, n);
        float total = 0;
        for (const Area& b : bands) total += b.w * b.h;
        std::vector<Area> cells;
        int left = n;
        for (std::size_t i = 0; i < bands.size() && left > 0; ++i) {
            // Shares are rounded and the last band takes what is left: 5 children over bands sized
            // 3 to 1 split into 4 and 1. A share of 0 adds no cells.
            int share = i + 1 == bands.size()
                            ? left
                            : std::min(left, static_cast<int>(std::lround(static_cast<float>(n) * bands[i].w * bands[i].h / total)));
            for (const Area& c : Cells(bands[i], share)) cells.push_back(c);
            left -= share;
        }
        return cells;
    }

    void Walk(const Transform& t, const Area& area, std::optional<Box> clip, bool autoPlaced) {
        const Object& o = t.object();
        // A disabled canvas nested in this one hides its whole subtree.
        if (const Canvas* inner = o.GetComponent<Canvas>(); inner && &o != &canvas.object() && !inner->Enabled())
            return;
        Box box = ToScreen(area);
        out.push_back(UiItem{const_cast<Object*>(&o), box, clip, scale, autoPlaced});
        // Set after the item is stored, so a scroll view's box clips its descendants but not
        // itself. Nested views narrow the clip further.
        if (o.GetComponent<ScrollView>()) clip = clip ? Intersect(*clip, box) : box;

        // The unplaced children are gathered first because the grid depends on their number. The
        // second loop visits all active children in sibling order, which keeps the drawing order.
        std::vector<const Transform*> unplaced;
        for (const Transform* child : t.Children())
            if (child->object().ActiveSelf() && UiLayout::Unplaced(child->object())) unplaced.push_back(child);
        std::vector<Area> cells = CellsAround(t, area, static_cast<int>(unplaced.size()));
        for (const Transform* child : t.Children()) {
            const Object& c = child->object();
            if (!c.ActiveSelf()) continue;
            auto it = std::find(unplaced.begin(), unplaced.end(), child);
            if (it != unplaced.end())
                Walk(*child, cells[static_cast<std::size_t>(it - unplaced.begin())], clip, true);
            else if (const RectTransform* r = c.GetComponent<RectTransform>())
                Walk(*child, Placed(*r, area), clip, false);
            else
                Walk(*child, area, clip, autoPlaced);  // a holder of behaviours: its parent's area
        }
    }

    // Boxes that do not meet give a width or height of 0, never a negative one, and such a clip
    // contains no point.
    static Box Intersect(Box a, Box b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

}  // namespace

bool UiLayout::Unplaced(const Object& o) {
    if (o.GetComponent<Canvas>()) return false;
    const RectTransform* r = o.GetComponent<RectTransform>();
    // An object without a rectangle is laid out when it shows something or holds elements;
    // a holder of behaviours alone takes no room.
    if (!r)
        return o.transform().ChildCount() > 0 || o.GetComponent<Text>() || o.GetComponent<Image>() ||
               o.GetComponent<Selectable>() || o.GetComponent<PressEvents>() || o.GetComponent<ScrollView>();
    // One changed value is enough to count as placed. An element given just these values on
    // purpose is spread over the grid as well.
    const Vector2 half{0.5f, 0.5f};
    return r->AnchorMin() == half && r->AnchorMax() == half && r->Pivot() == half &&
           r->SizeDelta() == Vector2{100, 100} && r->AnchoredPosition() == Vector2{} &&
           o.transform().LocalScale() == Vector3::One();
}

UiLayout UiLayout::Of(const World& world, int screenWidth, int screenHeight) {
    UiLayout layout;
    for (Canvas* canvas : world.FindAll<Canvas>()) {
        // Nested canvases are skipped here because the walk from their root reaches them;
        // otherwise they would be listed twice.
        if (!canvas->Enabled() || Canvas::RootOf(*canvas) != canvas) continue;
        const RectTransform* root = canvas->GetComponent<RectTransform>();
        float scale = canvas->ScaleFactor();
        Area area;
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace && root) {
            Rect r = root->GetRect();
            area = {r.x, r.y, r.width, r.height};
        } else {
            // Dividing by the scale undoes the multiplication in ToScreen: 1920x1080 at scale 2 is
            // an area of 960x540 from (-480, -270), which fills the screen.
            float w = static_cast<float>(screenWidth) / scale, h = static_cast<float>(screenHeight) / scale;
            area = {-w / 2, -h / 2, w, h};
        }
        Builder b{*canvas, screenWidth, screenHeight, scale, layout.items_};
        b.Walk(canvas->transform(), area, std::nullopt, false);
    }
    return layout;
}

// An item that the filter refuses does not block those beneath it. The pointer refers into this
// layout's list and is valid only as long as the layout.
const UiItem* UiLayout::TopmostAt(Point p, const std::function<bool(const Object&)>& take) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->box.Contains(p)) continue;
        if (it->clip && !it->clip->Contains(p)) continue;
        if (take(*it->object)) return &*it;
    }
    return nullptr;
}

// Gives null for an object that was not walked, such as an inactive one or one under a disabled
// canvas.
const UiItem* UiLayout::Find(const Object& o) const {
    for (const UiItem& item : items_)
        if (item.object == &o) return &item;
    return nullptr;
}

}  // namespace engine::window
