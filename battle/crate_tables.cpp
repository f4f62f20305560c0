/*
 * Holds the loot tables of the six crates and the display cards of the items they can give. A roll
 * goes through RowFor to a row of the chosen table, and the property flag in an item row leads
 * through FindItemCard to its names, texts and colours. The tables are constant, and their
 * accessors return views of them, not copies. An item added to a table therefore needs a card with
 * the same flag as well.
 */
#include "battle/crate_tables.h"

#include <array>

namespace battle {

using state::PropertyId;
using Kind = LootRow::Kind;

namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
    return engine::Color::FromBytes(r, g, b);
}

// One card per item flag, with the texts in English and then Korean. The texts are for display and
// the effects are coded elsewhere: the Missile Device card's range +3 and damage +50% are applied
// in Bomb::OnCreate, so such a figure has to change in both places. The last colour is optional.
// Each flag here appears in exactly one loot table below.
const std::array<ItemCard, 21> kItemCards{{
    {PropertyId::ownArmor, Picture::Armor, "Bulletproof Suit", "방탄 슈트",
     "Specially adapted suit addtional DEF+50000", "특수 개조된 슈트 추가 방어력+50000", Rgb(112, 255, 126),
     Rgb(0, 255, 200), std::nullopt},
    {PropertyId::ownBoots, Picture::Boots, "Improved boots", "개량 부츠",
     "Specially modified boots Walk Speed+2", "특수 개조된 부츠 추가 이동속도+2", Rgb(112, 255, 126),
     Rgb(0, 255, 200), std::nullopt},
    {PropertyId::ownGun, Picture::Gun, "Reinforced rifle", "강화 소총",
     "Rifle with improved attack speed Attack Delay-0.1", "공격속도를 개조한 소총 추가 공격딜레이 감소-0.1",
     Rgb(255, 253, 0), Rgb(86, 0, 255), std::nullopt},
    {PropertyId::ownAmp, Picture::Amp, "Amplifier", "증폭기",
     "Attack Amplifier Device addtional ATK+500000(Ingame)", "공격력을 증폭시켜주는 장치 추가 공격력+500000",
     Rgb(255, 253, 0), Rgb(255, 255, 0), std::nullopt},
    {PropertyId::ownDroneAmp, Picture::DroneAmp, "Drone Amp", "드론 증폭기", "All Drone Damage + 30%",
     "모든 드론 공격력 30% 증가", Rgb(255, 253, 0), Rgb(255, 0, 128), Rgb(255, 182, 126)},
    {PropertyId::ownMechBoots, Picture::MechBoots, "Mech Boots", "메카 부츠", "All Drone move Speed +2",
     "모든 드론 이동 속도 +2", Rgb(255, 253, 0), Rgb(255, 0, 128), std::nullopt},
    {PropertyId::ownMechSuit, Picture::MechSuit, "Mech Suit", "메카 수트", "Addtional Armor + 1,000,000",
     "추가방어력 + 1,000,000", Rgb(255, 0, 190), Rgb(255, 0, 128), std::nullopt},
    {PropertyId::ownMissileBojo, Picture::MissileBojo, "Missile Device", "미사일 보조장치",
     "Bomber Drone Radial Range +3 , Bomber Damage +50%", "폭격드론 공격 범위 + 3 , 공격력 50% 증가",
     Rgb(255, 0, 190), Rgb(255, 0, 128), Rgb(255, 160, 35)},
    {PropertyId::ownLightBomb, Picture::LightBomb, "Lightweight Bomb", "경량화 폭탄",
     "Lightweight Bomb Bomber AttackDelay -1.0", "경량화된 폭탄 폭격기 공격 딜레이 -1.0", Rgb(255, 253, 0),
     Rgb(255, 255, 0), std::nullopt},
    {PropertyId::ownTankParts, Picture::TankParts, "Tank parts", "차량 보조장치",
     "Combat vehicle assistant parts Attack Delay-0.2", "전투차량 보조 장치 공격딜레이-0.2", Rgb(255, 253, 0),
     Rgb(255, 255, 0), Rgb(70, 255, 0)},
    {PropertyId::ownPistol, Picture::CommanderPistol, "Commander pistol", "커맨더 피스톨",
     "Commander's pistol Additional Critical Damage+3000%", "커맨더의 무기 추가 치명타 데미지 +3000%",
     Rgb(255, 0, 190), Rgb(255, 0, 128), std::nullopt},
    {PropertyId::ownCommanderRifle, Picture::CommanderRifle, "Commander rifle", "커맨더 라이플",
     "Commander's Rifle Addtional ATK+1000000", "커맨더의 무기 추가 공격력+1000000", Rgb(255, 0, 190),
     Rgb(255, 0, 128), std::nullopt},
    {PropertyId::ownMechPistol, Picture::MechPistol, "Mech Pistol", "메카 피스톨",
     "Critical Hit Damage Increased by 7% (excluding items)", "총 치명타 데미지 7% 증가 (아이템 제외)",
     Rgb(255, 175, 0), Rgb(255, 175, 0), std::nullopt},
    {PropertyId::ownMechRifle, Picture::MechRifle, "Mech Rifle", "메카 라이플",
     "Additional Attack Damage + 10% (excluding items)", "총 추가 공격력 10% 증가 (아이템 제외)",
     Rgb(255, 175, 0), Rgb(255, 175, 0), std::nullopt},
    {PropertyId::ownDroneBojo, Picture::DroneParts, "Air Drone Parts", "드론 보조장치",
     "Air drone damage increased by 20%, Attack delay -0.01",
     "무인 드론 공격력 20% 증가 공격 딜레이 0.01 감소", Rgb(255, 0, 193), Rgb(255, 0, 193), Rgb(4, 109, 255)},
    {PropertyId::ownGeneralHelmet, Picture::GeneralHelmet, "General Helemt", "제너럴 헬멧",
     "200% increase in the amount of Mystic stones when hunting a common monster",
     "일반 몬스터 사냥시 미지의 돌 획득량 200%증가", Rgb(255, 0, 20), Rgb(255, 0, 20), std::nullopt},
    {PropertyId::ownGeneralSuit, Picture::GeneralSuit, "General Suit", "제너럴 슈트",
     "All damage taken is reduced by 20%", "모든 받는 데미지 20% 감소", Rgb(255, 0, 20), Rgb(255, 0, 40),
     std::nullopt},
    {PropertyId::ownGeneralRifle, Picture::GeneralRifle, "General Rifle", "제너럴 라이플",
     "Additional Crit Damage +100000%", "추가 치명타 데미지 +100000%", Rgb(255, 0, 20), Rgb(255, 0, 40),
     std::nullopt},
    {PropertyId::ownPlasmaHelmet, Picture::PlasmaHelmet, "Plasma Helemt", "플라즈마 헬멧",
     "300% increase in the amount of Cosmic Matters when hunting a common monster",
     "일반 몬스터 사냥시 외계물질 획득량 300%증가", Rgb(255, 0, 20), Rgb(255, 0, 20), std::nullopt},
    {PropertyId::ownPlasmaSuit, Picture::PlasmaSuit, "Plasma Suit", "플라즈마 슈트",
     "200 % increase in attack power for all drones", "모든 드론 공격력 200% 증가", Rgb(255, 0, 20),
     Rgb(255, 0, 40), std::nullopt},
    {PropertyId::ownPlasmaRifle, Picture::PlasmaRifle, "PlasmaRifle Rifle", "플라즈마 라이플",
     "Additional Crit Damage +300000%", "추가 치명타 데미지 +300000%", Rgb(255, 0, 20), Rgb(255, 0, 40),
     std::nullopt},
}};

