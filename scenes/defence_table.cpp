/*
 * Turns the defence table's JSON into a DefenceTable and holds the one in use.
 * LoadDefenceTableFile reads the text, ParseDefenceTable checks it, and only a complete table
 * replaces the stored one. All readers of a parse write to one error string, so a failure in any
 * section rejects the whole text. The stored table has no lock.
 */
#include "scenes/defence_table.h"

#include "engine/json/json.h"
#include "engine/log.h"
#include "scenes/table_reader.h"

namespace scenes {

namespace {

// Leaves room below the largest double, about 1.8e308, for later growth.
constexpr double kMaxStat = 1e300;

DefenceUnitSpec ReadUnit(TableReader r) {
    DefenceUnitSpec u;
    u.name = r.Text("name");
    u.hp = r.Number("hp", 1, kMaxStat);
    // Held as a double but capped just below the 64-bit signed maximum of about 9.22e18.
    u.atk = r.Number("atk", 0, 9e18);
    u.def = r.Integer("def", 0, std::numeric_limits<std::int64_t>::max());
    u.atkSpeed = r.Float("atkSpeed", 0.05f, 60);
    u.reach = r.Float("reach", 0.1f, 100);
    u.speed = r.Float("speed", 0, 100);
    // A bad value is reported only while the reader is still fine, so a missing field keeps its
    // own error.
    const std::string fighter = r.Text("fighter");
    if (fighter == "ranged")
        u.ranged = true;
    else if (fighter != "melee" && r.Ok())
        r.Fail("fighter is not melee or ranged");
    u.bodyRadius = r.Float("bodyRadius", 0.1f, 10);
    return u;
}

// Built at first use, so it does not depend on the order in which files initialise their statics.
std::optional<DefenceTable>& Installed() {
    static std::optional<DefenceTable> table;
    return table;
}

}  // namespace

std::optional<DefenceTable> ParseDefenceTable(std::string_view json, std::string& error) {
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    DefenceTable t;
    TableReader top(*doc, "defence.json", error);
    const engine::Json* monsters = top.Field("monsters");
    if (monsters && (!monsters->is_array() || monsters->size() != t.monsters.size()))
        top.Fail("monsters is not a list of five");
    // Must stop here, because the loop dereferences and indexes `monsters`. Later sections are all
    // read first and checked once at the end.
    if (!error.empty()) return std::nullopt;
    for (std::size_t i = 0; i < t.monsters.size(); ++i)
        t.monsters[i] = ReadUnit(TableReader((*monsters)[i], "monster " + std::to_string(i), error));
    t.boss = ReadUnit(top.Sub("boss"));
    t.commonMultiple = top.Float("commonMultiple", 0.01f, 100);
    t.bossMultiple = top.Float("bossMultiple", 0.01f, 100);
    t.spawnPoint = top.Point("spawnPoint");
    t.respawnPoint = top.Point("respawnPoint");
    TableReader base = top.Sub("base");
    t.basePosition = base.Point("position");
    t.baseVolumeRadius = base.Float("volumeRadius", 1, 500);
    TableReader camera = top.Sub("camera");
    t.cameraHeight = camera.Float("height", 0, 200);
    t.cameraDistance = camera.Float("distance", 0, 200);
    TableReader turrets = top.Sub("turrets");
    t.turretPositions[0] = turrets.Point("first");
    t.turretPositions[1] = turrets.Point("second");
    t.turretDetectRadius = turrets.Float("detectRadius", 1, 500);
    TableReader cannon = top.Sub("cannon");
    t.cannonPosition = cannon.Point("position");
    t.cannonDetectRadius = cannon.Float("detectRadius", 1, 500);
    t.cannonFirstDelay = cannon.Float("delay", 0, 60);
    if (!error.empty()) return std::nullopt;
    return t;
}

// On failure the table installed earlier stays in use.
bool LoadDefenceTableFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadTableFile(path);
    if (!text) {
        engine::LogError("defence table: cannot read " + path.string());
        return false;
    }
    std::string error;
    auto table = ParseDefenceTable(*text, error);
    if (!table) {
        engine::LogError("defence table: " + error);
        return false;
    }
    Installed() = std::move(table);
    return true;
}

// Points into the stored table, so fetch it again after an install.
const DefenceTable* CurrentDefenceTable() {
    return Installed() ? &*Installed() : nullptr;
}

// An empty optional clears the table.
void InstallDefenceTable(std::optional<DefenceTable> table) {
    Installed() = std::move(table);
}

}  // namespace scenes
