#pragma once

#include <string>

#include "app/commands.h"

// The window commands live in a module of their own (quarnix-window.so, see app/modules.h),
// loaded only when a command opens a window.
namespace app {

struct WindowEntries {
    int (*runWindow)(const Options& options);
    int (*runShot)(const Options& options);
    // The title in a window until it is closed; 1 with the reason in `why` when no window opens.
    int (*playInWindow)(const Options& options, std::string* why);
};

// The module's entries, loaded on first use; null with the reason in `why` when it cannot load.
const WindowEntries* LoadWindowModule(std::string* why);

}  // namespace app

// The one symbol the module exports for the executable to find.
extern "C" const app::WindowEntries* QuarnixWindowEntries();
