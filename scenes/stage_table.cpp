#include "scenes/stage_table.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/json/json.h"
#include "engine/log.h"

namespace scenes {

namespace {

using engine::Json;

// Reads the fields of one record; the first fault is kept and every later read is skipped.
class Reader {
  public:
    Reader(const Json& record, std::string where, std::string& error)
        : record_(record), where_(std::move(where)), error_(error) {}

    const Json* Field(const char* name) {
        if (!error_.empty()) return nullptr;
        if (!record_.is_object() || !record_.contains(name)) {
            Fail(std::string("missing ") + name);
            return nullptr;
        }
        return &record_.at(name);
    }
    double Number(const char* name, double min, double max) {
        const Json* v = Field(name);
        if (!v) return min;
        auto d = engine::JsonToDouble(*v);
        if (!d || !std::isfinite(*d) || *d < min || *d > max) {
            Fail(std::string(name) + " is not a number within its range");
            return min;
        }
        return *d;
    }
    float Float(const char* name, float min, float max) { return static_cast<float>(Number(name, min, max)); }
    std::int64_t Integer(const char* name, std::int64_t min, std::int64_t max) {
        const Json* v = Field(name);
        if (!v) return min;
        // Large whole numbers may be written in exponent form (1.5e+13).
        std::optional<std::int64_t> i = engine::JsonToInt64(*v);
        if (!i)
            if (auto d = engine::JsonToDouble(*v);
                d && std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.2e18)
                i = static_cast<std::int64_t>(*d);
        if (!i || *i < min || *i > max) {
            Fail(std::string(name) + " is not a whole number within its range");
            return min;
        }
        return *i;
    }
    std::int32_t Int32(const char* name, std::int32_t min, std::int32_t max) {
        return static_cast<std::int32_t>(Integer(name, min, max));
    }
    bool Bool(const char* name) {
        const Json* v = Field(name);
        if (!v) return false;
        if (!v->is_boolean()) {
            Fail(std::string(name) + " is not true or false");
            return false;
        }
        return v->get<bool>();
    }
    std::string Text(const char* name) {
        const Json* v = Field(name);
        if (!v) return {};
        if (!v->is_string()) {
            Fail(std::string(name) + " is not a text");
            return {};
        }
        return v->get<std::string>();
    }
    engine::Vector3 Point(const char* name) {
        const Json* v = Field(name);
        if (!v) return {};
        engine::Vector3 p;
        if (!v->is_array() || v->size() != 3) {
            Fail(std::string(name) + " is not three numbers");
            return p;
        }
        float* xyz[] = {&p.x, &p.y, &p.z};
        for (std::size_t i = 0; i < 3; ++i) {
            auto d = engine::JsonToDouble((*v)[i]);
            if (!d || !std::isfinite(*d) || std::fabs(*d) > 1e4) {
                Fail(std::string(name) + " is not three numbers");
                return p;
            }
            *xyz[i] = static_cast<float>(*d);
        }
        return p;
    }
    Reader Sub(const char* name) {
        const Json* v = Field(name);
        static const Json kEmpty = Json::object();
        return Reader(v ? *v : kEmpty, where_ + "." + name, error_);
    }
    void Fail(const std::string& why) {
        if (error_.empty()) error_ = where_ + ": " + why;
    }
    bool Ok() const { return error_.empty(); }

