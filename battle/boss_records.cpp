/*
 * Keeps the fixed data behind boss kills and field missions, with one lookup for each. A boss
 * index leads to a row naming the saved flags, the mission counter, the achievement report and the
 * first-clear amounts; a field index leads to a counter by its position. Both tables are constant
 * and both lookups answer an unknown index with an empty result, so callers must test for it.
 */
#include "battle/boss_records.h"

#include <array>

namespace battle {

namespace {
using P = state::PropertyId;
using G = services::GPGSManager;
// Marks a row without a first-clear reward: stages 1 to 9 and 13, whose three amounts are also 0.
// In the other rows the amounts read stones, rubies, blue rubies, so index 105 holds 100,000
// stones, no rubies and 1,500 blue rubies.
constexpr std::optional<P> kNone = std::nullopt;

// Stage 13's counter sits before stages 10 to 12's: the counters are not in stage order.
const std::array<BossRecord, 26> kRecords = {{
    {1, P::boss1, P::quest19, "Stage1", &G::CompleteStage1, kNone, 0, 0, 0, 30, 2},
    {2, P::boss2, P::quest20, "Stage2", &G::CompleteStage2, kNone, 0, 0, 0, 60, 2},
    {3, P::boss3, P::quest21, "Stage3", &G::CompleteStage3, kNone, 0, 0, 0, 30, 2},
    {4, P::boss4, P::quest22, "Stage4", &G::CompleteStage4, kNone, 0, 0, 0, 30, 2},
    {5, P::boss5, P::quest23, "Stage5", &G::CompleteStage5, kNone, 0, 0, 0, 30, 2},
    {6, P::boss6, P::quest24, "Stage6", &G::CompleteStage6, kNone, 0, 0, 0, 30, 2},
    {7, P::boss7, P::quest25, "Stage7", &G::CompleteStage7, kNone, 0, 0, 0, 30, 2},
    {8, P::boss8, P::quest26, "Stage8", &G::CompleteStage8, kNone, 0, 0, 0, 30, 2},
    {9, P::boss9, P::quest27, "Stage9", &G::CompleteStage9, kNone, 0, 0, 0, 30, 2},
    {10, P::boss10, P::quest29, "Stage10", &G::CompleteStage10, P::boss10Reward, 100, 0, 0, 30, 2},
    {11, P::boss11, P::quest30, "Stage11", &G::CompleteStage11, P::boss11Reward, 150, 0, 0, 30, 2},
    {12, P::boss12, P::quest31, "Stage12", &G::CompleteStage12, P::boss12Reward, 200, 0, 0, 30, 2},
    {13, P::boss13, P::quest28, "Stage13", &G::CompleteStage13, kNone, 0, 0, 0, 30, 2},
    {14, P::boss14, P::quest32, "Stage14", &G::CompleteStage14, P::boss14Reward, 400, 0, 0, 30, 2},
    {15, P::boss15, P::quest33, "Stage15", &G::CompleteStage15, P::boss15Reward, 600, 0, 0, 30, 2},
    {16, P::boss16, P::quest34, "Stage16", &G::CompleteStage16, P::boss16Reward, 1'000, 0, 0, 30, 2},
    {17, P::boss17, P::quest35, "Stage17", &G::CompleteStage17, P::boss17Reward, 3'000, 0, 0, 30, 2},
    {18, P::boss18, P::quest36, "Stage18", &G::CompleteStage18, P::boss18Reward, 9'000, 0, 0, 30, 2},
    {19, P::boss19, P::questStage19Boss, "Stage19", &G::CompleteStage19, P::boss19Reward, 30'000, 0, 0, 30,
     2},
    {20, P::boss20, P::questStage20Boss, "Stage20", &G::CompleteStage20, P::boss20Reward, 300'000, 0, 0, 30,
     2},
    {101, P::worldBoss1, P::quest37, "WorldStage1", &G::CompleteWorldBoss1, P::worldBoss1Reward, 300, 5, 0,
     30, 1},
    {102, P::worldBoss1Hard, P::quest38, "WorldStage1Hard", &G::CompleteWorldBoss1Hard,
     P::worldBoss1HardReward, 1'500, 150, 0, 30, 1},
    {103, P::worldBoss2, P::quest39, "WorldStage2", &G::CompleteWorldBoss2, P::worldBoss2Reward, 900, 80, 0,
     30, 1},
    {104, P::worldBoss2Hard, P::quest40, "WorldStage2Hard", &G::CompleteWorldBoss2Hard,
     P::worldBoss2HardReward, 15'000, 3'000, 0, 30, 1},
    {105, P::worldBoss1VeryHard, P::csVeryHardMission, "WorldStage1VeryHard", &G::CompleteWorldBoss1VeryHard,
     P::worldBoss1VeryHardReward, 100'000, 0, 1'500, 30, 1},
    {106, P::worldBoss2VeryHard, P::brVeryHardMission, "WorldStage2VeryHard", &G::CompleteWorldBoss2VeryHard,
     P::worldBoss2VeryHardReward, 500'000, 0, 5'000, 30, 1},
}};

// Position carries the meaning: field index n sits at n - 1, so a counter inserted in the middle
// would shift all those after it. Too few initialisers would still compile and leave
// value-initialised entries at the end.
constexpr std::array<P, 20> kFieldCounters = {
    P::quest1,  P::quest2,  P::quest3,  P::quest4,  P::quest5,          P::quest6,         P::quest7,
    P::quest8,  P::quest9,  P::quest10, P::quest11, P::quest12,         P::quest13,        P::quest14,
    P::quest15, P::quest16, P::quest17, P::quest18, P::questStage19Mob, P::questStage20Mob};
}  // namespace

// Searches by the index stored in the row, because the indices jump from 20 to 101 and cannot
// serve as positions: 101 is found at position 20, and 21 gives null. The pointer refers to the
// static table, so the caller must not free it.
const BossRecord* FindBossRecord(std::int32_t bossIndex) {
    for (const BossRecord& r : kRecords)
        if (r.index == bossIndex) return &r;
    return nullptr;
}

std::optional<state::PropertyId> FieldCounter(std::int32_t index) {
    // The check comes before the cast, since index 0 would turn into -1 and then a huge unsigned
    // position. Its upper limit must follow the size of kFieldCounters; index 19 reads position
    // 18, questStage19Mob.
    if (index < 1 || index > 20) return std::nullopt;
    return kFieldCounters[static_cast<std::size_t>(index - 1)];
}

}  // namespace battle