// These small builders fill LootRow by position, so a change to the order of its fields must be
// carried into each of them. The last argument stays 0 except in the kGolden3 and kGolden4 tables.
constexpr LootRow Rubies(std::int32_t upTo, std::int32_t amount, std::int32_t perMultiple = 0) {
    return {upTo, Kind::Rubies, amount, perMultiple};
}
constexpr LootRow RubyPopup(std::int32_t upTo, std::int32_t amount) {
    return {upTo, Kind::RubyPopup, amount};
}
// The two zeros fill the amount and per-multiple places, which an item row leaves unused; the
// final false marks the fallback as rubies.
constexpr LootRow Item(std::int32_t upTo, PropertyId flag, std::int32_t fallbackRubies) {
    return {upTo, Kind::Item, 0, 0, flag, fallbackRubies, false};
}
// Differs from Item only in the final true, which marks the fallback as blue rubies.
constexpr LootRow ItemOrBlue(std::int32_t upTo, PropertyId flag, std::int32_t fallbackBlueRubies) {
    return {upTo, Kind::Item, 0, 0, flag, fallbackBlueRubies, true};
}
constexpr LootRow BlueRubies(std::int32_t upTo, std::int32_t amount) {
    return {upTo, Kind::BlueRubies, amount};
}
constexpr LootRow Stones(std::int32_t upTo, std::int32_t amount) {
    return {upTo, Kind::Stones, amount};
}

