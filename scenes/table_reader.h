/*
 * Turns the text of balance tables into checked values. LoadTableFile reads a file whole, passes
 * its text to a parse function and logs the reason when either step gives nothing. A TableReader
 * wraps one JSON record; its typed reads check a value's kind and, for numbers, its range, and
 * hand back a fallback on a fault. Readers made with Sub write into their parent's error string,
 * so the first fault in any of them stops the reads that follow in all of them. A caller can
 * therefore read a whole record and ask Ok once at the end.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/log.h"
#include "engine/math/vector3.h"

namespace scenes {

// Bounds the balance tables share: statistics and amounts, 64-bit counts, chances per 10,000.
inline constexpr double kMaxStat = 1e300;
inline constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int32_t kMaxChance = 10000;

// Reads the fields of one record of a balance table; the first fault is kept and every later read is skipped.
class TableReader {
  public:
    // The record and the error string are held by reference, so both must outlive the reader. If
    // the string already holds text, the reader starts out failed.
    TableReader(const engine::Json& record, std::string where, std::string& error)
        : record_(record), where_(std::move(where)), error_(error) {}

    // Null means either that an earlier fault is kept or that the field is missing now; callers
    // treat both alike and return their fallback. A found field is pointed to inside the record,
    // not copied.
    const engine::Json* Field(const char* name) {
        if (!error_.empty()) return nullptr;
        if (!record_.is_object() || !record_.contains(name)) {
            Fail(std::string("missing ") + name);
            return nullptr;
        }
        return &record_.at(name);
    }
    // Records no fault, so a caller can test for an optional field before reading it.
    bool Has(const char* name) const { return record_.is_object() && record_.contains(name); }
    // Both bounds are allowed values. A fault gives min, which looks like a real reading, so only
    // Ok tells them apart: with a range of 0 to 100, a table value of 100.5 returns 0.
    double Number(const char* name, double min, double max) {
        const engine::Json* v = Field(name);
        if (!v) return min;
        auto d = engine::JsonToDouble(*v);
        // NaN compares false with both bounds and would slip through the range test without
        // isfinite.
        if (!d || !std::isfinite(*d) || *d < min || *d > max) {
            Fail(std::string(name) + " is not a number within its range");
            return min;
        }
        return *d;
    }
    float Float(const char* name, float min, float max) { return static_cast<float>(Number(name, min, max)); }
    std::int64_t Integer(const char* name, std::int64_t min, std::int64_t max) {
        const engine::Json* v = Field(name);
        if (!v) return min;
        // Large whole numbers may be written in exponent form (1.5e+13).
        std::optional<std::int64_t> i = engine::JsonToInt64(*v);
        // The integer reading comes first because a double holds whole numbers exactly only up to
        // 2^53. In the fallback 1.5e+13 becomes 15000000000000, while 2.5 differs from its
        // truncation and stays a fault. The 9.2e18 limit lies just under 2^63, beyond which the
        // cast would be undefined.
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
    // The cast loses nothing: Integer returns a value between min and max, or min itself, and both
    // bounds are 32-bit.
    std::int32_t Int32(const char* name, std::int32_t min, std::int32_t max) {
        return static_cast<std::int32_t>(Integer(name, min, max));
    }
    bool Bool(const char* name) {
        const engine::Json* v = Field(name);
        if (!v) return false;
        if (!v->is_boolean()) {
            Fail(std::string(name) + " is not true or false");
            return false;
        }
        return v->get<bool>();
    }
    std::string Text(const char* name) {
        const engine::Json* v = Field(name);
        if (!v) return {};
        if (!v->is_string()) {
            Fail(std::string(name) + " is not a text");
            return {};
        }
        return v->get<std::string>();
    }
    engine::Vector3 Point(const char* name) {
        const engine::Json* v = Field(name);
        if (!v) return {};
        return PointOf(*v, name);
    }
    // Three numbers within ±10,000 (an entry of a list of points, named by `what` in a fault).
    engine::Vector3 PointOf(const engine::Json& v, const std::string& what) {
        engine::Vector3 p;
        // Points keeps calling after a bad entry, and this check makes the remaining calls return
        // at once.
        if (!error_.empty()) return p;
        if (!v.is_array() || v.size() != 3) {
            Fail(what + " is not three numbers");
            return p;
        }
        float* xyz[] = {&p.x, &p.y, &p.z};
        for (std::size_t i = 0; i < 3; ++i) {
            auto d = engine::JsonToDouble(v[i]);
            if (!d || !std::isfinite(*d) || std::fabs(*d) > 1e4) {
                Fail(what + " is not three numbers");
                return p;
            }
            *xyz[i] = static_cast<float>(*d);
        }
        return p;
    }
    // A list of points, from `minCount` to `maxCount` of them.
    std::vector<engine::Vector3> Points(const char* name, std::size_t minCount, std::size_t maxCount) {
        const engine::Json* v = Field(name);
        if (!v) return {};
        if (!v->is_array() || v->size() < minCount || v->size() > maxCount) {
            Fail(std::string(name) + " is not a list of " + std::to_string(minCount) + " to " +
                 std::to_string(maxCount) + " points");
            return {};
        }
        std::vector<engine::Vector3> points;
        for (std::size_t i = 0; i < v->size(); ++i)
            points.push_back(PointOf((*v)[i], std::string(name) + " entry " + std::to_string(i + 1)));
        // Field succeeded above, so a fault found here came from one of the entries; the partly
        // read list is dropped.
        if (!Ok()) return {};
        return points;
    }
    // The reader's path grows with each level: "stage.boss: missing hp" for a reader at "stage"
    // with a sub-record "boss". When the sub-record is missing, the new reader refers to a static
    // empty object, which stays valid because it outlives the call, and the fault just recorded
    // makes its reads return fallbacks.
    TableReader Sub(const char* name) {
        const engine::Json* v = Field(name);
        static const engine::Json kEmpty = engine::Json::object();
        return TableReader(v ? *v : kEmpty, where_ + "." + name, error_);
    }
    // An empty string stands for "no fault"; the ": " keeps a recorded fault from ever being
    // empty.
    void Fail(const std::string& why) {
        if (error_.empty()) error_ = where_ + ": " + why;
    }
    bool Ok() const { return error_.empty(); }

  private:
    const engine::Json& record_;
    std::string where_;
    std::string& error_;
};

// The whole file as text, or nothing when it cannot be read.
inline std::optional<std::string> ReadTableFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    // An empty file gives an empty text rather than nothing, so it is the parse function that
    // judges it.
    text << in.rdbuf();
    return text.str();
}

// Reads and parses a whole table file; when either fails the reason is logged under `what`
// ("stage table") and nothing is given.
template <class Table>
std::optional<Table> LoadTableFile(const std::filesystem::path& path, const char* what,
                                   std::optional<Table> (*parse)(std::string_view, std::string&)) {
    const std::optional<std::string> text = ReadTableFile(path);
    if (!text) {
        engine::LogError(std::string(what) + ": cannot read " + path.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<Table> table = parse(*text, error);
    // The error is looked at only when no table came back, so a parse function has to return
    // nothing itself once its readers hold a fault.
    if (!table) engine::LogError(std::string(what) + ": " + error);
    return table;
}

}  // namespace scenes
