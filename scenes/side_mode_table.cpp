/*
 * Reads the side-mode JSON into a mystic and a temple arena and keeps the installed table. Both
 * arenas go through the same readers, and the mode and role passed down decide which reward fields
 * and which form of position are expected. Units may be partly filled after a failure, but a
 * non-empty error at the end discards the whole result.
 */
#include "scenes/side_mode_table.h"

#include <limits>

#include "engine/json/json.h"
#include "engine/log.h"
#include "scenes/stage_table.h"
#include "scenes/table_reader.h"

namespace scenes {

namespace {

using engine::Json;
constexpr std::size_t kMaxUnits = 200;

enum class Mode { Mystic, Temple };
enum class Role { Monster, Boss };

// A boss gives one "position" and a monster a "positions" list; both come back as a vector, so a
// unit has a single field for either.
std::vector<engine::Vector3> ReadPositions(TableReader& r, Role role) {
    std::vector<engine::Vector3> out;
    if (role == Role::Boss) {
        out.push_back(r.Point("position"));
        return out;
    }
    const Json* list = r.Field("positions");
    if (list && (!list->is_array() || list->empty() || list->size() > kMaxUnits))
        r.Fail("positions is not a list of 1 to 200 points");
    // The loop dereferences list, so any earlier failure has to leave here.
    if (!r.Ok()) return out;
    for (std::size_t i = 0; i < list->size(); ++i)
        out.push_back(r.PointOf((*list)[i], "position " + std::to_string(i + 1)));
    return out;
}

SideModeUnitSpec ReadUnit(TableReader r, Mode mode, Role role) {
    SideModeUnitSpec u;
    u.name = r.Text("name");
    u.hp = r.Number("hp", 1, kMaxStat);
    u.atk = r.Integer("atk", 0, kMaxInt64);
    u.def = r.Integer("def", 0, kMaxInt64);
    u.atkSpeed = r.Float("atkSpeed", 0.05f, 60);
    u.reach = r.Float("reach", 0.1f, 100);
    u.speed = r.Float("speed", 0, 100);
    // A boss is a melee fighter of radius 1.0 whatever its record says; only monsters have their
    // fighter kind read, with radius 0.5.
    u.fighter = role == Role::Boss ? MonsterSpec::Fighter::Melee : ReadFighter(r);
    u.bodyRadius = role == Role::Boss ? 1.0f : 0.5f;
    // One group of rewards is read and the others stay 0: a temple boss, for example, gets only
    // blueRubyReward.
    if (mode == Mode::Mystic) {
        u.reward = r.Number("reward", 0, kMaxStat);
        u.cosmicPercent = r.Int32("cosmicPercent", 0, kMaxChance);
    } else if (role == Role::Monster) {
        u.cosmicReward = r.Int32("cosmicReward", 0, 1'000'000'000);
    } else {
        u.blueRubyReward = r.Int32("blueRubyReward", 0, 1'000'000'000);
    }
    u.positions = ReadPositions(r, role);
    return u;
}

SideModeArena ReadArena(TableReader r, Mode mode) {
    SideModeArena a;
    TableReader camera = r.Sub("camera");
    a.cameraHeight = camera.Float("height", 0, 200);
    a.cameraDistance = camera.Float("distance", 0, 200);
    const Json* monsters = r.Field("monsters");
    if (monsters && (!monsters->is_array() || monsters->empty())) r.Fail("monsters is not a list of kinds");
    if (r.Ok())
        for (std::size_t i = 0; i < monsters->size(); ++i) {
            // A separate string for each monster lets its reader start without an error.
            std::string error;
            a.monsters.push_back(
                ReadUnit(TableReader((*monsters)[i], "monster " + std::to_string(i + 1), error), mode, Role::Monster));
            if (!error.empty()) r.Fail(error);
        }
    a.boss = ReadUnit(r.Sub("boss"), mode, Role::Boss);
    return a;
}

std::optional<SideModeTable>& Installed() {
    static std::optional<SideModeTable> table;
    return table;
}

}  // namespace

std::optional<SideModeTable> ParseSideModeTable(std::string_view json, std::string& error) {
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    TableReader top(*doc, "side_modes.json", error);
    SideModeTable t;
    t.mystic = ReadArena(top.Sub("mystic"), Mode::Mystic);
    t.temple = ReadArena(top.Sub("temple"), Mode::Temple);
    if (!error.empty()) return std::nullopt;
    return t;
}

bool LoadSideModeTableFile(const std::filesystem::path& path) {
    auto table = LoadTableFile(path, "side-mode table", &ParseSideModeTable);
    if (!table) return false;
    // Reached only with a whole table, so a bad file leaves the previous one installed.
    Installed() = std::move(table);
    return true;
}

const SideModeTable* CurrentSideModeTable() {
    return Installed() ? &*Installed() : nullptr;
}

}  // namespace scenes
