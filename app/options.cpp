/*
 * Sorts the command line into the shared options and the arguments left for the command itself,
 * stopping at the first error.
 */
#include <chrono>
#include <string_view>

#include <charconv>
#include "app/commands.h"

namespace app {

std::optional<std::string> ParseOptions(int argc, char** argv, int first, Options& out) {
    for (int i = first; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= argc) return false;
            // Moving i here makes the loop skip the value just taken.
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--seed") {
            if (!value(v)) return "--seed needs a number";
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out.seed);
            // The end check refuses trailing text such as "12x"; a minus sign already fails in
            // from_chars because the type is unsigned.
            if (ec != std::errc() || end != v.data() + v.size()) return "--seed needs a non-negative number";
            out.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return "--data-dir needs a folder";
        } else if (a == "--lang") {
            if (!value(out.lang)) return "--lang needs a language name";
        } else if (a == "--settings") {
            if (!value(out.settingsFile)) return "--settings needs a file";
        } else {
            // Unknown options are not refused here; the command decides about them.
            out.rest.emplace_back(a);
        }
    }
    if (!out.seedGiven)
        out.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::nullopt;
}

}  // namespace app
