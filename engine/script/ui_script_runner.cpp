/*
 * Reads a script line by line and drives the UI of one world with it. Run parses each line against
 * specs_, Execute finds the handler stored at the same index, and a handler either returns true or
 * goes through Fail, which leaves in error_ the text that Run prints with the line number.
 * Commands that name a widget turn the address into an Object with Resolve; the driver then acts
 * on it, or ShownText and Shown read it. Among the built-in commands, load and wait call
 * RunFrames, so an action whose effect needs a frame is checked after a wait.
 */
#include "engine/script/ui_script_runner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/text/number_text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Takes the whole text or nothing: "12" gives 12 and "-3" gives -3, while "12a", " 12", "+12", an
// empty text and a number too large for an int give nullopt.
std::optional<int> ReadInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Shown: in the shown part of the tree and, when the object draws a text or a picture, drawing one.
bool Shown(const Object& o) {
    if (!UiDriver::ShownInHierarchy(o)) return false;
    auto texts = o.GetComponents<Text>();
    auto images = o.GetComponents<Image>();
    // An object that draws nothing itself, such as a plain container, is judged by the tree alone.
    if (texts.empty() && images.empty()) return true;
    // One enabled component is enough: a disabled Image next to an enabled Text still counts as
    // shown.
    for (Text* t : texts)
        if (t->IsActiveAndEnabled()) return true;
    for (Image* i : images)
        if (i->IsActiveAndEnabled()) return true;
    return false;
}

std::string Quote(std::string_view text) {
    return "\"" + ScriptShownText(text) + "\"";
}

}  // namespace

// The world and both streams are held by reference, so they must outlive the runner.
UiScriptRunner::UiScriptRunner(World& world, std::ostream& out, std::ostream& err, float frameInterval)
    : world_(world), out_(out), err_(err), frameInterval_(frameInterval), driver_(world) {
    AddBuiltInCommands();
}

// Keeps specs_ and handlers_ in step, since Find uses a position in one to read the other. A
// command that replaces another of the same name, built-in ones included, keeps its place in
// CommandHelp.
void UiScriptRunner::AddCommand(ScriptCommandSpec spec, Handler handler) {
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        if (specs_[i].name != spec.name) continue;
        specs_[i] = std::move(spec);
        handlers_[i] = std::move(handler);
        return;
    }
    specs_.push_back(std::move(spec));
    handlers_.push_back(std::move(handler));
}

// The pointer leads into handlers_, so it holds only until the next AddCommand.
const UiScriptRunner::Handler* UiScriptRunner::Find(std::string_view name) const {
    for (std::size_t i = 0; i < specs_.size(); ++i)
        if (specs_[i].name == name) return &handlers_[i];
    return nullptr;
}

std::string UiScriptRunner::CommandHelp() const {
    // Summaries line up after the usual usages; a longer usage puts its summary on the next line.
    constexpr std::size_t kColumn = 30;
    std::string help;
    for (const auto& s : specs_) {
        help += "  " + s.usage;
        // The strict comparison leaves at least one blank before the summary: "press ADDRESS" has
        // 13 characters and gets 17 blanks, while a usage of exactly 30 already moves its summary
        // to the next line.
        if (s.usage.size() < kColumn)
            help += std::string(kColumn - s.usage.size(), ' ');
        else
            help += "\n  " + std::string(kColumn, ' ');
        help += s.summary + "\n";
    }
    return help;
}

// The result is false every time, so a handler can record the message and report the failure in
// one return statement.
bool UiScriptRunner::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool UiScriptRunner::QuitRequested() const {
    return platform::device().QuitRequested();
}

void UiScriptRunner::RunFrames(std::int64_t frames) {
    // Quitting is checked before each frame, so a long wait ends early once the game asks to quit.
    // A count of zero or less runs nothing.
    for (std::int64_t i = 0; i < frames && !QuitRequested(); ++i) {
        // The hook comes first so that what it delivers is there for the frame that follows.
        if (beforeFrame_) beforeFrame_();
        world_.Frame(frameInterval_);
    }
}

