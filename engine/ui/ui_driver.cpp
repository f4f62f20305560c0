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

bool UnderDisabledCanvas(const Object& o) {
    for (const Transform* t = &o.transform(); t; t = t->Parent())
        for (Canvas* c : t->object().GetComponents<Canvas>())
            if (!c->Enabled()) return true;
    return false;
}

void CollectTexts(Object& o, std::vector<Text*>& out) {
    if (!o.ActiveInHierarchy() || o.DestroyRequested()) return;
    for (Text* t : o.GetComponents<Text>())
        if (t->IsActiveAndEnabled() && !UnderDisabledCanvas(o)) out.push_back(t);
    for (Transform* child : o.transform().Children()) CollectTexts(child->object(), out);
}

}  // namespace

Object* UiDriver::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Object* root : Roots(world_)) {
        if (root->Name() != rootName) continue;
        Transform* found = root->transform().Find(rest);
        if (found && !found->object().DestroyRequested()) return &found->object();
    }
    return nullptr;
}

bool UiDriver::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

template <class T>
T* UiDriver::Usable(std::string_view path, const char* kind) {
    std::string where = "'" + std::string(path) + "'";
    Object* o = Find(path);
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
    if constexpr (std::is_base_of_v<Selectable, T>) {
        if (!widget->interactable) {
            Fail(where + " is not interactable");
            return nullptr;
        }
    }
    error_.clear();
    return widget;
}

bool UiDriver::Press(std::string_view path) {
    Button* b = Usable<Button>(path, "button");
    return b && b->Press();
}

bool UiDriver::SetToggle(std::string_view path, bool on) {
    Toggle* t = Usable<Toggle>(path, "toggle");
    if (!t) return false;
    t->SetIsOn(on);
    return true;
}

bool UiDriver::ChooseDropdown(std::string_view path, int index) {
    Dropdown* d = Usable<Dropdown>(path, "dropdown");
    if (!d) return false;
    if (index < 0 || index >= d->OptionCount())
        return Fail("'" + std::string(path) + "' has no option " + std::to_string(index));
    d->SetValue(index);
    return true;
}

bool UiDriver::ChooseDropdown(std::string_view path, std::string_view option) {
    Dropdown* d = Usable<Dropdown>(path, "dropdown");
    if (!d) return false;
    int index = d->IndexOf(option);
    if (index < 0) return Fail("'" + std::string(path) + "' has no option '" + std::string(option) + "'");
    d->SetValue(index);
    return true;
}

bool UiDriver::SetSlider(std::string_view path, float value) {
    Slider* s = Usable<Slider>(path, "slider");
    if (!s) return false;
    s->SetValue(value);
    return true;
}

bool UiDriver::Type(std::string_view path, std::string_view text) {
    InputField* f = Usable<InputField>(path, "input field");
    if (!f) return false;
    f->SetText(std::string(text));
    f->EndEdit();
    return true;
}

bool UiDriver::PressDown(std::string_view path) {
    PressEvents* p = Usable<PressEvents>(path, "press events");
    return p && p->Press();
}

bool UiDriver::PressUp(std::string_view path) {
    PressEvents* p = Usable<PressEvents>(path, "press events");
    return p && p->Release();
}

bool UiDriver::ShowPage(std::string_view path, int page) {
    ScrollView* v = Usable<ScrollView>(path, "scroll view");
    if (!v) return false;
    if (page < 0 || page >= v->PageCount())
        return Fail("'" + std::string(path) + "' has no page " + std::to_string(page));
    v->GoToPage(page);
    return true;
}

std::vector<Text*> UiDriver::VisibleTexts() const {
    return VisibleTexts(world_);
}

std::vector<Text*> UiDriver::VisibleTexts(const World& world) {
    std::vector<Text*> out;
    for (Object* root : Roots(world)) CollectTexts(*root, out);
    return out;
}

}  // namespace engine
