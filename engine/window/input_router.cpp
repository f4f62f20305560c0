/*
 * Routes window events either to the widget under the pointer or to the game's input state. A left
 * press picks its path once: a widget is remembered in focus_.pressed, while open ground sets
 * fingerDown_, and later moves and the release follow what the press stored. Keys go to the
 * focused field first and then to the input state by name. Held movement keys are only collected
 * here; ApplyKeys turns them into stick axes once a frame.
 */
#include "engine/window/input_router.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine::window {

namespace {

// How far a finger must slide across a paged view to turn its page.
constexpr float kSwipePixels = 40;
// Mouse pixels to axis units, as a desktop mouse axis reads them.
constexpr float kMouseAxisPerPixel = 0.1f;

// Asks Enabled, not IsUsable, so a widget that is enabled but not usable still takes the press
// instead of letting it through to the world.
bool TakesPointer(const Object& o) {
    if (auto* s = o.GetComponent<Selectable>(); s && s->Enabled()) return true;
    if (auto* p = o.GetComponent<PressEvents>(); p && p->Enabled()) return true;
    if (auto* v = o.GetComponent<ScrollView>(); v && v->Enabled()) return true;
    return false;
}

// A picture keeps a press from reaching the ground behind it.
bool Blocks(const Object& o) {
    if (TakesPointer(o)) return true;
    auto* image = o.GetComponent<Image>();
    // A nearly clear picture lets the press pass: alpha 0.03 does, alpha 0.5 does not.
    return image && image->Enabled() && image->color.a > 0.05f;
}

// Window rows count down from the top and the input's count up, so y 100 on a 1080-high screen
// becomes 980.
Vector2 Bottom(Point p, int screenHeight) {
    return {p.x, static_cast<float>(screenHeight) - p.y};
}

// Maps the pointer's place along the slider's drawn box to 0..1: with x 200 and width 400, a
// pointer at 300 gives 0.25, and one left of the box gives 0. A slider missing from the layout or
// without width is left as it is, which also avoids dividing by zero.
void SlideTo(Slider& s, Point p, const UiLayout& layout) {
    if (const UiItem* item = layout.Find(s.object()); item && item->box.w > 0)
        s.SetNormalizedValue(std::clamp((p.x - item->box.x) / item->box.w, 0.0f, 1.0f));
}

// Bytes of the last UTF-8 code point.
std::size_t LastCodePoint(const std::string& s) {
    // Continuation bytes look like 10xxxxxx, so n stops just past the lead byte. For "a" followed
    // by a two-byte letter, n goes from 3 to 2 and the result is 2; an empty string gives 0.
    std::size_t n = s.size();
    while (n > 0 && (static_cast<unsigned char>(s[n - 1]) & 0xC0) == 0x80) --n;
    return n > 0 ? s.size() - (n - 1) : 0;
}

}  // namespace

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold in non-ASCII names.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

void InputRouter::Handle(const SDL_Event& e, const UiLayout& layout, int screenHeight) {
    switch (e.type) {
        case SDL_QUIT:
            close_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The left button goes through the widgets first. Of the others, right is reported as
            // button 1, and the middle and any extra buttons share 2.
            if (e.button.button == SDL_BUTTON_LEFT)
                PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, layout, screenHeight);
            else
                Input::PressMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, layout, screenHeight);
            else
                Input::ReleaseMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
            break;
        case SDL_MOUSEMOTION:
            PointerMoved({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                         static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel), layout, screenHeight);
            break;
        case SDL_MOUSEWHEEL:
            Input::AddAxisMovement("Mouse ScrollWheel", e.wheel.preciseY * kMouseAxisPerPixel);
            break;
        case SDL_KEYDOWN:
            // Repeats are dropped, so a held key is one press, and holding Backspace removes one
            // character.
            if (!e.key.repeat) Key(e.key, true);
            break;
        case SDL_KEYUP:
            Key(e.key, false);
            break;
        case SDL_TEXTINPUT:
            if (Object* o = focus_.focused.Get())
                if (auto* field = o->GetComponent<InputField>(); field && field->IsUsable())
                    field->SetText(field->GetText() + e.text.text);
            break;
        default:
            break;
    }
}

void InputRouter::PointerDown(Point p, const UiLayout& layout, int screenHeight) {
    pressAt_ = p;
    Input::MoveMouse(Bottom(p, screenHeight));
    // Searching with Blocks, not TakesPointer, lets a picture in front of a button stop the press.
    const UiItem* hit = layout.TopmostAt(p, Blocks);
    Object* target = hit && TakesPointer(*hit->object) ? hit->object : nullptr;
    // A press on the ground, a picture or another kind of widget ends the current edit.
    if (!target || !target->GetComponent<InputField>()) Unfocus();
    if (!target) {
        if (hit) return;  // a picture took the press
        // A press on the world is both mouse button 0 and touch 0, so game code may read either;
        // fingerDown_ makes PointerUp end the two together.
        Input::PressMouseButton(0);
        Input::BeginTouch(0, Bottom(p, screenHeight));
        fingerDown_ = true;
        return;
    }
    focus_.pressed = engine::Handle<Object>(target);
    // The slider jumps to the pointer at once, without waiting for a move.
    if (auto* s = target->GetComponent<Slider>(); s && s->IsUsable()) SlideTo(*s, p, layout);
    if (auto* pe = target->GetComponent<PressEvents>()) pe->Press();
    if (auto* f = target->GetComponent<InputField>(); f && f->IsUsable()) {
        focus_.focused = engine::Handle<Object>(target);
        SDL_StartTextInput();
    }
}