int UiScriptRunner::Run(std::istream& in) {
    std::string line;
    int number = 0;
    // Cleared so that a runner whose last script ended with "quit" can run another.
    quit_ = false;
    // The flag is tested before getline, so nothing after a "quit" line is taken from the stream.
    while (!quit_ && std::getline(in, line)) {
        ++number;
        ScriptLineResult parsed = ParseScriptLine(line, number, specs_);
        // Lines are parsed one at a time, so the commands before a malformed line have already
        // taken effect when the run ends here.
        if (!parsed.error.empty()) {
            err_ << "line " << number << ": " << parsed.error << "\n";
            return kBadScript;
        }
        // Blank lines and comments have already raised the count, so messages give the line number
        // an editor would show.
        if (!parsed.command) continue;
        if (!Execute(*parsed.command)) {
            err_ << "line " << number << ": " << parsed.command->name << ": " << error_ << "\n";
            return kFailed;
        }
        // The command may have run frames in which the game asked to quit. That ends the run as a
        // success, with the remaining lines unread.
        if (QuitRequested()) {
            out_ << "the game quit\n";
            break;
        }
    }
    out_.flush();
    return kSucceeded;
}

// Handlers read args by position without checking, so a caller that builds a ScriptCommand itself
// must supply at least the spec's minArgs.
bool UiScriptRunner::Execute(const ScriptCommand& command) {
    const Handler* handler = Find(command.name);
    if (!handler) return Fail("unknown command");
    // Without this, LastError could still hold the message of an earlier command.
    error_.clear();
    return (*handler)(*this, command);
}

// A path goes straight to the driver. Any other address is followed step by step: component class,
// its instance in the world, the field, the index, and at last the object the field refers to.
// Each step fails with its own message, so a misspelt class can be told from a scene that lacks
// the component.
Object* UiScriptRunner::Resolve(std::string_view text) {
    auto address = ParseScriptAddress(text);
    if (!address) {
        Fail("'" + std::string(text) +
             "' is not an address (Component.field, Component.field[i] or a/b/path)");
        return nullptr;
    }
    if (!address->path.empty()) {
        Object* o = driver_.Find(address->path);
        if (!o) Fail("no object at '" + address->path + "'");
        return o;
    }
    const ComponentType* type = FindComponentType(address->component);
    if (!type) {
        Fail("no component class '" + address->component + "' is known");
        return nullptr;
    }
    Component* component = type->find(world_);
    if (!component) {
        Fail("the scene has no " + address->component);
        return nullptr;
    }
    const FieldTable::Field* field = type->fields().Find(address->field);
    if (!field) {
        Fail(address->component + " has no field '" + address->field + "'");
        return nullptr;
    }
    // An index must be given exactly when the field is a list: "QuestManager.rows" alone is
    // refused if rows is a list, and so is "[0]" on a single field.
    if (field->isArray != address->index.has_value()) {
        Fail(field->isArray ? address->ToText() + " is a list: give an index, as in " + address->field + "[0]"
                            : address->ToText() + " is not a list");
        return nullptr;
    }
    // A single field is read with index 0. For a list the index is checked before get is called:
    // with 3 entries, [2] is the last one accepted.
    const std::size_t index = address->index.value_or(0);
    if (field->isArray && index >= field->count(*component)) {
        Fail(address->ToText() + ": the list has " + std::to_string(field->count(*component)) + " entries");
        return nullptr;
    }
    Object* o = field->get(*component, index);
    if (!o) Fail(address->ToText() + " refers to nothing");
    return o;
}

// The order of the checks decides what a compound widget reports: a Toggle with a label below it
// gives "on" or "off", not the label, because the plain Text lookups come last.
std::optional<std::string> UiScriptRunner::ShownText(const Object& o) {
    if (auto* f = o.GetComponent<InputField>()) return f->GetText();
    if (auto* t = o.GetComponent<Toggle>()) return std::string(t->IsOn() ? "on" : "off");
    if (auto* s = o.GetComponent<Slider>()) return FloatText(s->Value());
    if (auto* d = o.GetComponent<Dropdown>()) {
        if (d->Value() < d->OptionCount()) return d->Options()[static_cast<std::size_t>(d->Value())].text;
        // An empty text is still a result, unlike nullopt: print succeeds with it, and expect can
        // match it with a quoted empty text.
        return std::string();
    }
    if (auto* v = o.GetComponent<ScrollView>()) return IntegerText(v->CurrentPage());
    if (auto* t = o.GetComponent<Text>()) return t->text;
    if (auto* t = o.GetComponentInChildren<Text>(true)) return t->text;
    return std::nullopt;
}

