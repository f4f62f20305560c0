/*
 * Turns the showcase JSON into a ShowcaseTable and holds the installed one. Materials are read
 * first, because the parts of characters look their names up in the table while it is being
 * filled. Each list entry reports into its own error string, which ForEach passes to the enclosing
 * reader, so a failure at any depth ends up in the caller's error and the whole result is dropped.
 * Reading may go on with partial values after a failure, which is why the later checks ask Ok()
 * first.
 */
#include "scenes/showcase_table.h"

#include <set>

#include "engine/json/json.h"
#include "scenes/table_reader.h"

namespace scenes {

namespace {

using engine::Json;

// Bounds the length of each list read here, and gives counters a first limit before they are
// compared with their own list.
constexpr std::size_t kMaxList = 64;

// A list field as its records, each read with its own place in the reasons ("Ranger slot 2").
template <class Read>
void ForEach(TableReader& r, const char* name, const std::string& where, bool mayBeEmpty, Read read) {
    const Json* list = r.Field(name);
    if (!list) return;
    if (!list->is_array() || list->size() > kMaxList || (!mayBeEmpty && list->empty())) {
        r.Fail(std::string(name) + (mayBeEmpty ? " is not a list" : " is not a list of one or more"));
        return;
    }
    // Stops at the first bad entry, because passing its error to r makes Ok() false. Places count
    // from one: the second entry of Ranger's slots is read as "Ranger slots 2".
    for (std::size_t i = 0; i < list->size() && r.Ok(); ++i) {
        std::string error;
        // The raw record goes along with the reader because optional fields are looked up with
        // contains() before a reader asks for them.
        read(TableReader((*list)[i], where + " " + name + " " + std::to_string(i + 1), error), (*list)[i]);
        if (!error.empty()) r.Fail(error);
    }
}

// Names become object names that scripts address by path.
std::string Name(TableReader& r, const char* field) {
    std::string name = r.Text(field);
    if (r.Ok() && (name.empty() || name.find('/') != std::string::npos || name.find(' ') != std::string::npos))
        r.Fail(std::string(field) + " must be a non-empty name without spaces or '/'");
    return name;
}

// Looks only at the materials already in t, so the palette has to be complete before any part is
// read. On an unknown name it returns the names before it; the failure set on r keeps that short
// list from being used. The same material may appear more than once.
std::vector<std::string> Names(TableReader& r, const char* field, const ShowcaseTable& t) {
    std::vector<std::string> names;
    const Json* list = r.Field(field);
    if (!list) return names;
    if (!list->is_array() || list->empty() || list->size() > kMaxList) {
        r.Fail(std::string(field) + " is not a list of one or more material names");
        return names;
    }
    for (const Json& n : *list) {
        if (!n.is_string() || !t.FindMaterial(n.get<std::string>())) {
            r.Fail(std::string(field) + " names a material the table does not have");
            return names;
        }
        names.push_back(n.get<std::string>());
    }
    return names;
}

// When placed is false no position is read and the part keeps its default one; this is the case
// for a variant that is copied from a template.
ShowcasePart ReadPart(TableReader r, const ShowcaseTable& t, bool placed) {
    ShowcasePart p;
    p.name = Name(r, "name");
    if (placed) p.position = r.Point("position");
    const std::string renderer = r.Text("renderer");
    if (r.Ok() && renderer != "mesh" && renderer != "skinned") r.Fail("renderer is not mesh or skinned");
    p.skinned = renderer == "skinned";
    p.materials = Names(r, "materials", t);
    return p;
}

std::vector<ShowcasePart> ReadBody(TableReader& r, const std::string& where, const ShowcaseTable& t) {
    std::vector<ShowcasePart> body;
    ForEach(r, "body", where, false,
            [&](TableReader part, const Json&) { body.push_back(ReadPart(part, t, true)); });
    return body;
}

// The animation as a whole is optional, but once the key is present its clips and default must be
// complete. Testing the raw record first keeps an absent key from counting as an error.
std::optional<ShowcaseAnimation> ReadAnimation(TableReader& r, const Json& record, const std::string& where) {
    if (!record.is_object() || !record.contains("animation")) return std::nullopt;
    TableReader a = r.Sub("animation");
    ShowcaseAnimation anim;
    std::set<std::string> seen;
    ForEach(a, "clips", where, false, [&](TableReader c, const Json&) {
        engine::AnimationClip clip;
        clip.name = Name(c, "name");
        clip.length = c.Float("length", 0.05f, 600);
        clip.loop = c.Bool("loop");
        // insert() gives false in second when the name is already there, so one call both records
        // the clip and finds a repeat.
        if (c.Ok() && !seen.insert(clip.name).second) c.Fail("the clip " + clip.name + " is given twice");
        anim.clips.push_back(std::move(clip));
    });
    anim.defaultClip = a.Text("default");
    // Must follow the clip loop, which fills seen.
    if (a.Ok() && !seen.contains(anim.defaultClip)) a.Fail("default is not one of the clips");
    return anim;
}

ShowcaseVariant ReadVariant(TableReader r, const ShowcaseTable& t) {
    ShowcaseVariant v;
    // Read before the model, because it decides whether the model needs a position.
    v.inScene = r.Bool("inScene");
    v.model = ReadPart(r.Sub("model"), t, v.inScene);
    ForEach(r, "materials", "variant", true, [&](TableReader m, const Json&) {
        ShowcaseMaterialSlot s;
        s.aviableMaterials = Names(m, "aviableMaterials", t);
        s.counter = m.Int32("counter", 0, static_cast<std::int32_t>(kMaxList));
        // The counter is a zero-based index: with three materials 0 to 2 pass and 3 fails.
        if (m.Ok() && static_cast<std::size_t>(s.counter) >= s.aviableMaterials.size())
            m.Fail("counter is past the end of aviableMaterials");
        v.materials.push_back(std::move(s));
    });
    // Fewer rows than material slots are accepted, even none; a model with two materials can have
    // at most two rows.
    if (r.Ok() && v.materials.size() > v.model.materials.size())
        r.Fail("more material rows than the model's renderer has material slots");
    return v;
}

ShowcaseSlot ReadSlot(TableReader r, const Json& record, const ShowcaseTable& t, const std::string& where) {
    ShowcaseSlot s;
    s.displayName = Name(r, "displayName");
    if (record.is_object() && record.contains("slot")) {
        TableReader socket = r.Sub("slot");
        // Only the name and position are read, so the part keeps its default renderer flag and an
        // empty material list.
        ShowcasePart p;
        p.name = Name(socket, "name");
        p.position = socket.Point("position");
        s.slot = std::move(p);
    }
    s.counter = r.Int32("counter", 0, static_cast<std::int32_t>(kMaxList));
    // The display name is already read at this point and becomes part of the place given for a bad
    // variant.
    ForEach(r, "variants", where + " " + s.displayName, false,
            [&](TableReader v, const Json&) { s.variants.push_back(ReadVariant(v, t)); });
    if (r.Ok() && static_cast<std::size_t>(s.counter) >= s.variants.size())
        r.Fail("counter is past the end of variants");
    return s;
}

ShowcaseCharacter ReadCharacter(TableReader r, const Json& record, const ShowcaseTable& t) {
    ShowcaseCharacter c;
    c.name = Name(r, "name");
    c.position = r.Point("position");
    c.yaw = r.Float("yaw", -360, 360);
    c.body = ReadBody(r, c.name, t);
    c.animation = ReadAnimation(r, record, c.name);
    // Display names have to be unique within one character only; two characters may both have a
    // slot of the same name.
    std::set<std::string> titles;
    ForEach(r, "slots", c.name, true, [&](TableReader s, const Json& entry) {
        ShowcaseSlot slot = ReadSlot(s, entry, t, c.name);
        // ReadSlot worked on a copy of s, so this test relies on both copies reporting to the same
        // error string.
        if (s.Ok() && !titles.insert(slot.displayName).second)
            s.Fail("the slot " + slot.displayName + " is given twice");
        c.slots.push_back(std::move(slot));
    });
    if (record.is_object() && record.contains("presets")) {
        // Engaged before the list is read, so an empty list gives a character with a preset
        // switcher and no presets, while an absent key gives no switcher.
        c.presets.emplace();
        ForEach(r, "presets", c.name, true, [&](TableReader p, const Json& entry) {
            ShowcasePreset preset;
            preset.name = Name(p, "name");
            preset.body = ReadBody(p, preset.name, t);
            preset.animation = ReadAnimation(p, entry, preset.name);
            c.presets->push_back(std::move(preset));
        });
    }
    return c;
}

// The single table behind loading, installing and CurrentShowcaseTable; it holds nothing until one
// of the first two fills it.
std::optional<ShowcaseTable>& Installed() {
    static std::optional<ShowcaseTable> table;
    return table;
}

}  // namespace

// The pointer refers into the materials vector, so adding a material can invalidate it.
const ShowcaseMaterial* ShowcaseTable::FindMaterial(std::string_view name) const {
    for (const ShowcaseMaterial& m : materials)
        if (m.name == name) return &m;
    return nullptr;
}

std::optional<ShowcaseTable> ParseShowcaseTable(std::string_view json, std::string& error) {
    // Success is judged at the end by this string being empty, so text left from an earlier call
    // has to go first.
    error.clear();
    auto doc = engine::ParseJson(json);
    if (!doc || !doc->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ShowcaseTable t;
    TableReader top(*doc, "showcase.json", error);
    ForEach(top, "materials", "showcase.json", false, [&](TableReader m, const Json&) {
        ShowcaseMaterial material;
        material.name = m.Text("name");
        const engine::Vector3 rgb = m.Point("color");
        // The new material is not in the table yet, so a match can only be an earlier one with the
        // same name.
        if (m.Ok() && (material.name.empty() || t.FindMaterial(material.name)))
            m.Fail("name is empty or given twice");
        // Asking Ok() for each channel keeps the first reason when several channels are out of
        // range.
        for (float channel : {rgb.x, rgb.y, rgb.z})
            if (m.Ok() && (channel < 0 || channel > 1)) m.Fail("color is not three numbers from 0 to 1");
        material.color = engine::Color{rgb.x, rgb.y, rgb.z, 1};
        t.materials.push_back(std::move(material));
    });
    TableReader camera = top.Sub("camera");
    t.cameraPosition = camera.Point("position");
    t.cameraAngles = camera.Point("angles");
    t.rotationSpeed = top.Sub("turntable").Float("rotationSpeed", 0, 360);
    std::set<std::string> names;
    ForEach(top, "characters", "showcase.json", false, [&](TableReader c, const Json& entry) {
        ShowcaseCharacter character = ReadCharacter(c, entry, t);
        if (c.Ok() && !names.insert(character.name).second)
            c.Fail("the character " + character.name + " is given twice");
        t.characters.push_back(std::move(character));
    });
    if (!error.empty()) return std::nullopt;
    return t;
}

// A failed load returns before the installed table is touched, so the showcase keeps the one it
// had.
bool LoadShowcaseTableFile(const std::filesystem::path& path) {
    auto table = LoadTableFile(path, "showcase table", &ParseShowcaseTable);
    if (!table) return false;
    Installed() = std::move(table);
    return true;
}

// Points at the installed table itself, so fetch it again after a load or install instead of
// keeping it.
const ShowcaseTable* CurrentShowcaseTable() {
    return Installed() ? &*Installed() : nullptr;
}

// Passing nullopt removes the table. Nothing is checked here, so the caller must supply one that
// meets the parser's rules.
void InstallShowcaseTable(std::optional<ShowcaseTable> table) {
    Installed() = std::move(table);
}

}  // namespace scenes
