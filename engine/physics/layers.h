#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Bit masks of the 32 object layers.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The named layers of the project. The names come from data/layers.json (LoadTable at start);
// until then, and whenever that file is unusable, the compiled-in table below applies.
//
// The one mask rule: a layer's bit is 1u << (index modulo 32). NameToLayer answers -1 for a
// name no layer bears (the empty name included), so the bit of an unknown name is bit 31 —
// computed as 1u << 31, never as a negative shift. Layer 31 holds no ground (see GroundPlane),
// so a mask of that bit alone makes a ray that meets nothing but colliders put there on purpose.
class LayerMask {
  public:
    static constexpr int kLayerCount = 32;

    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);

    static constexpr std::uint32_t Bit(int layer) { return 1u << (static_cast<std::uint32_t>(layer) & 31u); }
    // The union of Bit(NameToLayer(name)) over the names.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }

    // Replaces the table with a JSON object of name -> index. A malformed text, a name given
    // twice, an empty name or an index outside 0..31 rejects the whole text (logged); the
    // table is then left as it was. Returns whether the text was taken.
    static bool LoadTable(std::string_view json);
    static bool LoadTableFile(const std::string& path);
    // Back to the compiled-in table.
    static void ResetTable();
};

}  // namespace engine