void InputRouter::PointerMoved(Point p, float dx, float dy, const UiLayout& layout, int screenHeight) {
    Input::MoveMouse(Bottom(p, screenHeight));
    Input::AddAxisMovement("Mouse X", dx * kMouseAxisPerPixel);
    // SDL's rows grow downwards, so the sign is turned: moving up 20 pixels adds +2.
    Input::AddAxisMovement("Mouse Y", -dy * kMouseAxisPerPixel);
    if (fingerDown_) Input::MoveTouch(0, Bottom(p, screenHeight));
    // The slider follows even when the pointer has left its box; SlideTo clamps the value at the
    // ends.
    if (Object* o = focus_.pressed.Get())
        if (auto* s = o->GetComponent<Slider>(); s && s->IsUsable()) SlideTo(*s, p, layout);
}

void InputRouter::PointerUp(Point p, const UiLayout& layout, int screenHeight) {
    Input::MoveMouse(Bottom(p, screenHeight));
    if (fingerDown_) {
        fingerDown_ = false;
        Input::ReleaseMouseButton(0);
        Input::EndTouch(0);
    }
    Object* target = focus_.pressed.Get();
    // Cleared before the handlers below run, so whatever they set off finds no widget held.
    focus_.pressed = {};
    if (!target) return;
    // Sent wherever the pointer ends, so a Press is matched by a Release even after sliding off
    // the widget.
    if (auto* pe = target->GetComponent<PressEvents>()) pe->Release();
    if (auto* view = target->GetComponent<ScrollView>(); view && view->Enabled()) {
        // A swipe is measured from the press: from x 300 to 250 is -50, which turns to the next
        // page, while 20 pixels either way do nothing.
        float dx = p.x - pressAt_.x;
        if (dx <= -kSwipePixels) view->NextPage();
        if (dx >= kSwipePixels) view->PreviousPage();
    }
    // A press counts where it ends over the widget it began on, as a tap does.
    const UiItem* under = layout.TopmostAt(p, Blocks);
    if (!under || under->object != target) return;
    if (auto* b = target->GetComponent<Button>()) b->Press();
    if (auto* t = target->GetComponent<Toggle>(); t && t->IsUsable()) t->SetIsOn(!t->IsOn());
    // Steps round the options: with three, value 2 goes back to 0. The count check keeps the
    // modulo from dividing by zero.
    if (auto* d = target->GetComponent<Dropdown>(); d && d->IsUsable() && d->OptionCount() > 0)
        d->SetValue((d->Value() + 1) % d->OptionCount());
}

void InputRouter::Unfocus() {
    Object* o = focus_.focused.Get();
    // Emptied before EndEdit, so code which that call runs already sees no focused field.
    focus_.focused = {};
    if (!o) return;
    SDL_StopTextInput();
    if (auto* f = o->GetComponent<InputField>()) f->EndEdit();
}

void InputRouter::Key(const SDL_KeyboardEvent& k, bool down) {
    // Editing keys of the field being typed into stay with the field.
    if (Object* o = focus_.focused.Get(); o && down) {
        auto* f = o->GetComponent<InputField>();
        if (k.keysym.sym == SDLK_BACKSPACE && f) {
            std::string text = f->GetText();
            // Cuts a whole code point, since removing one byte of a longer letter would leave
            // invalid UTF-8.
            text.resize(text.size() - LastCodePoint(text));
            f->SetText(text);
            return;
        }
        if (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) {
            Unfocus();
            return;
        }
    }
    const std::string name = KeyName(k.keysym.sym);
    static const std::set<std::string> moves{"w", "a", "s", "d", "up", "down", "left", "right"};
    // While a field has the focus, typing "w" does not start pushing the stick, though the key
    // still reaches the input state below.
    if (moves.count(name) && !focus_.focused.Get()) {
        if (down)
            moveKeys_.insert(name);
        else
            moveKeys_.erase(name);
    }
    if (down)
        Input::PressKey(name);
    else
        Input::ReleaseKey(name);
}

void InputRouter::ApplyKeys(World& world) {
    // Each direction is a yes or no, so "d" and "right" together still give 1, and opposite keys
    // cancel to 0.
    auto held = [&](const char* a, const char* b) { return moveKeys_.count(a) || moveKeys_.count(b); };
    float h = static_cast<float>(held("d", "right")) - static_cast<float>(held("a", "left"));
    float v = static_cast<float>(held("w", "up")) - static_cast<float>(held("s", "down"));
    Joystick* stick = world.FindFirst<Joystick>();
    if (!stick) return;
    if (h != 0 || v != 0) {
        stick->SetAxes(h, v);
        // Remembers that the keys moved the stick, so letting go of them releases it once and
        // later frames leave it to other input.
        stickDriven_ = true;
    } else if (stickDriven_) {
        stick->Release();  // only a stick the keys pushed is let go
        stickDriven_ = false;
    }
}

}  // namespace engine::window
