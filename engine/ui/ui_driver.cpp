/*
 * Finds an object by its path, checks that the wanted widget can be used, and then acts through
 * the widget's own methods. Where an action takes either a path or an object, both forms meet in
 * one private function ending in On. Usable hands that function null after recording the reason in
 * error_, so a null widget there means the refusal is already explained. The text queries are
 * separate: they walk down from the roots and leave error_ alone.
 */
#include "engine/ui/ui_driver.h"

#include <type_traits>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

std::vector<Object*> Roots(const World& world) {
    std::vector<Object*> roots;
    for (Object* o : world.AllObjects())
        if (!o->transform().Parent() && !o->DestroyRequested()) roots.push_back(o);
    return roots;
}

// The walk starts at the object itself and goes up to its root; one disabled canvas at any level
// is enough.
bool UnderDisabledCanvas(const Object& o) {
    for (const Transform* t = &o.transform(); t; t = t->Parent())
        for (Canvas* c : t->object().GetComponents<Canvas>())
            if (!c->Enabled()) return true;
    return false;
}

void CollectTexts(Object& o, std::vector<Text*>& out) {
    // Returning here drops the whole subtree, whereas a disabled Text below only drops itself and
    // the children are still visited.
    if (!o.ActiveInHierarchy() || o.DestroyRequested()) return;
    for (Text* t : o.GetComponents<Text>())
        if (t->IsActiveAndEnabled() && !UnderDisabledCanvas(o)) out.push_back(t);
    for (Transform* child : o.transform().Children()) CollectTexts(child->object(), out);
}

// Walks the path past objects whose destroy is pending, so a panel rebuilt in the same frame
// is found under its name at once.
Object* FindLiveBelow(Object& from, std::string_view path) {
    // Nothing left of the path means the object reached is the one asked for.
    if (path.empty()) return &from;
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // "Panel/Button" splits into "Panel" and "Button". Without a slash the rest must be set empty
    // by hand: npos + 1 wraps to 0, and substr would return the whole path again.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* child : from.transform().Children()) {
        Object& o = child->object();
        if (o.DestroyRequested() || o.Name() != part) continue;
        // Siblings may share a name, so a branch that lacks the rest of the path does not end the
        // search; the next sibling is tried.
        if (Object* found = FindLiveBelow(o, rest)) return found;
    }
    return nullptr;
}

}  // namespace

Object* UiDriver::Find(std::string_view path) const {
    // Without this test an empty path would match a root whose name is empty.
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Object* root : Roots(world_)) {
        if (root->Name() != rootName) continue;
        if (Object* found = FindLiveBelow(*root, rest)) return found;
    }
    return nullptr;
}

// Returns false so that a caller can record the reason and refuse in one statement.
bool UiDriver::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

template <class T>
T* UiDriver::Usable(std::string_view path, const char* kind) {
    Object* o = Find(path);
    return Usable<T>(o, "'" + std::string(path) + "'", kind);
}

// The order of the checks decides which reason is reported: no object, no such widget, inactive in
// the hierarchy, disabled, then not interactable. The hierarchy is tested before
// IsActiveAndEnabled so that an inactive object is not reported as disabled.
template <class T>
T* UiDriver::Usable(Object* o, const std::string& where, const char* kind) {
    if (!o) {
        Fail("no object at " + where);
        return nullptr;
    }
    T* widget = o->GetComponent<T>();
    if (!widget) {
        Fail(where + " has no " + kind);
        return nullptr;
    }
    if (!o->ActiveInHierarchy()) {
        Fail(where + " is inactive");
        return nullptr;
    }
    if (!widget->IsActiveAndEnabled()) {
        Fail(where + " is disabled");
        return nullptr;
    }
    // Compiled only for types derived from Selectable, which declares the field; ScrollView can
    // then use the same checks without having it.
    if constexpr (std::is_base_of_v<Selectable, T>) {
        if (!widget->interactable) {
            Fail(where + " is not interactable");
            return nullptr;
        }
    }
    // Drops the reason left by an earlier refusal, so LastError does not carry over into an action
    // that passes.
    error_.clear();
    return widget;
}

namespace {
std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}
}  // namespace

bool UiDriver::Press(std::string_view path) {
    return PressOn(Usable<Button>(path, "button"));
}
bool UiDriver::Press(Object& o) {
    return PressOn(Usable<Button>(&o, Quoted(o.Name()), "button"));
}
bool UiDriver::PressOn(Button* b) {
    return b && b->Press();
}

bool UiDriver::SetToggle(std::string_view path, bool on) {
    return SetToggleOn(Usable<Toggle>(path, "toggle"), on);
}
bool UiDriver::SetToggle(Object& o, bool on) {
    return SetToggleOn(Usable<Toggle>(&o, Quoted(o.Name()), "toggle"), on);
}
// A toggle already in the wanted state still counts as success, though SetIsOn then runs no
// listener.
bool UiDriver::SetToggleOn(Toggle* t, bool on) {
    if (!t) return false;
    t->SetIsOn(on);
    return true;
}

