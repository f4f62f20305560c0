/*
 * Reads the world bosses' JSON into a typed table and holds the one installed copy that the arenas
 * are built from. Readers collect complaints in an error string, and a string that is not empty at
 * the end refuses the whole table. List entries and levels are read with an error string of their
 * own, which is then handed to the reader above them. Loading replaces the installed table only
 * after a full parse, while installing sets or clears it directly.
 */
#include "scenes/world_boss_table.h"

#include <limits>

#include "engine/json/json.h"
#include "engine/log.h"
#include "scenes/table_reader.h"

namespace scenes {

namespace {

using engine::Json;

// Bounds the floor's edges to 10,000 units either side of the origin.
constexpr float kMaxPlace = 1e4f;

WorldBossLevel ReadLevel(TableReader r) {
    WorldBossLevel l;
    l.hp = r.Number("hp", 1, kMaxStat);
    l.atk = r.Integer("atk", 0, kMaxInt64);
    l.def = r.Integer("def", 0, kMaxInt64);
    l.atkSpeed = r.Float("atkSpeed", 0.05f, 60);
    l.reach = r.Float("reach", 0.1f, 200);
    l.reward = r.Number("reward", 0, kMaxStat);
    l.cosmicPercent = r.Int32("cosmicPercent", 0, kMaxChance);
    // Doubled at start and ten times that in a cosmic crate: still a 32-bit amount.
    l.cosmicReward = r.Int32("cosmicReward", 0, 100'000'000);
    // Half of kMaxChance, so that twice the value still does not exceed a full chance.
    l.stonePercent = r.Int32("stonePercent", 0, kMaxChance / 2);
    l.stoneReward = r.Int32("stoneReward", 0, 1'000'000'000);
    l.isHighLevel = r.Bool("isHighLevel");
    return l;
}

}  // namespace

// With `exactly` at 0 a list of whatever length passes, an empty one included. Callers cannot tell
// a failure from an empty list by the result; they must look at the reader or its error.
std::vector<engine::Vector3> ReadPoints(TableReader& r, const char* name, std::size_t exactly) {
    std::vector<engine::Vector3> points;
    const Json* list = r.Field(name);
    if (!list) return points;
    if (!list->is_array() || (exactly && list->size() != exactly)) {
        r.Fail(std::string(name) + (exactly ? " is not a list of " + std::to_string(exactly) + " points"
                                            : " is not a list of points"));
        return points;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string error;
        // TableReader reads fields by name, so each bare list element is wrapped in a small object
        // under "point". The path holds the index, so a mistake in the fourth drop point is
        // reported under "dropPos[3]".
        const Json wrapped = Json::object({{"point", (*list)[i]}});
        TableReader point(wrapped, std::string(name) + "[" + std::to_string(i) + "]", error);
        points.push_back(point.Point("point"));
        if (!error.empty()) {
            r.Fail(error);
            // Points already read are dropped too, so a list with a bad entry does not come back
            // shortened.
            return {};
        }
    }
    return points;
}

void ReadArenaPlaces(TableReader& r, WorldBossArenaSpec& a) {
    TableReader floor = r.Sub("arena");
    a.minX = floor.Float("minX", -kMaxPlace, kMaxPlace);
    a.maxX = floor.Float("maxX", -kMaxPlace, kMaxPlace);
    a.minZ = floor.Float("minZ", -kMaxPlace, kMaxPlace);
    a.maxZ = floor.Float("maxZ", -kMaxPlace, kMaxPlace);
    // Compared only if nothing has failed so far, since after a failure the edges may not be the
    // file's. Equal edges count as empty: minX 5 with maxX 5 is refused.
    if (r.Ok() && (a.minX >= a.maxX || a.minZ >= a.maxZ)) r.Fail("the arena is empty");
    TableReader camera = r.Sub("camera");
    a.cameraHeight = camera.Float("height", 0, 200);
    a.cameraDistance = camera.Float("distance", 0, 200);
    a.soldierPosition = r.Point("soldier");
    TableReader zone = r.Sub("startZone");
    a.startZone = zone.Point("position");
    a.startZoneRadius = zone.Float("radius", 0.1f, 100);
    TableReader boss = r.Sub("boss");
    a.bossPosition = boss.Point("position");
    a.detectRadius = boss.Float("detectRadius", 0.1f, 500);
    a.bodyRadius = boss.Float("bodyRadius", 0.1f, 100);
    a.bodyHeight = boss.Float("bodyHeight", 0.1f, 100);
    a.cratePosition = r.Point("cratePosition");
    if (const Json* bombs = r.Field("enemyBombs")) {
        if (!bombs->is_array()) r.Fail("enemyBombs is not a list of template names");
        // The r.Ok() test also keeps the loop from running over a value just refused for not being
        // a list.
        for (std::size_t i = 0; r.Ok() && i < bombs->size(); ++i) {
            if (!(*bombs)[i].is_string()) {
                r.Fail("enemyBombs is not a list of template names");
                break;
            }
            a.enemyBombs.push_back((*bombs)[i].get<std::string>());
        }
    }
}

namespace {

void ReadArena(TableReader r, WorldBossArenaSpec& a) {
    ReadArenaPlaces(r, a);
    const Json* levels = r.Field("levels");
    if (levels && (!levels->is_array() || levels->size() != 3))
        r.Fail("levels is not a list of three (Normal, Hard, Very Hard)");
    static const char* const kNames[] = {"Normal", "Hard", "Very Hard"};
    // The r.Ok() test must come before the indexing: a list of the wrong length has failed above
    // and must not be read as three levels.
    for (std::size_t i = 0; r.Ok() && i < 3; ++i) {
        std::string error;
        // The level's name goes into the path, so a mistake in the second entry is reported under
        // "levels.Hard".
        a.levels[i] = ReadLevel(TableReader((*levels)[i], std::string("levels.") + kNames[i], error));
        if (!error.empty()) r.Fail(error);
    }
}

// The table lives inside the function, so it is constructed on first use and does not depend on
// the order in which files are initialised. The reference lets callers replace it in place.
std::optional<WorldBossTable>& Installed() {
    static std::optional<WorldBossTable> table;
    return table;
}

}  // namespace

std::optional<WorldBossTable> ParseWorldBossTable(std::string_view json, std::string& error) {
    // An empty string is the sign of success at the end, so text left from an earlier call would
    // refuse a good table.
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "world_bosses.json: not a JSON object";
        return std::nullopt;
    }
    WorldBossTable t;
    TableReader top(*doc, "world_bosses.json", error);

