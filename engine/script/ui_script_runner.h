#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/script_line.h"
#include "engine/ui/ui_driver.h"

namespace engine {

class World;
class Object;

// Runs a world headless from a script of commands, one a line: load a scene, use widgets as a
// player would, wait, and print or check what the screen shows. Widgets are addressed by a
// component class and its field ("MainUIManager.crystalText", "QuestManager.rows[2]"; classes
// known through RegisterComponentType) or by an object path ("Canvas/Panel/Button"). Actions
// happen between frames; a scene change they ask for happens at the end of the next frame.
//
// The run stops at the first line that fails (a refused action, a wrong text, an unknown
// address), at "quit", at the end of the input, or when the game quits.
class UiScriptRunner {
  public:
    static constexpr int kSucceeded = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadScript = 2;

    // Handlers return false after calling Fail.
    using Handler = std::function<bool(UiScriptRunner&, const ScriptCommand&)>;

    UiScriptRunner(World& world, std::ostream& out, std::ostream& err, float frameInterval = 1.0f / 60.0f);
    UiScriptRunner(const UiScriptRunner&) = delete;
    UiScriptRunner& operator=(const UiScriptRunner&) = delete;

    // Adds (or replaces) a command; the game adds its own next to the built-in ones.
    void AddCommand(ScriptCommandSpec spec, Handler handler);
    const std::vector<ScriptCommandSpec>& Specs() const { return specs_; }
    // One line per command: usage and summary.
    std::string CommandHelp() const;

    // Runs before every frame (a headless run lets network answers arrive there).
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

    // Reads and runs the script; the exit status (kSucceeded, kFailed, kBadScript).
    int Run(std::istream& in);
    // Runs one command; false when it failed (the message is in LastError).
    bool Execute(const ScriptCommand& command);

    // For handlers ------------------------------------------------------------------------
    World& world() { return world_; }
    std::ostream& out() { return out_; }
    bool Fail(std::string message);
    const std::string& LastError() const { return error_; }
    void RunFrames(std::int64_t frames);
    // The object an address names, or null after Fail.
    Object* Resolve(std::string_view addressText);
    // What a widget shows: an input field's text, a toggle's state (on, off), a slider's value, a
    // paged view's page (from 0), a text (its own or the first one below it); nothing when it has
    // none.
    static std::optional<std::string> ShownText(const Object& o);

  private:
    void AddBuiltInCommands();
    const Handler* Find(std::string_view name) const;
    bool QuitRequested() const;

    World& world_;
    std::ostream& out_;
    std::ostream& err_;
    float frameInterval_;
    UiDriver driver_;
    std::vector<ScriptCommandSpec> specs_;
    std::vector<Handler> handlers_;  // same order as specs_
    std::function<void()> beforeFrame_;
    std::string error_;
    bool quit_ = false;
};

}  // namespace engine
