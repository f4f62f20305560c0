/*
 * Paints a laid-out UI through the painter, item by item in layout order. Draw first gathers the
 * check marks to leave out, then passes the items in view to DrawItem, and finishes with the caret
 * and a flush. DrawItem paints the picture or plate first, then the widget's own parts, then its
 * text, so the text comes last within an item. Each text drawn is recorded in texts_, which starts
 * empty on every Draw and later tells the caret where the typed text ends.
 */
#include "engine/window/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::window {

namespace {

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The comparisons are strict, so boxes that only touch do not overlap: a page starting at x = 300
// beside a view covering 0 to 300 is skipped.
bool Overlaps(Box a, Box b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Box Within(Box a, Box b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes apart from each other give a size of zero, not a negative one: 0 to 10 against 20 to
    // 30 gives x1 - x0 = -10, raised to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether anything shown under the element writes a text (a widget's own label).
bool HoldsText(const Transform& t) {
    for (const Transform* child : t.Children()) {
        const Object& c = child->object();
        // An inactive child hides everything below it, so its subtree is not searched.
        if (!c.ActiveSelf()) continue;
        if (const Text* text = c.GetComponent<Text>(); text && text->Enabled() && !text->text.empty()) return true;
        if (HoldsText(*child)) return true;
    }
    return false;
}

// The tint a widget's state gives its picture.
Color TintOf(const Selectable& s, const UiFocus& focus) {
    // Tested first, so a widget that cannot be used looks disabled even while it is the pressed
    // one.
    if (!s.IsUsable()) return s.tints.disabled;
    if (focus.pressed.Get() == &s.object()) return s.tints.pressed;
    return s.tints.normal;
}

}  // namespace

void CanvasPainter::Draw(const UiLayout& layout, const UiFocus& focus) {
    texts_.clear();
    // A toggle's check mark shows only while the toggle is on.
    std::vector<const Object*> hidden;
    // Gathered before anything is drawn, because the mark is an item of its own and may come
    // before its toggle in the layout.
    for (const UiItem& item : layout.Items())
        if (auto* t = item.object->GetComponent<Toggle>(); t && !t->IsOn())
            if (Image* mark = t->graphic.Get()) hidden.push_back(&mark->object());

    std::optional<Box> clip;
    for (const UiItem& item : layout.Items()) {
        // Pages of a paged view that are out of sight are not drawn at all.
        if (item.clip && !Overlaps(item.box, *item.clip)) continue;
        if (item.clip.has_value() != clip.has_value() ||
            (clip && (clip->x != item.clip->x || clip->y != item.clip->y || clip->w != item.clip->w))) {
            clip = item.clip;
            painter_.Clip(clip);
        }
        DrawItem(item, focus, hidden);
    }
    // Lifts the last item's clip so that it does not cut the caret.
    painter_.Clip(std::nullopt);

    // The caret of the field being typed into, after its text.
    if (Object* field = focus.focused.Get()) {
        if (const UiItem* item = layout.Find(*field)) {
            // The middle of the field is the fallback when its text was not drawn, for example
            // when it is empty. Otherwise the caret stands 2 pixels after the ink: ink at x = 40
            // and 60 wide puts it at 102.
            float x = item->box.x + item->box.w / 2;
            auto* f = field->GetComponent<InputField>();
            const Text* shown = f ? f->textComponent.Get() : nullptr;
            for (const DrawnText& t : texts_)
                if (shown && t.object.Get() == &shown->object()) x = t.ink.x + t.ink.w + 2;
            float h = item->box.h * 0.6f;
            painter_.Fill({x, item->box.y + (item->box.h - h) / 2, 2, h}, Color::White());
        }
    }
    painter_.Flush();
}

void CanvasPainter::DrawItem(const UiItem& item, const UiFocus& focus,
                             const std::vector<const Object*>& hiddenGraphics) {
    const Object& o = *item.object;
    const Box b = item.box;
    const Selectable* widget = o.GetComponent<Selectable>();
    // A disabled widget is treated as no widget: it gets no plate, tint or name, while an enabled
    // picture on the object is still drawn in its own colour.
    if (widget && !widget->Enabled()) widget = nullptr;

    if (const Image* image = o.GetComponent<Image>(); image && image->Enabled()) {
        // A hidden mark must not fall through to the plate below, so this test sits inside the
        // picture's branch.
        if (std::find(hiddenGraphics.begin(), hiddenGraphics.end(), &o) == hiddenGraphics.end()) {
            // Without the sprite's own pixels, an untinted picture shows as a plain panel.
            Color c = image->color == Color::White() ? look_.picture : image->color;
            // Only the picture that the widget names as its target takes the state's tint.
            if (widget && widget->TargetImage() == image) c = Times(c, TintOf(*widget, focus));
            painter_.Fill({b.x, b.y, b.w * image->FillAmount(), b.h}, c);
        }
    } else if (widget) {
        // A widget without a picture of its own still shows where it is.
        Color plate = look_.widgetPlate;
        Color tint = TintOf(*widget, focus);
        painter_.Fill(b, Times(plate, tint));
        painter_.Outline(b, std::max(1.0f, std::min(b.w, b.h) * 0.03f), Times(look_.widgetEdge, tint));
    }
    // A button the scene drew as a bare icon shows its name, so the player knows what it does.
    if (widget && o.GetComponent<Button>() && !o.GetComponent<Text>() && !HoldsText(o.transform()))
        painter_.Text(o.Name(), static_cast<int>(b.h * 0.3f), look_.widgetName,
                      {b.x + b.w * 0.05f, b.y, b.w * 0.9f, b.h});

    if (auto* toggle = o.GetComponent<Toggle>(); toggle && toggle->Enabled() && !toggle->graphic.Get()) {
        // In a 200 by 40 box s is 20, so the mark stands 6 from the left and 10 from the top, and
        // the filled square inside it is 10 wide.
        float s = std::min(b.h * 0.5f, b.w * 0.3f);
        Box mark{b.x + s * 0.3f, b.y + (b.h - s) / 2, s, s};
        painter_.Outline(mark, std::max(1.0f, s * 0.12f), look_.widgetEdge);
        if (toggle->IsOn())
            painter_.Fill({mark.x + s * 0.25f, mark.y + s * 0.25f, s * 0.5f, s * 0.5f}, Color::White());
    }
    if (auto* slider = o.GetComponent<Slider>(); slider && slider->Enabled()) {
        float t = slider->NormalizedValue();
        Box track{b.x, b.y + b.h * 0.4f, b.w, b.h * 0.2f};
        painter_.Fill(track, Color::FromBytes(30, 30, 40));
        painter_.Fill({track.x, track.y, track.w * t, track.h}, Color::FromBytes(90, 170, 255));
        float k = b.h * 0.35f;
        // The knob's centre runs the full width of the box, so at either end half of the knob
        // reaches past the edge.
        painter_.Disc({b.x + b.w * t, b.y + b.h / 2}, k, Color::White(), Color::FromBytes(180, 190, 210),
                      {b.x + b.w * t - k * 0.3f, b.y + b.h / 2 - k * 0.3f});
    }
    if (auto* dropdown = o.GetComponent<Dropdown>(); dropdown && dropdown->Enabled()) {
        float s = std::min(b.h * 0.3f, b.w * 0.1f);
        // The tip lies s / 2 below the middle and the base s / 2 above it, which centres the arrow
        // vertically.
        Point tip{b.x + b.w - s * 1.5f, b.y + b.h / 2 + s / 2};
        painter_.Triangle({tip.x - s / 2, tip.y - s}, {tip.x + s / 2, tip.y - s}, tip, Color::White());
    }
    if (auto* stick = o.GetComponent<Joystick>(); stick && stick->Enabled()) {
        Point c{b.x + b.w / 2, b.y + b.h / 2};
        float r = std::min(b.w, b.h) / 2;
        painter_.Disc(c, r, Color{1, 1, 1, 0.12f}, Color{1, 1, 1, 0.3f}, c, 32);
        // Vertical is subtracted because y grows downwards here. At full deflection along one axis
        // the knob's centre is 0.6 r out and its edge 0.95 r, still inside the base.
        Point knob{c.x + stick->Horizontal() * r * 0.6f, c.y - stick->Vertical() * r * 0.6f};
        painter_.Disc(knob, r * 0.35f, Color{1, 1, 1, 0.7f}, Color{0.7f, 0.75f, 0.85f, 0.7f}, knob, 24);
    }

    if (const Text* text = o.GetComponent<Text>(); text && text->Enabled() && !text->text.empty()) {
        // A font size of 14 at 2 pixels per unit gives 28. On an automatic cell 100 high, 45
        // percent of the height is 45, under the cap of 56, so 45 is used. The cap is never below
        // 24, which lets very small labels grow beyond double.
        const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * item.pixelsPerUnit)));
        // A label on an automatic cell grows with the cell, up to twice its own size.
        const int size = item.autoPlaced ? std::max(px, std::min(static_cast<int>(b.h * 0.45f), std::max(2 * px, 24)))
                                         : px;
        // A text for which the painter returns no ink is not recorded. The recorded box is cut to
        // the clip, but the ink is kept as the painter returned it.
        if (auto ink = painter_.Text(text->text, size, text->color, b))
            texts_.push_back(DrawnText{Handle<Object>(const_cast<Object*>(&o)), item.clip ? Within(b, *item.clip) : b,
                                       *ink});
    }
}

}  // namespace engine::window
