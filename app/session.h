#pragma once

#include <filesystem>

#include "app/commands.h"
#include "engine/core/event.h"

namespace engine {
class World;
}

namespace app {

// What every command sets up before a world runs: the build settings, the data directory and
// its preference store, the platform stand-ins and the random seed.
class Session {
  public:
    explicit Session(const Options& options);
    ~Session();

    // Writes the frame's store changes at the end of each of the world's frames.
    engine::Subscription CommitEachFrame(engine::World& world);

    // The folder of the game's data files (balance tables, settings).
    static std::filesystem::path GameDataDir();
};

// Reads the build settings (--settings FILE, else the game's data/settings.json).
void LoadBuildSettings(const Options& options);

}  // namespace app
