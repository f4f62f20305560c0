#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/data_manager.h"
#include "state/property_table.h"

namespace state {

// How a load (and a whole support restore) applies one field.
enum class LoadRule {
    Overwrite,
    RaiseOnly,      // the stored value is replaced only by a larger one: a load never gives entries back
    SetWhileFalse,  // written only while the stored flag is false: a paid first-clear reward stays paid
};

// The cloud snapshot record: plain public fields, each starting at its zero value, named and
// ordered as the written text. Every field but `_version` and `_restoreType` copies one property
// and has that property's type.
struct DataManager::DataJson {
    std::int32_t _version = 0;
#define QX_RECORD_FIELD(field, property, rule) std::decay_t<decltype(DataManager::property())> field{};
#include "state/data_json.def"
#undef QX_RECORD_FIELD
    std::string _restoreType;
};

inline constexpr int kRecordPropertyFieldCount = 0
#define QX_RECORD_FIELD(field, property, rule) +1
#include "state/data_json.def"
#undef QX_RECORD_FIELD
    ;

struct RecordField {
    std::string_view name;
    PropertyId property;
    LoadRule rule;
};
// The property fields in record order (without `_version` and `_restoreType`).
const std::array<RecordField, kRecordPropertyFieldCount>& RecordFields();

// A record of the stored properties as they are now: `_version` is the format version and the
// restore type is empty.
DataManager::DataJson BuildRecord();

// The record as pretty-printed JSON, one member per field in declaration order.
std::string RecordToText(const DataManager::DataJson& record);

// Reads a record: members are matched by name, members the record does not have are ignored and
// missing ones keep their zero value. Nothing (and a reason for the log) when the text is not a
// JSON object, holds none of the record's members, or holds a member whose value does not fit its
// field (a text for a number, a fraction or an out-of-range number for an integer).
std::optional<DataManager::DataJson> ReadRecord(std::string_view text, std::string* problem = nullptr);

// Writes every property field through its property's setter by its rule, in record order.
void ApplyRecord(const DataManager::DataJson& record);

}  // namespace state
