/*
 * Converts the stored properties to a JSON record and back. state/data_json.def is included
 * repeatedly with a different QX_RECORD_FIELD, so one list drives the field table, the property
 * reads, the JSON members, the parsing and the property writes, in the same order. BuildRecord and
 * RecordToText produce the text; ReadRecord checks a whole text before ApplyRecord writes
 * anything, so a refused text leaves the stored state unchanged. The ToJson and FromJson overloads
 * are picked by each field's type.
 */
#include "state/data_json.h"

#include <cmath>
#include <limits>

#include "engine/json/json.h"

namespace state {
namespace {

using Record = DataManager::DataJson;

engine::Json ToJson(bool v) {
    return v;
}
engine::Json ToJson(std::int32_t v) {
    return v;
}
engine::Json ToJson(std::int64_t v) {
    return v;
}
// Widened exactly, so the value reads back as the same float.
engine::Json ToJson(float v) {
    return static_cast<double>(v);
}
engine::Json ToJson(double v) {
    return v;
}
engine::Json ToJson(const std::string& v) {
    return v;
}

// Each FromJson overload returns false and leaves `out` untouched when the value does not fit,
// which makes ReadRecord refuse the whole record.
bool FromJson(const engine::Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool FromJson(const engine::Json& j, std::int64_t& out) {
    auto v = engine::JsonToInt64(j);
    if (!v) return false;
    out = *v;
    return true;
}
bool FromJson(const engine::Json& j, std::int32_t& out) {
    auto v = engine::JsonToInt64(j);
    // The range is checked in 64 bits before narrowing: 2147483648 is refused rather than turned
    // into a negative number.
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(*v);
    return true;
}
bool FromJson(const engine::Json& j, double& out) {
    auto v = engine::JsonToDouble(j);
    if (!v) return false;
    out = *v;
    return true;
}
bool FromJson(const engine::Json& j, float& out) {
    auto v = engine::JsonToDouble(j);
    // Narrowing a value beyond the float range is not defined; such a record is damaged.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(*v);
    return true;
}
bool FromJson(const engine::Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

// Reads one member when present; false when present with a value that does not fit.
template <class T>
bool ReadMember(const engine::Json& object, const char* name, T& field, int& found) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    // Counted even when the conversion then fails; a missing member is not counted and is no
    // error. ReadRecord uses the count to tell a record from an unrelated JSON object.
    ++found;
    return FromJson(*it, field);
}

// Applies one field by its rule, chosen at compile time. Under RaiseOnly a stored 5 survives a
// record's 3 but becomes 8 for a record's 8, and an equal value is not written. A flag set while
// false is written even when the record also says false, so the write events are raised then too.
// T must be the property's own type, or std::get throws.
template <LoadRule rule, class T>
void ApplyField(PropertyId id, const T& recordValue) {
    if constexpr (rule == LoadRule::Overwrite) {
        DataManager::Set(id, Value(recordValue));
    } else if constexpr (rule == LoadRule::RaiseOnly) {
        if (std::get<T>(DataManager::Get(id)) < recordValue) DataManager::Set(id, Value(recordValue));
    } else {
        static_assert(std::is_same_v<T, bool>, "only a flag is set while false");
        if (!std::get<bool>(DataManager::Get(id))) DataManager::Set(id, Value(recordValue));
    }
}

}  // namespace

const std::array<RecordField, kRecordPropertyFieldCount>& RecordFields() {
    // The array size is counted from the same list, so adding a line to the .def file keeps both
    // in step.
    static const std::array<RecordField, kRecordPropertyFieldCount> fields = {{
#define QX_RECORD_FIELD(field, property, rule) {#field, PropertyId::property, LoadRule::rule},
#include "state/data_json.def"
#undef QX_RECORD_FIELD
    }};
    return fields;
}

Record BuildRecord() {
    // The fields are read one after another from the preferences, so the record is a copy that
    // later writes do not change.
    Record r;
    r._version = DataManager::version;
#define QX_RECORD_FIELD(field, property, rule) r.field = DataManager::property();
#include "state/data_json.def"
#undef QX_RECORD_FIELD
    r._restoreType.clear();
    return r;
}

std::string RecordToText(const Record& r) {
    engine::Json out = engine::Json::object();
    out["_version"] = r._version;
#define QX_RECORD_FIELD(field, property, rule) out[#field] = ToJson(r.field);
#include "state/data_json.def"
#undef QX_RECORD_FIELD
    out["_restoreType"] = r._restoreType;
    return engine::ToPrettyJson(out);
}

std::optional<Record> ReadRecord(std::string_view text, std::string* problem) {
    // The reason is stored only on failure, and only when the caller passed a place for it.
    auto fail = [problem](std::string why) -> std::optional<Record> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    std::optional<engine::Json> parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return fail(text.empty() ? "empty text" : "not a JSON object");
    const engine::Json& object = *parsed;
    Record r;
    int found = 0;
    if (!ReadMember(object, "_version", r._version, found)) return fail("member _version does not fit");
#define QX_RECORD_FIELD(field, property, rule) \
    if (!ReadMember(object, #field, r.field, found)) return fail("member " #field " does not fit");
#include "state/data_json.def"
#undef QX_RECORD_FIELD
    if (!ReadMember(object, "_restoreType", r._restoreType, found))
        return fail("member _restoreType does not fit");
    // One known member is enough, `_version` included: a text holding only that reads as a record
    // whose other fields are zero.
    if (found == 0) return fail("no member of the record");
    return r;
}

// Each write goes through DataManager::Set, so subscribers run between fields and can see a partly
// applied record.
void ApplyRecord(const Record& r) {
#define QX_RECORD_FIELD(field, property, rule) ApplyField<LoadRule::rule>(PropertyId::property, r.field);
#include "state/data_json.def"
#undef QX_RECORD_FIELD
}

}  // namespace state
