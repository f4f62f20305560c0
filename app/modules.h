#pragma once

#include <string>

// Parts of quarnix that pull in large libraries live in modules beside the executable
// (quarnix-window.so: the window layer and SDL; quarnix-web.so: the web server's listener and
// the HTTP library), loaded only by the commands that use them: loading those libraries costs
// more than a headless command does in all.
namespace app {

// Loads the module `file` from the executable's folder, every symbol bound at once (a module out
// of step with this executable fails here, not mid-run), kept for the life of the process. Null
// with the reason in `why`.
void* LoadModule(const std::string& file, std::string* why);

// The web server's listener: already there (linked in), or loaded from quarnix-web.so, which
// registers it; false with the reason in `why`.
bool LoadWebListener(std::string* why);

}  // namespace app
