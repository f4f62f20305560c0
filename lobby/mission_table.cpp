/*
 * Holds the mission board as one constant table and derives from it the list of counters behind
 * the rows. Several rows may watch the same counter with rising goals, so the two lists differ in
 * length, and a counter added to the table reaches the derived list by itself.
 */
#include "lobby/mission_table.h"

#include <algorithm>

namespace lobby {

using state::PropertyId;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. kMissionRowCount must match the rows: one row too many does not compile, but one
// too few compiles and leaves a zero-filled row whose goal is 0. The questMystic rows stand in two
// separate groups with goals from 10 to 150; a count of 35 reaches the goals of 10, 20 and 30.
const std::array<MissionRow, kMissionRowCount>& MissionTable() {
    // Rows follow the counters, not the stages: the stage-boss counters of stages 10 to 13 are
    // kept out of stage order by the battle bookkeeping.
    static const std::array<MissionRow, kMissionRowCount> table = {{
        {PropertyId::quest1, 5000, 50, 0},
        {PropertyId::quest2, 5000, 50, 0},
        {PropertyId::quest3, 5000, 50, 0},
        {PropertyId::quest4, 5000, 50, 0},
        {PropertyId::quest5, 5000, 50, 0},
        {PropertyId::quest6, 5000, 50, 0},
        {PropertyId::quest7, 5000, 50, 0},
        {PropertyId::quest8, 5000, 75, 0},
        {PropertyId::quest9, 5000, 75, 0},
        {PropertyId::quest10, 5000, 75, 0},
        {PropertyId::quest11, 5000, 75, 0},
        {PropertyId::quest12, 5000, 75, 0},
        {PropertyId::quest13, 5000, 100, 0},
        {PropertyId::quest14, 5000, 100, 0},
        {PropertyId::quest15, 5000, 100, 0},
        {PropertyId::quest16, 5000, 100, 0},
        {PropertyId::quest17, 5000, 100, 0},
        {PropertyId::quest18, 5000, 100, 0},
        {PropertyId::quest19, 30, 50, 0},
        {PropertyId::quest20, 60, 50, 0},
        {PropertyId::quest21, 30, 50, 0},
        {PropertyId::quest22, 30, 50, 0},
        {PropertyId::quest23, 30, 50, 0},
        {PropertyId::quest24, 30, 50, 0},
        {PropertyId::quest25, 30, 50, 0},
        {PropertyId::quest26, 30, 75, 0},
        {PropertyId::quest27, 30, 75, 0},
        {PropertyId::quest28, 30, 75, 0},
        {PropertyId::quest29, 30, 75, 0},
        {PropertyId::quest30, 30, 75, 0},
        {PropertyId::quest31, 30, 100, 0},
        {PropertyId::quest32, 30, 100, 0},
        {PropertyId::quest33, 30, 100, 0},
        {PropertyId::quest34, 30, 100, 0},
        {PropertyId::quest35, 30, 100, 0},
        {PropertyId::quest36, 30, 100, 0},
        {PropertyId::quest37, 30, 100, 500},
        {PropertyId::quest38, 30, 200, 5000},
        {PropertyId::quest39, 30, 150, 2000},
        {PropertyId::quest40, 30, 300, 30000},
        {PropertyId::questMystic, 10, 50, 0},
        {PropertyId::questMystic, 20, 50, 0},
        {PropertyId::questMystic, 30, 50, 0},
        {PropertyId::questMystic, 40, 75, 0},
        {PropertyId::questMystic, 50, 75, 0},
        {PropertyId::questMystic, 60, 100, 0},
        {PropertyId::questMystic, 70, 125, 0},
        {PropertyId::questMystic, 80, 150, 0},
        {PropertyId::questMystic, 90, 300, 0},
        {PropertyId::questMystic, 100, 500, 0},
        {PropertyId::questStage19Mob, 5000, 125, 0},
        {PropertyId::questStage19Boss, 30, 125, 0},
        {PropertyId::questStage20Mob, 5000, 150, 0},
        {PropertyId::questStage20Boss, 30, 150, 0},
        {PropertyId::csVeryHardMission, 30, 300, 50000},
        {PropertyId::brVeryHardMission, 30, 500, 100000},
        {PropertyId::questMystic, 110, 500, 0},
        {PropertyId::questMystic, 120, 750, 0},
        {PropertyId::questMystic, 130, 750, 0},
        {PropertyId::questMystic, 140, 1000, 0},
        {PropertyId::questMystic, 150, 1000, 0},
    }};
    return table;
}

// A counter is added only when it is not yet in the list, so it keeps the place of its first row.
// The 15 questMystic rows collapse into one entry, which turns 61 rows into 47 counters. The
// repeated linear search costs little at this size.
std::vector<PropertyId> MissionCounters() {
    std::vector<PropertyId> counters;
    for (const MissionRow& row : MissionTable())
        if (std::find(counters.begin(), counters.end(), row.counter) == counters.end())
            counters.push_back(row.counter);
    return counters;
}

}  // namespace lobby
