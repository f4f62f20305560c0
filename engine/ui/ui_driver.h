#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class World;
class Text;
class Selectable;
class Button;
class Toggle;
class Dropdown;
class Slider;
class InputField;
class ScrollView;

// Uses the UI as a player would, by object paths from the scene roots ("Canvas/Panel/Button"):
// for tests and scripted runs. Each action refuses (returns false, with the reason in
// LastError) a widget that is missing, inactive in the hierarchy, disabled or not interactable.
class UiDriver {
  public:
    explicit UiDriver(World& world) : world_(world) {}

    // The object at the path, active or not; the first root of that name that holds the rest.
    Object* Find(std::string_view path) const;
    template <class T>
    T* FindWidget(std::string_view path) const {
        Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    bool Press(std::string_view path);
    bool SetToggle(std::string_view path, bool on);
    bool ChooseDropdown(std::string_view path, int index);
    bool ChooseDropdown(std::string_view path, std::string_view option);
    bool SetSlider(std::string_view path, float value);
    // Replaces the field's text, then ends the edit.
    bool Type(std::string_view path, std::string_view text);
    // A finger down on, and up from, a panel with press events.
    bool PressDown(std::string_view path);
    bool PressUp(std::string_view path);
    // Swipes a paged view to a page.
    bool ShowPage(std::string_view path, int page);

    // The same on an object found another way (by a component's field); the errors name it.
    bool Press(Object& o);
    bool SetToggle(Object& o, bool on);
    bool ChooseDropdown(Object& o, int index);
    bool ChooseDropdown(Object& o, std::string_view option);
    bool SetSlider(Object& o, float value);
    bool Type(Object& o, std::string_view text);
    bool ShowPage(Object& o, int page);

    const std::string& LastError() const { return error_; }

    // Every text the player can see, in hierarchy order: active, enabled, under no disabled
    // canvas.
    std::vector<Text*> VisibleTexts() const;
    static std::vector<Text*> VisibleTexts(const World& world);
    // Whether the object is active in the hierarchy under no disabled canvas.
    static bool ShownInHierarchy(const Object& o);
    // The object's path from its scene root, "Canvas/Panel/Button".
    static std::string PathOf(const Object& o);

  private:
    template <class T>
    T* Usable(std::string_view path, const char* kind);
    template <class T>
    T* Usable(Object* o, const std::string& where, const char* kind);
    bool Fail(std::string message);
    bool PressOn(Button* b);
    bool SetToggleOn(Toggle* t, bool on);
    bool ChooseOn(Dropdown* d, const std::string& where, int index);
    bool ChooseOn(Dropdown* d, const std::string& where, std::string_view option);
    bool SetSliderOn(Slider* s, float value);
    bool TypeOn(InputField* f, std::string_view text);
    bool ShowPageOn(ScrollView* v, const std::string& where, int page);

    World& world_;
    std::string error_;
};

}  // namespace engine
