#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/color.h"
#include "state/property_table.h"

namespace battle {

// The pictures a pop-up crate can show; each crate class holds the sprites of its own.
enum class Picture {
    Ruby,
    BlueRuby,
    Armor,
    Boots,
    Gun,
    Amp,
    DroneAmp,
    MechBoots,
    MechSuit,
    MissileBojo,
    LightBomb,
    TankParts,
    CommanderPistol,
    CommanderRifle,
    MechPistol,
    MechRifle,
    DroneParts,
    GeneralHelmet,
    GeneralSuit,
    GeneralRifle,
    PlasmaHelmet,
    PlasmaSuit,
    PlasmaRifle,
};

// What the pop-up shows for one one-time item.
struct ItemCard {
    state::PropertyId flag;
    Picture picture;
    const char* englishName;
    const char* koreanName;
    const char* englishExp;
    const char* koreanExp;
    engine::Color nameColor;
    engine::Color background;  // the pop-up's background alpha is always 40 of 255
    std::optional<engine::Color> tint;
};

// The card of an item flag, or null for a flag no crate drops.
const ItemCard* FindItemCard(state::PropertyId flag);

// One row of a loot crate's table, taken when the draw is at most `upTo`.
struct LootRow {
    enum class Kind {
        Rubies,      // `amount` + `perMultiple` × the crate's multiple, through the × 1.5 payout
        RubyPopup,   // `amount` rubies added as they are, announced by the pop-up
        Item,        // `flag`, or the fallback when it is owned already
        BlueRubies,  // `amount` blue rubies with their pop-up
        Stones,      // `amount` mystic stones with a label
    };
    std::int32_t upTo;
    Kind kind;
    std::int32_t amount = 0;
    std::int32_t perMultiple = 0;
    state::PropertyId flag{};
    std::int32_t fallback = 0;  // rubies through the × 1.5 payout, or blue rubies (below)
    bool fallbackBlue = false;  // the fallback is blue rubies with their pop-up
};

std::span<const LootRow> SupplyCrateTable();  // CrateState
std::span<const LootRow> PurpleCrateTable();
std::span<const LootRow> GoldenCrateTable();
std::span<const LootRow> GoldenCrate2Table();
std::span<const LootRow> GoldenCrate3Table();
std::span<const LootRow> GoldenCrate4Table();

// The row a draw from 1 to 9999 lands on: the first whose bound is at least the draw (the last
// row takes anything beyond).
const LootRow& RowFor(std::span<const LootRow> table, std::int32_t roll);

}  // namespace battle