  private:
    const Json& record_;
    std::string where_;
    std::string& error_;
};

constexpr double kMaxStat = 1e300;
constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kMaxChance = 10000;

MonsterSpec::Fighter FighterOf(Reader& r) {
    const std::string f = r.Text("fighter");
    if (f == "melee") return MonsterSpec::Fighter::Melee;
    if (f == "ranged") return MonsterSpec::Fighter::Ranged;
    if (f == "wyvern") return MonsterSpec::Fighter::Wyvern;
    if (f == "chase") return MonsterSpec::Fighter::ChaseOnly;
    if (r.Ok()) r.Fail("fighter is not melee, ranged, wyvern or chase");
    return MonsterSpec::Fighter::Melee;
}

MonsterSpec ReadMonster(Reader r) {
    MonsterSpec m;
    m.name = r.Text("name");
    m.hp = r.Number("hp", 1, kMaxStat);
    m.atk = r.Integer("atk", 0, kMaxInt64);
    m.def = r.Integer("def", 0, kMaxInt64);
    m.atkSpeed = r.Float("atkSpeed", 0.05f, 60);
    m.reach = r.Float("reach", 0.1f, 100);
    m.speed = r.Float("speed", 0, 100);
    m.fighter = FighterOf(r);
    m.reward = r.Number("reward", 0, kMaxStat);
    m.cosmicPercent = r.Int32("cosmicPercent", 0, kMaxChance);
    m.cosmicReward = r.Int32("cosmicReward", 0, 1'000'000);
    m.stonePercent = r.Int32("stonePercent", 0, kMaxChance);
    m.stoneReward = r.Int32("stoneReward", 0, 1'000'000);
    m.isHighLevel = r.Bool("isHighLevel");
    m.questIndex = r.Int32("questIndex", 0, 1000);
    return m;
}

StageSpec ReadStage(Reader r) {
    StageSpec s;
    s.stage = r.Int32("stage", 1, 20);
    Reader cam = r.Sub("camera");
    s.cameraHeight = cam.Float("height", 0, 200);
    s.cameraDistance = cam.Float("distance", 0, 200);

    const Json* spawners = r.Field("spawners");
    if (spawners && (!spawners->is_array() || spawners->empty() || spawners->size() > 2))
        r.Fail("spawners is not a list of one or two");
    if (r.Ok()) {
        for (std::size_t i = 0; i < spawners->size(); ++i) {
            std::string error;
            Reader sp((*spawners)[i], "spawner " + std::to_string(i + 1), error);
            StageSpawner entry;
            entry.spawner.position = sp.Point("position");
            entry.spawner.maxSpawn = sp.Int32("maxSpawn", 1, 500);
            entry.spawner.x = sp.Int32("x", 1, 100);
            entry.spawner.z = sp.Int32("z", 1, 100);
            entry.spawner.spawnSpeed = sp.Float("spawnSpeed", 0.05f, 60);
            entry.spawner.second = i == 1;
            entry.monster = ReadMonster(sp.Sub("monster"));
            entry.monster.spawn2 = i == 1;
            if (!error.empty()) r.Fail(error);
            s.spawners.push_back(std::move(entry));
        }
    }

    Reader b = r.Sub("boss");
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
    boss.bossIndex = s.stage;
    s.bossPosition = b.Point("position");
    return s;
}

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
    Reader top(*doc, "stages.json", error);
    Reader arena = top.Sub("arena");
    t.minX = arena.Float("minX", -1e4f, 1e4f);
    t.maxX = arena.Float("maxX", -1e4f, 1e4f);
    t.minZ = arena.Float("minZ", -1e4f, 1e4f);
    t.maxZ = arena.Float("maxZ", -1e4f, 1e4f);
    if (error.empty() && (t.minX >= t.maxX || t.minZ >= t.maxZ)) error = "stages.json: the arena is empty";
    Reader soldier = top.Sub("soldier");
    t.soldierPosition = soldier.Point("position");
    t.detectRadius = soldier.Float("detectRadius", 1, 200);
    const Json* stages = top.Field("stages");
    if (stages && !stages->is_array()) top.Fail("stages is not a list");
    if (!error.empty()) return std::nullopt;
    std::set<int> seen;
    for (std::size_t i = 0; i < stages->size(); ++i) {
        StageSpec s = ReadStage(Reader((*stages)[i], "stage entry " + std::to_string(i + 1), error));
        if (!error.empty()) return std::nullopt;
        if (!seen.insert(s.stage).second) {
            error = "stage " + std::to_string(s.stage) + " is given twice";
            return std::nullopt;
        }
        t.stages.push_back(std::move(s));
    }
    return t;
}

bool LoadStageTableFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogError("stage table: cannot read " + path.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto table = ParseStageTable(text.str(), error);
    if (!table) {
        engine::LogError("stage table: " + error);
        return false;
    }
    Installed() = std::move(table);
    return true;
}

const StageTable* CurrentStageTable() {
    return Installed() ? &*Installed() : nullptr;
}

void InstallStageTable(std::optional<StageTable> table) {
    Installed() = std::move(table);
}

}  // namespace scenes
