/*
 * Converts between a comma-joined text and a list of integers, keeping each entry's position.
 */
#include "state/quest_claims.h"

#include "engine/text/number_text.h"

namespace state {

std::vector<std::int32_t> ParseQuestClear(std::string_view text) {
    std::vector<std::int32_t> entries;
    // Without this, an empty text would give one entry of 0 instead of an empty list.
    if (text.empty()) return entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // A damaged entry still takes its place, so later ones do not shift: "3,,x" gives 3, 0, 0.
        entries.push_back(engine::ParseInt32(entry).value_or(0));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return entries;
}

std::string JoinQuestClear(const std::vector<std::int32_t>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) text += ',';
        text += engine::IntegerText(entries[i]);
    }
    return text;
}

}  // namespace state
