/*
 * Loads shared libraries from the executable's own folder with dlopen and checks that the web one
 * really brought its listener.
 */
#include "app/modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "services/game_web_server.h"

namespace app {

void* LoadModule(const std::string& file, std::string* why) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path module = (error ? std::filesystem::path() : self.parent_path()) / file;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && why) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* reason = dlerror();
        *why = "the module " + file + " cannot be loaded (" + (reason ? reason : module.string()) + ")";
    }
    return handle;
}

bool LoadWebListener(std::string* why) {
    if (services::HasWebListener()) return true;
    if (!LoadModule("quarnix-web.so", why)) return false;
    // A successful load is not enough: the module must also have registered its listener.
    if (services::HasWebListener()) return true;
    if (why) *why = "the module quarnix-web.so has no listener";
    return false;
}

}  // namespace app
