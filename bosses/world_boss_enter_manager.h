#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bosses/world_boss_rules.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/property_table.h"

namespace bosses {

// The drop items each entry panel marks as owned: stored flag, owned-mark text, item image.
#define QX_COMMAND_SHIP_DROPS(X)                                                                      \
    X(ownAmp, owningAmp, AmpImg) X(ownGun, owningGun, gunImg) X(ownBoots, owningBoots, bootsImg)     \
    X(ownArmor, owningSuit, suitImg) X(ownPistol, owningPistol, pistolImg)                          \
    X(ownCommanderRifle, owningRifle, rifleImg) X(ownLightBomb, owningLightBomb, lightBombImg)      \
    X(ownTankParts, owningTankParts, tankPartsImg) X(ownGeneralHelmet, ownGeneralHelmet, generalHelmetImg) \
    X(ownGeneralSuit, ownGeneralSuit, generalSuitImg) X(ownGeneralRifle, ownGeneralRifle, generalRifleImg)
#define QX_BATTLE_ROID_DROPS(X)                                                                       \
    X(ownDroneAmp, owningDroneAMp, droneAmpImg) X(ownMechBoots, owningMechBoots, mechBootsImg)       \
    X(ownMechSuit, owningMechSuit, mechSuitImg) X(ownMissileBojo, owningMissile, missileBojoImg)    \
    X(ownMechPistol, owningMechPistol, mechPistolImg) X(ownMechRifle, owningMechRifle, mechRifleImg) \
    X(ownDroneBojo, owningDroneBojo, droneBojoImg) X(ownPlasmaHelmet, ownPlasmaHelmet, PlasmaHelmetImg) \
    X(ownPlasmaSuit, ownPlasmaSuit, PlasmaSuitImg) X(ownPlasmaRifle, ownPlasmaRifle, PlasmaRifleImg)

// A world boss's entry panel in the lobby: pages between the three difficulties (the page shown
// is the stored difficulty), shows the entry conditions, the clears and, on Very Hard, the daily
// entries and the reward multiple with what it brings; marks the drops already owned; and enters:
// Normal and Hard load the arena at once, Very Hard spends a daily entry and saves to the cloud
// first (the save loads the arena). It only asks the player to hold the stone fee: the boss takes
// it when it dies. The Command Ship's and the Battle Roid's panels are this one design.
class WorldBossEntryPanel : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ImageRef = engine::Handle<engine::Image>;
    using ObjectRef = engine::Handle<engine::Object>;

    static constexpr std::int32_t kDailyEntries = 5;
    static constexpr std::int32_t kMaxMultiple = 5;

    TextRef clearCountText;  // `clearCount` on the Battle Roid panel
    ImageRef normalImg, hardImg, veryHardImg;
    TextRef enterCondition;
    ObjectRef normalDropItemPanel, hardDropItemPanel, veryHardItemPanel;
    TextRef difficulty;
    ObjectRef normalFirstClearReward, hardFirstClearReward, veryHardFirstClearReward;
    ObjectRef CantEnterMessage;
    ObjectRef needStone;
    TextRef needStoneText;
    TextRef boostNumText, rubyText, blueRubyText, goldenBoxText;
    TextRef enterCount;
    ObjectRef boostPanel;
    std::int32_t index = 0;  // the arena's build index for Normal and Hard

    void Prev();
    void Next();
    void MultipleDown();
    void MultipleUp();
    void LoadScene();
    void setNormal();
    void setHard();
    void setVeryHard();
    void UpdateRewardText();

    WorldBoss Boss() const { return boss_; }
    // The condition lines of a page, English or Korean.
    std::vector<std::string> ConditionLines(int page, bool english) const;
    // Whether the stored statistics, stones and entries let the player in on `page`.
    bool MeetsConditions(int page) const;

    const engine::MethodTable& Methods() const override;

  protected:
    explicit WorldBossEntryPanel(WorldBoss boss) : boss_(boss) {}
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    struct OwnedMark {
        state::PropertyId flag;
        TextRef* mark;
        ImageRef* image;
    };
    virtual std::vector<OwnedMark> OwnedMarks() = 0;

  private:
    void ShowPage(int page);
    void SetDifficulty(int page);
    void WriteEntries();

    const WorldBoss boss_;
    engine::Subscription entriesWritten_;  // the daily reset may zero the count while shown
};

#define QX_DROP_FIELDS(flag, mark, image) TextRef mark; ImageRef image;

class WorldBossEnterManager : public WorldBossEntryPanel {
  public:
    WorldBossEnterManager() : WorldBossEntryPanel(WorldBoss::CommandShip) {}
    QX_COMMAND_SHIP_DROPS(QX_DROP_FIELDS)

  protected:
    std::vector<OwnedMark> OwnedMarks() override;
};

class WorldBos2EnterManager : public WorldBossEntryPanel {
  public:
    WorldBos2EnterManager() : WorldBossEntryPanel(WorldBoss::BattleRoid) {}
    QX_BATTLE_ROID_DROPS(QX_DROP_FIELDS)

  protected:
    std::vector<OwnedMark> OwnedMarks() override;
};

#undef QX_DROP_FIELDS

}  // namespace bosses
