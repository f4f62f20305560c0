/*
 * Keeps one process-wide table of layer names, which every lookup reads and a load or reset
 * replaces whole. Loading fills a separate table from the JSON and installs it only after all
 * entries pass, so a rejected text changes nothing. The table has no lock, so loads and resets
 * must not overlap lookups on other threads.
 */
#include "engine/physics/layers.h"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {
namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

// Matches data/layers.json; used until that file is loaded and when it cannot be.
Table CompiledTable() {
    // Slots not named here, such as 3, 6 and 7, stay empty strings.
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    t[8] = "Environment";
    t[9] = "Monster";
    t[10] = "Player";
    t[11] = "PlayerChild";
    return t;
}

Table& Current() {
    static Table table = CompiledTable();
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot, 3 in the compiled-in
    // table.
    if (name.empty()) return -1;
    const Table& t = Current();
    for (int i = 0; i < kLayerCount; ++i)
        if (t[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Current()[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

bool LayerMask::LoadTable(std::string_view json) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogError("layer table: not a JSON object");
        return false;
    }
    // Starts blank, so a layer the JSON leaves out becomes unnamed rather than keeping its former
    // name.
    Table t;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& name = it.key();
        if (name.empty() || !it->is_number_integer()) {
            LogError("layer table: bad entry '" + name + "'");
            return false;
        }
        // Read as 64 bits so that an index such as 4294967296 fails the range check instead of
        // wrapping to 0.
        auto index = it->get<std::int64_t>();
        if (index < 0 || index >= kLayerCount) {
            LogError("layer table: index of '" + name + "' outside 0..31");
            return false;
        }
        auto& slot = t[static_cast<std::size_t>(index)];
        if (!slot.empty()) {
            LogError("layer table: layer " + std::to_string(index) + " named twice");
            return false;
        }
        for (const auto& other : t)
            if (other == name) {
                LogError("layer table: '" + name + "' given twice");
                return false;
            }
        slot = name;
    }
    Current() = std::move(t);
    return true;
}

bool LayerMask::LoadTableFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("layer table: cannot read " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadTable(text.str());
}

void LayerMask::ResetTable() {
    Current() = CompiledTable();
}

}  // namespace engine
