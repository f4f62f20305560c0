/*
 * Joins lines with a newline between neighbours and none after the last; no lines give an empty
 * string.
 */
#include "engine/ui/text.h"

namespace engine {

std::string Text::JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace engine
