#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "battle/crate_base.h"
#include "battle/crate_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {

// The loot crates of the world bosses and the final boss: a table of rubies, one-time items and
// (on Very Hard) blue rubies and mystic stones. An item, and the bigger payouts, are announced
// by the scene's item pop-up, which opens one game second later and pauses the battle until the
// player closes it.
class ItemCrate : public RubyPayoutCrate {
  public:
    // The pop-up, shared by every loot crate of the scene: "Canvas/GetItemUI" and the children
    // of its "Background/GetItemBackground".
    engine::Handle<engine::Object> itemUI;
    engine::Handle<engine::Image> itemBackGround;
    engine::Handle<engine::Text> itemName, itemExp, itemEA;
    engine::Handle<engine::Image> itemImg;
    // The mystic-stone payout of the Very Hard crates.
    engine::TemplateRef stoneText;
    engine::Handle<engine::Object> stoneHudPos;
    engine::Handle<engine::ParticleEffect> dropStoneParticle;

    // Shows the pop-up and pauses the battle.
    void OpenItemUI();
    // Blue rubies announced by the pop-up (no label).
    void GetBlueRuby(std::int32_t rubyNum);
    // Mystic stones with a label (no pop-up).
    void GetStone(std::int32_t stone);

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    std::int32_t Draw() override;
    void PreparePopup() override;
    void Pay(std::int32_t roll) override;

    virtual std::span<const LootRow> Table() const = 0;
    // The world boss's reward multiple for rows that grow with it.
    virtual std::int32_t Multiple() const { return 0; }
    virtual std::string SpriteOf(Picture picture) const = 0;

  private:
    void ShowItem(const ItemCard& card);
    void ShowRubyPopup(std::int32_t amount);
    void Announce();
};

// The supply crate: 30 hits; rubies or one of four basic items.
class CrateState : public ItemCrate {
  public:
    std::string ruby, armor, gun, amp, boots;
    std::int32_t HitCount() const override { return 30; }

  protected:
    bool FindsAudioPlayer() const override { return false; }
    std::span<const LootRow> Table() const override { return SupplyCrateTable(); }
    std::string SpriteOf(Picture picture) const override;
};

// 30 hits; rubies or one of four mech and drone items.
class PurpleCrate : public ItemCrate {
  public:
    engine::Handle<engine::Object> purpleParticle;
    std::string ruby, droneAmp, mechBoots, mechSuit, missileBojo;
    std::int32_t HitCount() const override { return 30; }

  protected:
    void SwitchOffGlow() override;
    std::span<const LootRow> Table() const override { return PurpleCrateTable(); }
    std::string SpriteOf(Picture picture) const override;
};

// What the four golden crates share: 100 hits and a glow.
class GoldenCrateBase : public ItemCrate {
  public:
    engine::Handle<engine::Object> yellowParticle;
    std::int32_t HitCount() const override { return 100; }

  protected:
    void SwitchOffGlow() override;
};

// Rubies or one of four commander and unit items.
class GoldenCrate : public GoldenCrateBase {
  public:
    std::string commanderRifle, commanderPistol, tankParts, lightBomb;

  protected:
    std::span<const LootRow> Table() const override { return GoldenCrateTable(); }
    std::string SpriteOf(Picture picture) const override;
};

// Rubies or one of three mech and drone items.
class GoldenCrate2 : public GoldenCrateBase {
  public:
    std::string mechPistol, mechRifle, droneParts;

  protected:
    std::span<const LootRow> Table() const override { return GoldenCrate2Table(); }
    std::string SpriteOf(Picture picture) const override;
};

// The command ship's Very Hard crate: rubies by its reward multiple, blue rubies, three general
// items, or mystic stones.
class GoldenCrate3 : public GoldenCrateBase {
  public:
    std::string generalHelmet, generalSuit, generalRifle, blueRuby;

  protected:
    std::span<const LootRow> Table() const override { return GoldenCrate3Table(); }
    std::int32_t Multiple() const override;
    std::string SpriteOf(Picture picture) const override;
};

// The mech's Very Hard crate: rubies by its reward multiple, blue rubies, three plasma items,
// or mystic stones.
class GoldenCrate4 : public GoldenCrateBase {
  public:
    std::string plasmaHelmet, plasmaSuit, plasmaRifle, blueRuby;

  protected:
    std::span<const LootRow> Table() const override { return GoldenCrate4Table(); }
    std::int32_t Multiple() const override;
    std::string SpriteOf(Picture picture) const override;
};

}  // namespace battle