bool UiDriver::ChooseDropdown(std::string_view path, int index) {
    return ChooseOn(Usable<Dropdown>(path, "dropdown"), Quoted(path), index);
}
bool UiDriver::ChooseDropdown(Object& o, int index) {
    return ChooseOn(Usable<Dropdown>(&o, Quoted(o.Name()), "dropdown"), Quoted(o.Name()), index);
}
bool UiDriver::ChooseOn(Dropdown* d, const std::string& where, int index) {
    if (!d) return false;
    // With three options the valid indices are 0 to 2. Testing before SetValue turns a wrong index
    // into a reported refusal.
    if (index < 0 || index >= d->OptionCount())
        return Fail(where + " has no option " + std::to_string(index));
    d->SetValue(index);
    return true;
}

bool UiDriver::ChooseDropdown(std::string_view path, std::string_view option) {
    return ChooseOn(Usable<Dropdown>(path, "dropdown"), Quoted(path), option);
}
bool UiDriver::ChooseDropdown(Object& o, std::string_view option) {
    return ChooseOn(Usable<Dropdown>(&o, Quoted(o.Name()), "dropdown"), Quoted(o.Name()), option);
}
bool UiDriver::ChooseOn(Dropdown* d, const std::string& where, std::string_view option) {
    if (!d) return false;
    // A negative index means that no option matched the text.
    int index = d->IndexOf(option);
    if (index < 0) return Fail(where + " has no option " + Quoted(option));
    d->SetValue(index);
    return true;
}

bool UiDriver::SetSlider(std::string_view path, float value) {
    return SetSliderOn(Usable<Slider>(path, "slider"), value);
}
bool UiDriver::SetSlider(Object& o, float value) {
    return SetSliderOn(Usable<Slider>(&o, Quoted(o.Name()), "slider"), value);
}
// A value outside the range is not refused: 5 on a slider from 0 to 1 stores 1 and returns true.
bool UiDriver::SetSliderOn(Slider* s, float value) {
    if (!s) return false;
    s->SetValue(value);
    return true;
}

bool UiDriver::Type(std::string_view path, std::string_view text) {
    return TypeOn(Usable<InputField>(path, "input field"), text);
}
bool UiDriver::Type(Object& o, std::string_view text) {
    return TypeOn(Usable<InputField>(&o, Quoted(o.Name()), "input field"), text);
}
bool UiDriver::TypeOn(InputField* f, std::string_view text) {
    if (!f) return false;
    f->SetText(std::string(text));
    // The edit ends only after the new text is in place, so whatever reacts to the end finds it
    // there.
    f->EndEdit();
    return true;
}

bool UiDriver::PressDown(std::string_view path) {
    PressEvents* p = Usable<PressEvents>(path, "press events");
    return p && p->Press();
}

// The panel is looked up and checked again, so a release is refused if the panel was disabled or
// removed after the press.
bool UiDriver::PressUp(std::string_view path) {
    PressEvents* p = Usable<PressEvents>(path, "press events");
    return p && p->Release();
}

bool UiDriver::ShowPage(std::string_view path, int page) {
    return ShowPageOn(Usable<ScrollView>(path, "scroll view"), Quoted(path), page);
}
bool UiDriver::ShowPage(Object& o, int page) {
    return ShowPageOn(Usable<ScrollView>(&o, Quoted(o.Name()), "scroll view"), Quoted(o.Name()), page);
}
bool UiDriver::ShowPageOn(ScrollView* v, const std::string& where, int page) {
    if (!v) return false;
    // GoToPage would quietly move to the nearest page; refusing here lets a script learn that its
    // page number is wrong. Asking for the page already shown succeeds without an event.
    if (page < 0 || page >= v->PageCount()) return Fail(where + " has no page " + std::to_string(page));
    v->GoToPage(page);
    return true;
}

std::vector<Text*> UiDriver::VisibleTexts() const {
    return VisibleTexts(world_);
}

bool UiDriver::ShownInHierarchy(const Object& o) {
    return o.ActiveInHierarchy() && !o.DestroyRequested() && !UnderDisabledCanvas(o);
}

// Builds the path from the object upwards by putting each parent's name in front: "Button",
// "Panel/Button", "Canvas/Panel/Button". Names need not be unique, so Find on the result may
// return an earlier object with the same path.
std::string UiDriver::PathOf(const Object& o) {
    std::string path = o.Name();
    for (const Transform* t = o.transform().Parent(); t; t = t->Parent())
        path = t->object().Name() + "/" + path;
    return path;
}

// The pointers are not owned by the caller and hold only while the texts exist.
std::vector<Text*> UiDriver::VisibleTexts(const World& world) {
    std::vector<Text*> out;
    for (Object* root : Roots(world)) CollectTexts(*root, out);
    return out;
}

}  // namespace engine
