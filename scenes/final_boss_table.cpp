/*
 * Turns JSON text into the final boss's spec and keeps one installed table for the whole process.
 * Parsing fills a local spec section by section through TableReader objects, and the shared error
 * string decides at the end whether that spec is handed out. Loading a file uses the same parser
 * and replaces the installed table on success, while callers read it through a pointer that is
 * null when none is installed.
 */
#include "scenes/final_boss_table.h"

#include <limits>
#include <vector>

#include "engine/json/json.h"
#include "scenes/table_reader.h"

namespace scenes {

namespace {

// Well below the largest double, about 1.8e308, so a value at this cap can still be multiplied by
// 1e8 without becoming infinite.
constexpr double kMostHp = 1e300;
constexpr std::int64_t kMostInt64 = std::numeric_limits<std::int64_t>::max();

// Indexes the boss-kill bookkeeping knows: the stage bosses and the world bosses, each with a
// first-clear reward of its own.
bool PaidBossIndex(std::int32_t index) {
    return (index >= 1 && index <= 20) || (index >= 101 && index <= 106);
}

std::optional<FinalBossSpec>& Installed() {
    static std::optional<FinalBossSpec> table;
    return table;
}

}  // namespace

std::optional<FinalBossSpec> ParseFinalBossTable(std::string_view json, std::string& error) {
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "final_boss.json: not a JSON object";
        return std::nullopt;
    }
    FinalBossSpec t;
    TableReader top(*doc, "final_boss.json", error);
    ReadArenaPlaces(top, t);

    TableReader stats = top.Sub("stats");
    t.HP = stats.Number("HP", 1, kMostHp);
    // Times 5000 for a black bomb: still a 64-bit amount.
    t.atk = stats.Integer("atk", 0, kMostInt64 / 5000);
    t.reward = stats.Number("reward", 0, kMostHp);
    // Doubled at start and ten times that in a cosmic crate: still a 32-bit amount.
    t.cosmicReward = stats.Int32("cosmicReward", 0, 100'000'000);
    t.stonePercent = stats.Int32("stonePercent", 0, 5000);
    t.stoneReward = stats.Int32("stoneReward", 0, 1'000'000'000);
    t.isHighLevel = stats.Bool("isHighLevel");
    t.bossIndex = stats.Int32("bossIndex", std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
    // Checked only when nothing has failed before it. Indexes such as 0, 21, 100 and the default
    // 107 pass; 20 and 101 do not.
    if (top.Ok() && PaidBossIndex(t.bossIndex))
        top.Fail("stats.bossIndex pays another boss's first-clear reward (1 to 20 and 101 to 106 are taken)");

    const std::vector<engine::Vector3> boxes = ReadPoints(top, "energyBoxes", FinalBossSpec::kEnergyBoxes);
    // Bounded by both lengths, so a longer list can't write past the array and a shorter one isn't
    // read past its end.
    for (std::size_t i = 0; i < boxes.size() && i < FinalBossSpec::kEnergyBoxes; ++i) t.energyBoxes[i] = boxes[i];
    t.energySpawnZone = top.Point("energySpawnZone");
    // The upper limit is the largest value a std::uint8_t holds; 256 would wrap to 0 in the cast.
    t.x = static_cast<std::uint8_t>(top.Integer("x", 1, 255));

    TableReader mines = top.Sub("mines");
    t.mineSpawnZone = mines.Point("spawnZone");
    t.mineX = mines.Int32("x", 1, 1000);
    t.mineDmg = mines.Integer("dmg", 0, kMostInt64);

    TableReader hole = top.Sub("blackHole");
    t.blackHolePosition = hole.Point("position");
    t.blackHoleDmg = hole.Integer("BombDmg", 0, kMostInt64);

    TableReader ultimate = top.Sub("ultimate");
    t.ultimateDmg = ultimate.Integer("dmg", 0, kMostInt64);
    t.explosionRange = ultimate.Float("ExplosionRange", 0.1f, 500);
    // A new charge only once the last blast's effects are hidden (8 s + 1.2 s).
    t.ultimateInterval = ultimate.Int32("ultimateInterval", 10, 3600);

    // Fields read after a failure are still assigned, so a half-good spec may exist here; it is
    // dropped whole.
    if (!error.empty()) return std::nullopt;
    return t;
}

bool LoadFinalBossTableFile(const std::filesystem::path& path) {
    auto table = LoadTableFile(path, "final boss table", &ParseFinalBossTable);
    if (!table) return false;
    Installed() = std::move(table);
    return true;
}

// The pointer leads into the installed optional: installing another table changes what it shows,
// and installing an empty one leaves it dangling, so fetch it again rather than keep it.
const FinalBossSpec* CurrentFinalBossTable() {
    return Installed() ? &*Installed() : nullptr;
}

void InstallFinalBossTable(std::optional<FinalBossSpec> table) {
    Installed() = std::move(table);
}

}  // namespace scenes
