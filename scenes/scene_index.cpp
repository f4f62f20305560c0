/*
 * Maps stage numbers 1 to 20 to scene build indexes and back through one table, with 0 for no
 * match.
 */
#include "scenes/scene_index.h"

#include <array>

namespace scenes {
namespace {
// The position is the stage minus one: stage 10 gives index 12, because 11 is skipped.
constexpr std::array<int, 20> kStageIndexes = {2,  3,  4,  5,  6,  7,  8,  9,  10, 12,
                                               13, 15, 16, 17, 18, 19, 20, 22, 23, 24};
}

int StageIndex(int stage) {
    if (stage < 1 || stage > 20) return 0;
    return kStageIndexes[static_cast<std::size_t>(stage - 1)];
}

int StageOfIndex(int index) {
    for (std::size_t i = 0; i < kStageIndexes.size(); ++i)
        if (kStageIndexes[i] == index) return static_cast<int>(i) + 1;
    return 0;
}

std::string StageName(int stage) {
    return std::to_string(stage);
}

}  // namespace scenes