    TableReader ship = top.Sub("commandShip");
    ReadArena(ship, t.commandShip);
    t.commandShip.turretAtkSpd = ship.Float("turretAtkSpd", 0.05f, 60);
    t.commandShip.turrets = ReadPoints(ship, "turrets");
    t.commandShip.followLaserStart = ship.Point("followLaserStart");

    TableReader roid = top.Sub("battleRoid");
    ReadArena(roid, t.battleRoid);
    const std::vector<engine::Vector3> drops = ReadPoints(roid, "dropPos", BattleRoidSpec::kDropPoints);
    // After a failure ReadPoints may return fewer points than asked for, so the copy stops at the
    // shorter of the two sizes.
    for (std::size_t i = 0; i < drops.size() && i < BattleRoidSpec::kDropPoints; ++i) t.battleRoid.dropPos[i] = drops[i];
    const std::vector<engine::Vector3> boxes = ReadPoints(roid, "shieldBoxes", 2);
    for (std::size_t i = 0; i < boxes.size() && i < 2; ++i) t.battleRoid.shieldBoxes[i] = boxes[i];
    TableReader mech = roid.Sub("mech");
    t.battleRoid.mechSpeed = mech.Float("speed", 0, 100);
    t.battleRoid.clusterRange = mech.Float("clusterRange", 0.1f, 50);
    t.battleRoid.clusterBlasts = mech.Int32("clusterBlasts", 1, 50);

    // The one verdict on everything read above; until here `t` may hold a mixture of file values
    // and defaults.
    if (!error.empty()) return std::nullopt;
    return t;
}

bool LoadWorldBossTableFile(const std::filesystem::path& path) {
    auto table = LoadTableFile(path, "world boss table", &ParseWorldBossTable);
    // Returns before touching the installed table, so a failed reload leaves the previous one in
    // use.
    if (!table) return false;
    Installed() = std::move(table);
    return true;
}

const WorldBossTable* CurrentWorldBossTable() {
    // Null until a table is installed. The pointer leads into the installed storage, so it should
    // not be kept across a load or an install, which overwrite or clear what it points to.
    return Installed() ? &*Installed() : nullptr;
}

void InstallWorldBossTable(std::optional<WorldBossTable> table) {
    // An empty optional uninstalls the table, after which CurrentWorldBossTable returns null.
    Installed() = std::move(table);
}

}  // namespace scenes
