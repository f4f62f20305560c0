/*
 * Turns the stage JSON into a StageTable and holds the one installed table that the scenes read.
 * ParseStageTable walks the document with readers that report into an error string, and a table is
 * given out only if that string is still empty at the end. Loading parses into a separate table
 * and installs it on success, so a bad file leaves the current one in place. Pointers from
 * CurrentStageTable and Find lead into the installed table, so they must not be kept across a
 * later load or install.
 */
#include "scenes/stage_table.h"

#include <cmath>
#include <set>

#include "engine/json/json.h"
#include "engine/log.h"
#include "scenes/table_reader.h"

namespace scenes {

using engine::Json;

MonsterSpec::Fighter ReadFighter(TableReader& r) {
    const std::string f = r.Text("fighter");
    if (f == "melee") return MonsterSpec::Fighter::Melee;
    if (f == "ranged") return MonsterSpec::Fighter::Ranged;
    if (f == "wyvern") return MonsterSpec::Fighter::Wyvern;
    if (f == "chase") return MonsterSpec::Fighter::ChaseOnly;
    // Reports only while the reader is still good, so an earlier failure keeps its own reason. The
    // Melee returned below does not mean success; the reader's state tells that.
    if (r.Ok()) r.Fail("fighter is not melee, ranged, wyvern or chase");
    return MonsterSpec::Fighter::Melee;
}

namespace {

// Limits the "positions" list to 1 to 5 points. A single "position" is stored as a list of one, so
// the scene builder simply loops over the points.
constexpr std::size_t kMaxBosses = 5;

// The reader is a copy, but its failures still reach the caller through the shared error string.
// The spawn2 flag is left to ReadStage, since the monster's own JSON does not tell which spawner
// it belongs to.
MonsterSpec ReadMonster(TableReader r) {
    MonsterSpec m;
    m.name = r.Text("name");
    m.hp = r.Number("hp", 1, kMaxStat);
    m.atk = r.Integer("atk", 0, kMaxInt64);
    m.def = r.Integer("def", 0, kMaxInt64);
    m.atkSpeed = r.Float("atkSpeed", 0.05f, 60);
    m.reach = r.Float("reach", 0.1f, 100);
    m.speed = r.Float("speed", 0, 100);
    m.fighter = ReadFighter(r);
    m.reward = r.Number("reward", 0, kMaxStat);
    m.cosmicPercent = r.Int32("cosmicPercent", 0, kMaxChance);
    m.cosmicReward = r.Int32("cosmicReward", 0, 1'000'000);
    m.stonePercent = r.Int32("stonePercent", 0, kMaxChance);
    m.stoneReward = r.Int32("stoneReward", 0, 1'000'000);
    m.isHighLevel = r.Bool("isHighLevel");
    m.questIndex = r.Int32("questIndex", 0, 1000);
    return m;
}

StageSpec ReadStage(TableReader r) {
    StageSpec s;
    s.stage = r.Int32("stage", 1, 20);
    TableReader cam = r.Sub("camera");
    s.cameraHeight = cam.Float("height", 0, 200);
    s.cameraDistance = cam.Float("distance", 0, 200);

    const Json* spawners = r.Field("spawners");
    if (spawners && (!spawners->is_array() || spawners->empty() || spawners->size() > 2))
        r.Fail("spawners is not a list of one or two");
    // The loop uses `spawners` without a null test of its own, so it depends on Field failing the
    // reader whenever it gives null.
    if (r.Ok()) {
        for (std::size_t i = 0; i < spawners->size(); ++i) {
            // Each spawner reports into its own string under its own label, such as "spawner 2",
            // and r.Fail then hands that text to the stage's reader.
            std::string error;
            TableReader sp((*spawners)[i], "spawner " + std::to_string(i + 1), error);
            StageSpawner entry;
            entry.spawner.position = sp.Point("position");
            entry.spawner.maxSpawn = sp.Int32("maxSpawn", 1, 500);
            entry.spawner.x = sp.Int32("x", 1, 100);
            entry.spawner.z = sp.Int32("z", 1, 100);
            entry.spawner.spawnSpeed = sp.Float("spawnSpeed", 0.05f, 60);
            // Index 1 is the second spawner. The spawner and its monster carry the same flag and
            // have to agree.
            entry.spawner.second = i == 1;
            entry.monster = ReadMonster(sp.Sub("monster"));
            entry.monster.spawn2 = i == 1;
            if (!error.empty()) r.Fail(error);
            s.spawners.push_back(std::move(entry));
        }
    }

    TableReader b = r.Sub("boss");
    BossSpec& boss = s.boss;
    boss.name = b.Text("name");
    boss.hp = b.Number("hp", 1, kMaxStat);
    boss.atk = b.Integer("atk", 0, kMaxInt64);
    boss.def = b.Integer("def", 0, kMaxInt64);
    boss.atkSpeed = b.Float("atkSpeed", 0.05f, 60);
    boss.reach = b.Float("reach", 0.1f, 100);
    boss.speed = b.Float("speed", 0, 100);
    boss.reward = b.Number("reward", 0, kMaxStat);
    boss.cosmicPercent = b.Int32("cosmicPercent", 0, kMaxChance);
    boss.cosmicReward = b.Int32("cosmicReward", 0, 1'000'000'000);
    boss.stonePercent = b.Int32("stonePercent", 0, kMaxChance);
    boss.stoneReward = b.Int32("stoneReward", 0, 1'000'000'000);
    boss.cosmicBoxPercent = b.Int32("cosmicBoxPercent", 0, kMaxChance);
    boss.isHighLevel = b.Bool("isHighLevel");
    // Taken from the stage number, not from the JSON, so the two cannot differ.
    boss.bossIndex = s.stage;
    // "position" for the one boss of a stage, or "positions" where the stage has several.
    if (b.Has("positions"))
        s.bossPositions = b.Points("positions", 1, kMaxBosses);
    else
        s.bossPositions = {b.Point("position")};
    return s;
}

// Built on the first call and empty until a load or an install fills it.
std::optional<StageTable>& Installed() {
    static std::optional<StageTable> table;
    return table;
}

}  // namespace

const StageSpec* StageTable::Find(int stage) const {
    for (const StageSpec& s : stages)
        if (s.stage == stage) return &s;
    return nullptr;
}

std::optional<StageTable> ParseStageTable(std::string_view json, std::string& error) {
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    StageTable t;
    TableReader top(*doc, "stages.json", error);
    TableReader arena = top.Sub("arena");
    t.minX = arena.Float("minX", -1e4f, 1e4f);
    t.maxX = arena.Float("maxX", -1e4f, 1e4f);
    t.minZ = arena.Float("minZ", -1e4f, 1e4f);
    t.maxZ = arena.Float("maxZ", -1e4f, 1e4f);
    // Tested only while there is no error, so the reason of a failed field is not overwritten.
    // Equal bounds count as empty too: minX 5 with maxX 5 is refused.
    if (error.empty() && (t.minX >= t.maxX || t.minZ >= t.maxZ)) error = "stages.json: the arena is empty";
    TableReader soldier = top.Sub("soldier");
    t.soldierPosition = soldier.Point("position");
    t.detectRadius = soldier.Float("detectRadius", 1, 200);
    // Without the key the defaults of TrainingRoomSpec stay. Once it is there, its fields are read
    // as strictly as the others.
    if (doc->contains("trainingRoom")) {
        TableReader room = top.Sub("trainingRoom");
        TableReader camera = room.Sub("camera");
        t.trainingRoom.cameraHeight = camera.Float("height", 0, 200);
        t.trainingRoom.cameraDistance = camera.Float("distance", 0, 200);
        t.trainingRoom.dummyPosition = room.Point("dummy");
        t.trainingRoom.healTargetPosition = room.Point("healTarget");
    }
    const Json* stages = top.Field("stages");
    if (stages && !stages->is_array()) top.Fail("stages is not a list");
    // Has to stand before the loop, which uses `stages` as a list without testing it again.
    if (!error.empty()) return std::nullopt;
    std::set<int> seen;
    for (std::size_t i = 0; i < stages->size(); ++i) {
        StageSpec s = ReadStage(TableReader((*stages)[i], "stage entry " + std::to_string(i + 1), error));
        // The first bad entry ends the parse, and the stages read before it are dropped with `t`.
        if (!error.empty()) return std::nullopt;
        // insert gives false in `second` when the number is already in the set, so a second entry
        // for stage 3 ends with "stage 3 is given twice".
        if (!seen.insert(s.stage).second) {
            error = "stage " + std::to_string(s.stage) + " is given twice";
            return std::nullopt;
        }
        t.stages.push_back(std::move(s));
    }
    return t;
}

bool LoadStageTableFile(const std::filesystem::path& path) {
    auto table = LoadTableFile(path, "stage table", &ParseStageTable);
    if (!table) return false;
    Installed() = std::move(table);
    return true;
}

const StageTable* CurrentStageTable() {
    return Installed() ? &*Installed() : nullptr;
}

// An empty optional takes the table away, and stages opened after that have nothing to fight.
void InstallStageTable(std::optional<StageTable> table) {
    Installed() = std::move(table);
}

}  // namespace scenes
