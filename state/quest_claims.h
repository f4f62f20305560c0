#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// The mission-claim text: decimal entries joined by ",". A damaged entry (not a number, out of
// range, empty) reads as 0 instead of stopping the board.
std::vector<std::int32_t> ParseQuestClear(std::string_view text);
std::string JoinQuestClear(const std::vector<std::int32_t>& entries);

}  // namespace state
