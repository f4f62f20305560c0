/*
 * Keeps the play modes in one list that static initialisers fill and the lookup scans in order of
 * registration. The list is a function-local static, so it exists at the first registration,
 * whichever file initialises first.
 */
#include "app/play_mode.h"

#include <algorithm>

namespace app {
namespace {

std::vector<PlayMode>& Registry() {
    static std::vector<PlayMode> modes;
    return modes;
}

}  // namespace

std::string PlayRequest::Get(const std::string& option, const std::string& fallback) const {
    auto it = options.find(option);
    return it == options.end() ? fallback : it->second;
}

void RegisterPlayMode(PlayMode mode) { Registry().push_back(std::move(mode)); }

const std::vector<PlayMode>& PlayModes() { return Registry(); }

// The pointer goes into the registry's vector, so a later registration can leave it dangling.
const PlayMode* FindPlayMode(const std::string& scene) {
    for (const PlayMode& mode : Registry())
        if (std::find(mode.scenes.begin(), mode.scenes.end(), scene) != mode.scenes.end()) return &mode;
    return nullptr;
}

}  // namespace app