void UiScriptRunner::AddBuiltInCommands() {
    using C = const ScriptCommand&;
    // Returns a reference into the command, which stays valid while the handler runs. Handlers
    // capture this lambda by copy because they outlive the function.
    auto arg = [](C c, std::size_t i) -> const std::string& { return c.args[i].text; };

    AddCommand({"load", "load NAME|#INDEX",
                "load a scene by name, or by build index after #, and run its first frame", 1, 1},
               [arg](UiScriptRunner& r, C c) {
                   // Stage scenes are named by numbers, so an index is marked to tell it from them.
                   const std::string& scene = arg(c, 0);
                   const SceneRegistry::Entry* entry = nullptr;
                   // "#3" asks for build index 3, while "3" is looked up as a scene name.
                   if (scene.starts_with("#")) {
                       auto index = ReadInt(std::string_view(scene).substr(1));
                       if (!index) return r.Fail("a build index is a whole number after #");
                       entry = r.world_.scenes().Find(*index);
                   } else {
                       entry = r.world_.scenes().Find(scene);
                   }
                   if (!entry) return r.Fail("no scene '" + scene + "'");
                   r.world_.LoadSceneNow(entry->index);
                   r.RunFrames(1);
                   return true;
               });
    // The shared path of the commands that act on a widget. A failed Resolve has already recorded
    // its message; a refused action gets the driver's reason with the address in front. The
    // captured this stays valid in the stored handlers because the runner can be neither copied
    // nor moved.
    auto widget = [this](std::string_view address, auto action) {
        Object* o = Resolve(address);
        if (!o) return false;
        if (!action(*o)) return Fail(std::string(address) + ": " + driver_.LastError());
        return true;
    };
    AddCommand({"press", "press ADDRESS", "press a button", 1, 1}, [widget, arg](UiScriptRunner& r, C c) {
        return widget(arg(c, 0), [&](Object& o) { return r.driver_.Press(o); });
    });
    AddCommand({"toggle", "toggle ADDRESS on|off", "set a toggle", 2, 2},
               [widget, arg](UiScriptRunner& r, C c) {
                   const std::string& state = arg(c, 1);
                   // Checked first because the action only compares with "on" and would take a
                   // mistyped word for off.
                   if (state != "on" && state != "off") return r.Fail("a toggle is set on or off");
                   return widget(arg(c, 0), [&](Object& o) { return r.driver_.SetToggle(o, state == "on"); });
               });
    AddCommand({"choose", "choose ADDRESS INDEX|TEXT", "choose a dropdown entry by index or by its text", 2,
                2, true},
               [widget, arg](UiScriptRunner& r, C c) {
                   // Quoting forces a lookup by text: an unquoted 2 picks by index, a quoted "2"
                   // picks the entry with that text. An unquoted text that is not a whole number
                   // is also looked up as text.
                   auto index = c.args[1].quoted ? std::nullopt : ReadInt(arg(c, 1));
                   return widget(arg(c, 0), [&](Object& o) {
                       return index ? r.driver_.ChooseDropdown(o, *index)
                                    : r.driver_.ChooseDropdown(o, arg(c, 1));
                   });
               });
    AddCommand({"type", "type ADDRESS TEXT", "type a text into an input field and end the edit", 2, 2, true},
               [widget, arg](UiScriptRunner& r, C c) {
                   return widget(arg(c, 0), [&](Object& o) { return r.driver_.Type(o, arg(c, 1)); });
               });
    AddCommand({"slider", "slider ADDRESS VALUE", "move a slider to a value", 2, 2},
               [widget, arg](UiScriptRunner& r, C c) {
                   // The value is checked before the address is resolved, so a bad number is what
                   // gets reported when both are wrong.
                   auto value = ParseDouble(arg(c, 1));
                   if (!value) return r.Fail("a slider takes a number");
                   return widget(arg(c, 0), [&](Object& o) {
                       return r.driver_.SetSlider(o, static_cast<float>(*value));
                   });
               });
    AddCommand({"page", "page ADDRESS N", "swipe a paged view to page N (from 0)", 2, 2},
               [widget, arg](UiScriptRunner& r, C c) {
                   auto page = ReadInt(arg(c, 1));
                   if (!page) return r.Fail("a page is a whole number");
                   return widget(arg(c, 0), [&](Object& o) { return r.driver_.ShowPage(o, *page); });
               });
    AddCommand(
        {"wait", "wait N seconds|frames", "run frames (1/60 s each): N seconds' worth, or N of them", 2, 2},
        [arg](UiScriptRunner& r, C c) {
            auto wait = ParseScriptWait(arg(c, 0), arg(c, 1));
            if (!wait) return r.Fail("usage: wait N seconds|frames (N not negative, whole for frames)");
            double frames = wait->amount;
            // At the default interval 0.5 seconds make 30 frames, and 0.01 seconds make 0.6,
            // rounded to 1. Rounding also absorbs the small error of 1/60 held as a float.
            if (wait->unit == ScriptWait::Unit::Seconds)
                frames = std::round(wait->amount / static_cast<double>(r.frameInterval_));
            // The cap comes before the cast because converting a double outside the range of int64
            // is undefined.
            r.RunFrames(static_cast<std::int64_t>(std::min(frames, 1e12)));
            return true;
        });
    AddCommand({"print", "print ADDRESS", "print what a widget shows: ADDRESS: TEXT", 1, 1},
               [arg](UiScriptRunner& r, C c) {
                   Object* o = r.Resolve(arg(c, 0));
                   if (!o) return false;
                   auto text = ShownText(*o);
                   if (!text) return r.Fail(arg(c, 0) + " shows no text");
                   // The address is repeated as the script wrote it, so output can be matched to
                   // its line.
                   r.out_ << arg(c, 0) << ": " << ScriptShownText(*text) << "\n";
                   return true;
               });
    AddCommand({"expect", "expect ADDRESS TEXT", "fail unless the widget shows exactly TEXT", 2, 2, true},
               [arg](UiScriptRunner& r, C c) {
                   Object* o = r.Resolve(arg(c, 0));
                   if (!o) return false;
                   auto text = ShownText(*o);
                   if (!text) return r.Fail(arg(c, 0) + " shows no text");
                   // Compares the raw texts, so a line break has to be written as \n inside a
                   // quoted argument. The escaped forms appear only in the message.
                   if (*text != arg(c, 1))
                       return r.Fail(arg(c, 0) + " shows " + Quote(*text) + ", expected " + Quote(arg(c, 1)));
                   return true;
               });
    AddCommand({"texts", "texts", "print every text the player can see: PATH: TEXT", 0, 0},
               [](UiScriptRunner& r, C) {
                   for (Text* t : UiDriver::VisibleTexts(r.world_))
                       r.out_ << UiDriver::PathOf(t->object()) << ": " << ScriptShownText(t->text) << "\n";
                   return true;
               });
    AddCommand({"shown", "shown ADDRESS", "print whether the object is shown: ADDRESS: shown|hidden", 1, 1},
               [arg](UiScriptRunner& r, C c) {
                   Object* o = r.Resolve(arg(c, 0));
                   if (!o) return false;
                   r.out_ << arg(c, 0) << ": " << (Shown(*o) ? "shown" : "hidden") << "\n";
                   return true;
               });
    // Registers both halves of the pair. Each handler holds its own copy of wanted, so it does not
    // depend on the loop variable.
    for (bool wanted : {true, false}) {
        AddCommand({wanted ? "expect-shown" : "expect-hidden",
                    wanted ? "expect-shown ADDRESS" : "expect-hidden ADDRESS",
                    wanted ? "fail unless the object is shown" : "fail unless the object is hidden", 1, 1},
                   [arg, wanted](UiScriptRunner& r, C c) {
                       // An address that leads to no object fails for expect-hidden too: hidden
                       // means there but not shown.
                       Object* o = r.Resolve(arg(c, 0));
                       if (!o) return false;
                       if (Shown(*o) != wanted)
                           return r.Fail(arg(c, 0) + " is " + (wanted ? "hidden" : "shown"));
                       return true;
                   });
    }
    for (bool wanted : {true, false}) {
        AddCommand({wanted ? "expect-usable" : "expect-unusable",
                    wanted ? "expect-usable ADDRESS" : "expect-unusable ADDRESS",
                    wanted ? "fail unless the player can use the widget"
                           : "fail unless the widget refuses the player",
                    1, 1},
                   [arg, wanted](UiScriptRunner& r, C c) {
                       Object* o = r.Resolve(arg(c, 0));
                       if (!o) return false;
                       // The Selectable has to sit on the addressed object itself; parents and
                       // children are not searched.
                       auto* widget = o->GetComponent<Selectable>();
                       if (!widget) return r.Fail(arg(c, 0) + " is not a widget");
                       if (widget->IsUsable() != wanted)
                           return r.Fail(arg(c, 0) + (wanted ? " refuses the player" : " can be used"));
                       return true;
                   });
    }
    AddCommand({"echo", "echo [TEXT]", "print a text (a heading for the output)", 0, 1, true},
               [](UiScriptRunner& r, C c) {
                   // Without an argument this prints an empty line, which can separate parts of
                   // the output.
                   r.out_ << (c.args.empty() ? "" : ScriptShownText(c.args[0].text)) << "\n";
                   return true;
               });
    AddCommand({"quit", "quit", "end the run (as the end of the script does)", 0, 0},
               [](UiScriptRunner& r, C) {
                   // Only sets the flag, which Run tests before it reads the next line; the run
                   // then ends with kSucceeded.
                   r.quit_ = true;
                   return true;
               });
}

}  // namespace engine