// The first number of a row is the highest roll it takes, and its range starts just after the
// previous row's. Over rolls 1 to 9999, ownArmor takes 8450 to 8949, which is 500 rolls or about
// 5%, and the 150-ruby popup takes the last 20, about 0.2%. Raising one bound widens that row and
// narrows the next.
const LootRow kSupply[] = {
    Rubies(8449, 1),
    Item(8949, PropertyId::ownArmor, 3),
    Item(9449, PropertyId::ownBoots, 3),
    Item(9799, PropertyId::ownGun, 5),
    Item(9979, PropertyId::ownAmp, 10),
    RubyPopup(9999, 150),
};
// The popup row is the narrowest, with the 30 rolls from 9650 to 9679. The four items share the
// 320 rolls above it: 60, 100, 100 and 60.
const LootRow kPurple[] = {
    Rubies(6499, 20),
    Rubies(9649, 30),
    RubyPopup(9679, 400),
    Item(9739, PropertyId::ownDroneAmp, 100),
    Item(9839, PropertyId::ownMechBoots, 100),
    Item(9939, PropertyId::ownMechSuit, 100),
    Item(9999, PropertyId::ownMissileBojo, 100),
};
// Three ruby rows take rolls up to 9719, leaving 280 for items: 80 each for ownLightBomb and
// ownTankParts, 60 each for ownPistol and ownCommanderRifle.
const LootRow kGolden[] = {
    Rubies(6499, 150),
    Rubies(9499, 300),
    Rubies(9719, 500),
    Item(9799, PropertyId::ownLightBomb, 1000),
    Item(9879, PropertyId::ownTankParts, 1000),
    Item(9939, PropertyId::ownPistol, 2000),
    Item(9999, PropertyId::ownCommanderRifle, 2000),
};
// Rows are ordered by bound and not by worth: the 20,000 rubies sit mid-table on just 20 rolls,
// 9700 to 9719, while the closing row pays 10,000 on 60.
const LootRow kGolden2[] = {
    Rubies(6499, 1000),
    Rubies(9699, 1500),
    Rubies(9719, 20000),
    Item(9799, PropertyId::ownMechPistol, 5000),
    Item(9879, PropertyId::ownMechRifle, 5000),
    Item(9939, PropertyId::ownDroneBojo, 7000),
    Rubies(9999, 10000),
};
// Each of the three items takes 160 rolls, 480 together or about 4.8%; the stones get the last 80.
const LootRow kGolden3[] = {
    Rubies(6499, 10000, 5000),
    Rubies(9319, 15000, 5000),
    BlueRubies(9439, 300),
    ItemOrBlue(9599, PropertyId::ownGeneralHelmet, 200),
    ItemOrBlue(9759, PropertyId::ownGeneralSuit, 200),
    ItemOrBlue(9919, PropertyId::ownGeneralRifle, 200),
    Stones(9999, 200000),
};
// Uses the same bounds as kGolden3, so the odds are equal and only the amounts and item flags
// differ.
const LootRow kGolden4[] = {
    Rubies(6499, 12000, 8000),
    Rubies(9319, 22000, 8000),
    BlueRubies(9439, 500),
    ItemOrBlue(9599, PropertyId::ownPlasmaHelmet, 300),
    ItemOrBlue(9759, PropertyId::ownPlasmaSuit, 300),
    ItemOrBlue(9919, PropertyId::ownPlasmaRifle, 300),
    Stones(9999, 500000),
};

}  // namespace

// Returns null for a flag without a card, so the caller must check. The pointer refers to the
// static array and stays valid while the program runs.
const ItemCard* FindItemCard(PropertyId flag) {
    for (const ItemCard& card : kItemCards)
        if (card.flag == flag) return &card;
    return nullptr;
}

std::span<const LootRow> SupplyCrateTable() {
    return kSupply;
}
std::span<const LootRow> PurpleCrateTable() {
    return kPurple;
}
std::span<const LootRow> GoldenCrateTable() {
    return kGolden;
}
std::span<const LootRow> GoldenCrate2Table() {
    return kGolden2;
}
std::span<const LootRow> GoldenCrate3Table() {
    return kGolden3;
}
std::span<const LootRow> GoldenCrate4Table() {
    return kGolden4;
}

// Bounds are inclusive here, unlike the strict ones in TableRow: in kSupply 8449 still pays a ruby
// and 8450 reaches ownArmor. Rows must rise by bound, because the first match wins and a lower
// bound placed after a higher one would never be reached. A roll of 0 or less gets the first row.
const LootRow& RowFor(std::span<const LootRow> table, std::int32_t roll) {
    for (const LootRow& row : table)
        if (roll <= row.upTo) return row;
    // A roll above the last bound falls to the last row. The table must not be empty, since back()
    // on an empty span is undefined.
    return table.back();
}

}  // namespace battle
