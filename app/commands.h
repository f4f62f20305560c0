#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Options shared by every command.
struct Options {
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string lang;
    std::string settingsFile;
    std::vector<std::string> rest;  // the command's own arguments
};

// Parses the shared options; an error message when they cannot be parsed.
std::optional<std::string> ParseOptions(int argc, char** argv, int first, Options& out);

int RunDemo(const Options& options);
int RunState(const Options& options);

}  // namespace app
