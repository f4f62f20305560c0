#include "scenes/window_look.h"

#include <array>
#include <map>

#include "battle/boss_monster_state.h"
#include "battle/crate_base.h"
#include "battle/monster_state.h"
#include "battle/player_state.h"
#include "bosses/star_ship_state.h"
#include "modes/mystic_units.h"
#include "modes/temple_units.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "scenes/table_reader.h"

namespace scenes {

namespace {

using engine::window::Look;
using engine::window::Voice;

// The order must follow UnitKind: palette entry i is read under name i and later fetched by
// casting a kind to its index. A kind added to the enum without a name at the same place here
// would take another kind's colour or index past the end.
constexpr std::array kKindNames{"soldier", "support", "monster", "boss", "energyBox", "building", "other"};

// A wrong value yields the default colour, but the failure is recorded on the reader, so that
// colour does not reach a finished look. For example [255, 128, 0] is accepted, while [256, 0, 0]
// and a list of four are refused.
engine::Color ReadColor(TableReader& colors, const char* name) {
    const engine::Json* v = colors.Field(name);
    if (!v) return {};
    if (!v->is_array() || v->size() != 3) {
        colors.Fail(std::string(name) + " is not three channels");
        return {};
    }
    int c[3];
    for (std::size_t i = 0; i < 3; ++i) {
        auto d = engine::JsonToInt64((*v)[i]);
        if (!d || *d < 0 || *d > 255) {
            colors.Fail(std::string(name) + " has a channel outside 0 to 255");
            return {};
        }
        c[i] = static_cast<int>(*d);
    }
    return engine::Color::FromBytes(c[0], c[1], c[2]);
}

// The match is exact, case included: "saw" is found, "Saw" is not, and the caller turns the empty
// result into a failure.
std::optional<Voice::Wave> WaveNamed(const std::string& name) {
    static const std::map<std::string, Voice::Wave> waves{
        {"sine", Voice::Wave::Sine}, {"square", Voice::Wave::Square}, {"saw", Voice::Wave::Saw}, {"noise", Voice::Wave::Noise}};
    auto it = waves.find(name);
    if (it == waves.end()) return std::nullopt;
    return it->second;
}

}  // namespace

namespace {

// The order of the tests decides. The general StateBase test comes after the soldier, boss and
// crate tests, so an object that passes both gets the narrower kind. An empty result means the
// object alone does not tell, and KindOf goes on to its parent.
std::optional<UnitKind> OwnKind(const engine::Object& o) {
    if (o.GetComponent<battle::PlayerState>()) return UnitKind::Soldier;
    if (o.CompareTag("Drone")) return UnitKind::Support;
    if (o.GetComponent<battle::BossMonsterState>() || o.GetComponent<bosses::StarShipStateBase>() ||
        o.GetComponent<modes::MysticBossState>() || o.GetComponent<modes::TempleBossState>())
        return UnitKind::Boss;
    if (o.GetComponent<battle::CrateBase>()) return UnitKind::EnergyBox;
    if (o.GetComponent<battle::StateBase>()) return UnitKind::Monster;
    if (o.CompareTag("Building")) return UnitKind::Building;
    return std::nullopt;
}

}  // namespace

// A part of a unit (the soldier's body in the boss arenas, a boss's turret) is of its unit's kind.
UnitKind KindOf(const engine::Object& o) {
    // The nearest object with a kind of its own wins, so a crate parented under a building is
    // still an EnergyBox. Other is reached only when nothing up to the root has a kind.
    for (const engine::Transform* t = &o.transform(); t; t = t->Parent())
        if (auto kind = OwnKind(t->object())) return *kind;
    return UnitKind::Other;
}

std::optional<Look> ParseWindowLook(const std::string& text, std::string& error) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    engine::Json root = engine::Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "window look: not JSON";
        return std::nullopt;
    }
    TableReader r(root, "window look", error);
    Look look;
    look.fontPath = r.Text("font");
    TableReader colors = r.Sub("colors");
    std::array<engine::Color, kKindNames.size()> palette;
    for (std::size_t i = 0; i < kKindNames.size(); ++i) palette[i] = ReadColor(colors, kKindNames[i]);
    TableReader soldier = r.Sub("soldier");
    const float soldierRadius = soldier.Float("radius", 0.05f, 10), soldierHeight = soldier.Float("height", 0.1f, 20);
    TableReader support = r.Sub("support");
    const float supportRadius = support.Float("radius", 0.05f, 10), supportHeight = support.Float("height", 0.1f, 20);
    std::map<std::string, Voice> voices;
    if (const engine::Json* sounds = r.Field("sounds"); sounds && sounds->is_object()) {
        for (auto& [name, record] : sounds->items()) {
            // Each sound's reader writes to the caller's error string and carries the sound's name
            // in its path, so a message points at the entry at fault.
            TableReader s(record, "window look.sounds." + name, error);
            Voice v;
            std::string wave = s.Text("wave");
            if (auto w = WaveNamed(wave))
                v.wave = *w;
            else
                s.Fail("wave " + wave + " is not sine, square, saw or noise");
            v.frequency = s.Float("frequency", 0, 20000);
            v.sweepTo = s.Float("sweepTo", 0, 20000);
            v.seconds = s.Float("seconds", 0.01f, 5);
            v.gain = s.Float("gain", 0, 1);
            voices[name] = v;
        }
    } else if (sounds) {
        r.Fail("sounds is not an object");
    }
    // The fields above are read to the end even after a mistake, with placeholder values in the
    // gaps; this check keeps such a half-filled look from being returned.
    if (!r.Ok()) return std::nullopt;

    // The palette is captured by value, and this lambda is in turn copied into solidColor and
    // standIns, which outlive this call.
    auto color = [palette](UnitKind k) { return palette[static_cast<std::size_t>(k)]; };
    look.solidColor = [color](const engine::Collider& c) -> std::optional<engine::Color> {
        if (c.isTrigger) return std::nullopt;  // detection and blast volumes are not seen
        return color(KindOf(c.object()));
    };
    // Captures by value for the same reason. The world is searched afresh on each call and entries
    // are appended to `out`, which is not cleared here.
    look.standIns = [=](const engine::World& world, std::vector<engine::window::StandIn>& out) {
        for (battle::StateBase* unit : world.FindAll<battle::StateBase>()) {
            const engine::Object& o = unit->object();
            const engine::Transform& t = o.transform();
            // A unit with a live solid of its own (or of a part, as the soldier's body in the
            // boss arenas) is drawn from it; one whose body is switched off (a boss before its
            // countdown ends) stands as that body; the soldier, whose only volume is its
            // detection trigger, stands in the look's size.
            bool solid = false;
            const engine::CapsuleCollider* resting = nullptr;
            // Inspects one object's colliders and adds to `solid` and `resting`, so it can be run
            // over the unit and its parts in turn. Inside this closure the name hides the outer
            // Look.
            auto look = [&](const engine::Object& part) {
                for (const engine::Collider* c : part.GetComponents<engine::Collider>()) {
                    if (c->isTrigger || c->DestroyRequested()) continue;
                    if (c->Live())
                        solid = true;
                    else if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(c); capsule && !resting)
                        resting = capsule;
                }
            };
            // The unit comes before its parts, so its own resting capsule is preferred to a
            // child's. Only direct children that are switched on are searched, not their children.
            look(o);
            for (const engine::Transform* child : t.Children())
                if (child->object().ActiveSelf()) look(child->object());
            if (solid) continue;
            const UnitKind kind = KindOf(o);
            if (resting) {
                // The larger of the two horizontal scales is used: at x 2 and z 1.5 a capsule of
                // radius 0.5 is drawn with radius 1.
                const float scale = std::max(t.LossyScale().x, t.LossyScale().z);
                // The handle is made from a non-const pointer, hence the cast; this loop changes
                // nothing on the unit.
                out.push_back({t.Position(), t.Forward(), resting->radius * scale, resting->height * scale, color(kind),
                               engine::Handle<engine::Object>(const_cast<engine::Object*>(&o))});
            } else if (kind == UnitKind::Soldier) {
                out.push_back({t.Position(), t.Forward(), soldierRadius, soldierHeight, color(kind),
                               engine::Handle<engine::Object>(const_cast<engine::Object*>(&o))});
            }
        }
        for (engine::Object* o : world.FindAllWithTag("Drone")) {
            // Only active drones at the top of the hierarchy are added; one parented to another
            // object is passed over.
            if (!o->ActiveInHierarchy() || o->transform().Parent()) continue;
            const engine::Transform& t = o->transform();
            out.push_back({t.Position(), t.Forward(), supportRadius, supportHeight, color(UnitKind::Support),
                           engine::Handle<engine::Object>(o)});
        }
    };
    // A clip without an entry gives an empty result rather than a default sound, which leaves the
    // choice to the window.
    look.voice = [voices](const std::string& clip) -> std::optional<Voice> {
        auto it = voices.find(clip);
        if (it == voices.end()) return std::nullopt;
        return it->second;
    };
    return look;
}

// An unreadable file is reported with its path here; whatever could be read is judged by
// ParseWindowLook.
std::optional<Look> LoadWindowLookFile(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = ReadTableFile(path);
    if (!text) {
        error = "window look: cannot read " + path.string();
        return std::nullopt;
    }
    return ParseWindowLook(*text, error);
}

}  // namespace scenes
