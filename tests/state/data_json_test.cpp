/*
 * Pins down the saved record: its members, the text it becomes, and what a load or a support
 * restore does to the stored properties. A typical test fills the store, builds a text with
 * SavedText, alters single members with WithMember, feeds it to LoadCompletion or Restore, and
 * then compares the properties and the lobby's result panels. kRecord is an independent copy of
 * the format that the code's own field table is checked against. The property store is shared
 * static state, so the order of setting values, taking the text and taking a snapshot matters in
 * each test.
 */
#include "state/data_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include <map>
#include <set>

#include "engine/json/json.h"
#include "engine/prefs/prefs.h"
#include "tests/state/cloud_fixture.h"

namespace state {
namespace {

using DM = DataManager;
using ::testing::ElementsAreArray;

// None marks the two members that have no entry in RecordFields(). The other three must stay in
// the same order as the code's own rules, because the format test compares them as numbers,
// shifted by one.
enum Rule { None, Overwrite, RaiseOnly, SetWhileFalse };
struct Member {
    const char* name;
    const char* type;
    Rule rule;
};
// The record as the save format defines it: every member, in order, with its type and load rule.
const Member kRecord[] = {
    {"_version", "int32", None},
    {"_hp", "double", Overwrite},
    {"_atk", "int64", Overwrite},
    {"_def", "int64", Overwrite},
    {"_atkSpeed", "float", Overwrite},
    {"_atkRange", "float", Overwrite},
    {"_walkSpd", "float", Overwrite},
    {"_crystal", "double", Overwrite},
    {"_cosmic", "int64", Overwrite},
    {"_ruby", "int64", Overwrite},
    {"_blueRuby", "int64", Overwrite},
    {"_steel", "int64", Overwrite},
    {"_hpCost", "double", Overwrite},
    {"_atkCost", "double", Overwrite},
    {"_defCost", "double", Overwrite},
    {"_atkSpeedCost", "int64", Overwrite},
    {"_rangeCost", "int64", Overwrite},
    {"_walkSpdCost", "int64", Overwrite},
    {"_earnCrystal", "double", Overwrite},
    {"_earnCosmic", "int64", Overwrite},
    {"_earnRuby", "int64", Overwrite},
    {"_earnBlueRuby", "int64", Overwrite},
    {"_earnSteel", "int64", Overwrite},
    {"_killMonster", "int32", Overwrite},
    {"_killBoss", "int32", Overwrite},
    {"_injury", "int32", Overwrite},
    {"_ownAirDrone", "bool", Overwrite},
    {"_ownTankDrone", "bool", Overwrite},
    {"_ownBomber", "bool", Overwrite},
    {"_ownMedic", "bool", Overwrite},
    {"_airDroneAtk", "int32", Overwrite},
    {"_airDroneDelay", "float", Overwrite},
    {"_tankAtk", "int32", Overwrite},
    {"_tankDelay", "float", Overwrite},
    {"_bombAtk", "int32", Overwrite},
    {"_bombDelay", "float", Overwrite},
    {"_bombRange", "int32", Overwrite},
    {"_medicHeal", "int32", Overwrite},
    {"_medicDelay", "float", Overwrite},
    {"_medicSpd", "int32", Overwrite},
    {"_airAtkCost", "int32", Overwrite},
    {"_airSpdCost", "int32", Overwrite},
    {"_tankAtkCost", "int32", Overwrite},
    {"_tankSpdCost", "int32", Overwrite},
    {"_bombAtkCost", "int32", Overwrite},
    {"_bombSpdCost", "int32", Overwrite},
    {"_bombRangeCost", "int32", Overwrite},
    {"_medicHealCost", "int32", Overwrite},
    {"_medicDelayCost", "int32", Overwrite},
    {"_medicSpdCost", "int32", Overwrite},
    {"_boss1", "bool", Overwrite},
    {"_boss2", "bool", Overwrite},
    {"_boss3", "bool", Overwrite},
    {"_boss4", "bool", Overwrite},
    {"_boss5", "bool", Overwrite},
    {"_boss6", "bool", Overwrite},
    {"_boss7", "bool", Overwrite},
    {"_boss8", "bool", Overwrite},
    {"_boss9", "bool", Overwrite},
    {"_boss10", "bool", Overwrite},
    {"_boss11", "bool", Overwrite},
    {"_boss12", "bool", Overwrite},
    {"_boss13", "bool", Overwrite},
    {"_boss14", "bool", Overwrite},
    {"_boss15", "bool", Overwrite},
    {"_boss16", "bool", Overwrite},
    {"_boss17", "bool", Overwrite},
    {"_boss18", "bool", Overwrite},
    {"_boss19", "bool", Overwrite},
    {"_boss20", "bool", Overwrite},
    {"_worldBoss1", "bool", Overwrite},
    {"_worldBoss1Hard", "bool", Overwrite},
    {"_worldBoss1VeryHard", "bool", Overwrite},
    {"_worldBoss2", "bool", Overwrite},
    {"_worldBoss2Hard", "bool", Overwrite},
    {"_worldBoss2VeryHard", "bool", Overwrite},
    {"_worldBossClear1", "int32", Overwrite},
    {"_worldBossHardClear", "int32", Overwrite},
    {"_worldBossVeryHardClear", "int32", Overwrite},
    {"_worldBoss2Clear", "int32", Overwrite},
    {"_worldBoss2HardClear", "int32", Overwrite},
    {"_worldBoss2VeryHardClear", "int32", Overwrite},
    {"_worldBoss1EnterCount", "int32", RaiseOnly},
    {"_worldBoss2EnterCount", "int32", RaiseOnly},
    {"_templeEnterCount", "int32", Overwrite},
    {"_coupon1", "bool", Overwrite},
    {"_coupon2", "bool", Overwrite},
    {"_coupon3", "bool", Overwrite},
    {"_blueCoupon", "bool", Overwrite},
    {"_cosmicCoupon", "bool", Overwrite},
    {"_time", "text", Overwrite},
    {"_date", "int32", Overwrite},
    {"_missionTime", "text", Overwrite},
    {"_missionDate", "text", Overwrite},
    {"_resetDate", "int32", Overwrite},
    {"_baseResetDate", "int32", Overwrite},
    {"_ownArmor", "bool", Overwrite},
    {"_ownBoots", "bool", Overwrite},
    {"_ownAmp", "bool", Overwrite},
    {"_ownHelmet", "bool", Overwrite},
    {"_ownGun", "bool", Overwrite},
    {"_ownPistol", "bool", Overwrite},
    {"_ownCommenderRifle", "bool", Overwrite},
    {"_ownTankParts", "bool", Overwrite},
    {"_ownLightBomb", "bool", Overwrite},
    {"_ownLightSword", "bool", Overwrite},
    {"_ownHealAmp", "bool", Overwrite},
    {"_ownDroneAmp", "bool", Overwrite},
    {"_ownMechBoots", "bool", Overwrite},
    {"_ownMechSuit", "bool", Overwrite},
    {"_ownMissileBojo", "bool", Overwrite},
    {"_ownHealKit", "bool", Overwrite},
    {"_ownMechPistol", "bool", Overwrite},
    {"_ownMechRifle", "bool", Overwrite},
    {"_ownDroneBojo", "bool", Overwrite},
    {"_ownHealingRifle", "bool", Overwrite},
    {"_ownGeneralHelmet", "bool", Overwrite},
    {"_ownGeneralSuit", "bool", Overwrite},
    {"_ownGeneralRifle", "bool", Overwrite},
    {"_ownPlasmaHelmet", "bool", Overwrite},
    {"_ownPlasmaSuit", "bool", Overwrite},
    {"_ownPlasmaRifle", "bool", Overwrite},
    {"_criticalChance", "float", Overwrite},
    {"_criticalDamage", "int32", Overwrite},
    {"_penetrante", "float", Overwrite},
    {"_additionDamage", "int32", Overwrite},
    {"_unknownMaxLevel", "int32", Overwrite},
    {"_mysticTicket", "int64", Overwrite},
    {"_boss10Reward", "bool", SetWhileFalse},
    {"_boss11Reward", "bool", SetWhileFalse},
    {"_boss12Reward", "bool", SetWhileFalse},
    {"_boss14Reward", "bool", SetWhileFalse},
    {"_boss15Reward", "bool", SetWhileFalse},
    {"_boss16Reward", "bool", SetWhileFalse},
    {"_boss17Reward", "bool", SetWhileFalse},
    {"_boss18Reward", "bool", SetWhileFalse},
    {"_boss19Reward", "bool", SetWhileFalse},
    {"_boss20Reward", "bool", SetWhileFalse},
    {"_worldBoss1Reward", "bool", SetWhileFalse},
    {"_worldBoss1HardReward", "bool", SetWhileFalse},
    {"_worldBoss1VeryHardReward", "bool", SetWhileFalse},
    {"_worldBoss2Reward", "bool", SetWhileFalse},
    {"_worldBoss2HardReward", "bool", SetWhileFalse},
    {"_worldBoss2VeryHardReward", "bool", SetWhileFalse},
    {"_atkUpgradeNum", "int32", Overwrite},
    {"_defUpgradeNum", "int32", Overwrite},
    {"_hpUpgradeNum", "int32", Overwrite},
    {"_ownBombBullet", "bool", Overwrite},
    {"_ownDroneBombBullet", "bool", Overwrite},
    {"_ownTankBombBullet", "bool", Overwrite},
    {"_ownBoost", "bool", Overwrite},
    {"_bombBulletDmgNum", "int32", Overwrite},
    {"_bombBulletCountNum", "int32", Overwrite},
    {"_droneBombCountNum", "int32", Overwrite},
    {"_tankBombCountNum", "int32", Overwrite},
    {"_boostLevelNum", "int32", Overwrite},
    {"_boostCooldownNum", "int32", Overwrite},
    {"_ownTurret", "bool", Overwrite},
    {"_turretDmgNum", "int32", Overwrite},
    {"_turretCoolNum", "int32", Overwrite},
    {"_turretDuration", "int32", Overwrite},
    {"_turretDelay", "int32", Overwrite},
    {"_ownHealIntense", "bool", Overwrite},
    {"_healIntenseAmountNum", "int32", Overwrite},
    {"_healIntenseCoolNum", "int32", Overwrite},
    {"_healIntenseDurationNum", "int32", Overwrite},
    {"_ownSatellite", "bool", Overwrite},
    {"_satelliteDmg", "int32", Overwrite},
    {"_satelliteCool", "int32", Overwrite},
    {"_questClear", "text", Overwrite},
    {"_quest1", "int32", Overwrite},
    {"_quest2", "int32", Overwrite},
    {"_quest3", "int32", Overwrite},
    {"_quest4", "int32", Overwrite},
    {"_quest5", "int32", Overwrite},
    {"_quest6", "int32", Overwrite},
    {"_quest7", "int32", Overwrite},
    {"_quest8", "int32", Overwrite},
    {"_quest9", "int32", Overwrite},
    {"_quest10", "int32", Overwrite},
    {"_quest11", "int32", Overwrite},
    {"_quest12", "int32", Overwrite},
    {"_quest13", "int32", Overwrite},
    {"_quest14", "int32", Overwrite},
    {"_quest15", "int32", Overwrite},
    {"_quest16", "int32", Overwrite},
    {"_quest17", "int32", Overwrite},
    {"_quest18", "int32", Overwrite},
    {"_quest19", "int32", Overwrite},
    {"_quest20", "int32", Overwrite},
    {"_quest21", "int32", Overwrite},
    {"_quest22", "int32", Overwrite},
    {"_quest23", "int32", Overwrite},
    {"_quest24", "int32", Overwrite},
    {"_quest25", "int32", Overwrite},
    {"_quest26", "int32", Overwrite},
    {"_quest27", "int32", Overwrite},
    {"_quest28", "int32", Overwrite},
    {"_quest29", "int32", Overwrite},
    {"_quest30", "int32", Overwrite},
    {"_quest31", "int32", Overwrite},
    {"_quest32", "int32", Overwrite},
    {"_quest33", "int32", Overwrite},
    {"_quest34", "int32", Overwrite},
    {"_quest35", "int32", Overwrite},
    {"_quest36", "int32", Overwrite},
    {"_quest37", "int32", Overwrite},
    {"_quest38", "int32", Overwrite},
    {"_quest39", "int32", Overwrite},
    {"_quest40", "int32", Overwrite},
    {"_questMystic", "int32", Overwrite},
    {"_questStage19Mob", "int32", Overwrite},
    {"_questStage19Boss", "int32", Overwrite},
    {"_questStage20Mob", "int32", Overwrite},
    {"_questStage20Boss", "int32", Overwrite},
    {"_csVeryHardMission", "int32", Overwrite},
    {"_brVeryHardMission", "int32", Overwrite},
    {"_maxDefenseLevel", "int32", Overwrite},
    {"_baseHp", "int32", Overwrite},
    {"_baseFix", "int32", Overwrite},
    {"_baseTurret", "int32", Overwrite},
    {"_baseTurretDmg", "int32", Overwrite},
    {"_baseTurretDelay", "int32", Overwrite},
    {"_baseTurretRange", "int32", Overwrite},
    {"_defEnterCount", "int32", Overwrite},
    {"_baseCannon", "bool", Overwrite},
    {"_baseCannonDmg", "int32", Overwrite},
    {"_baseCannonDelay", "int32", Overwrite},
    {"_baseCannonReach", "int32", Overwrite},
    {"_ownBlueRubyTower", "bool", Overwrite},
    {"_blueRubyTowerUpgrade", "int32", Overwrite},
    {"_ownCosmicStation", "bool", Overwrite},
    {"_cosmicStationUpgrade", "int32", Overwrite},
    {"_ownMysticLab", "bool", Overwrite},
    {"_mysticLabUpgrade", "int32", Overwrite},
    {"_cosmicStore", "int32", Overwrite},
    {"_mysticStore", "int32", Overwrite},
    {"_weaponLab", "int32", Overwrite},
    {"_restoreType", "text", None},
};

// A value of the property's type that differs from its default and from other properties'.
Value Distinct(const PropertyInfo& p, int salt) {
    // Each kind of value is picked to expose a loss on the way through text. With salt 5 an Int32
    // gets 1005, and an Int64 gets 9000000005, which would not survive a cut to 32 bits. The float
    // has no exact binary form, the double needs more digits than a float holds, and the text
    // contains characters outside ASCII. A flag has only one other value, so it is simply flipped.
    switch (p.type) {
        case ValueType::Bool:
            return !std::get<bool>(p.defaultValue);
        case ValueType::Int32:
            return std::int32_t{1000 + salt};
        case ValueType::Int64:
            return std::int64_t{9'000'000'000LL + salt};
        case ValueType::Float:
            return 0.1f * static_cast<float>(salt) + 0.37f;
        case ValueType::Double:
            return 12345678901234.5 + salt;
        case ValueType::Text:
            return std::string("text ") + std::to_string(salt) + " 저장";
    }
    return p.defaultValue;
}

// Covers the properties outside the record as well, so comparing two snapshots also catches a load
// that touches something it should leave alone. Preference keys that are not properties are not
// part of it.
std::map<PropertyId, Value> Snapshot() {
    std::map<PropertyId, Value> out;
    for (const auto& p : Properties()) out[p.id] = DM::Get(p.id);
    return out;
}

class DataJsonTest : public testing::CloudFixture {
  protected:
    // Every property at a value of its own (the two Very Hard counts below their default).
    void FillEveryProperty() {
        // The salt rises before each use, so it starts at 1 and no two numeric or text properties
        // of the same type share a value. A field loaded into the wrong property of its type would
        // therefore show.
        int salt = 0;
        for (const auto& p : Properties()) DM::Set(p.id, Distinct(p, ++salt));
        // These replace the filled values so that the raise-only rule has something to decide.
        // After a wipe, 2 loses to the fresh default of 5, while 9 is kept.
        DM::worldBoss1EnterCount(2);
        DM::worldBoss2EnterCount(9);
    }
    // Reflects the store at the moment of the call, so values set afterwards are not in the text.
    std::string SavedText() { return RecordToText(BuildRecord()); }
    // A record text with one member changed (or removed when `value` is null).
    std::string WithMember(const std::string& text, const std::string& name, const engine::Json& value) {
        // The text has to be a valid record already. Since null means removal here, this helper
        // cannot write a member whose value is null.
        engine::Json j = engine::ParseJson(text).value();
        if (value.is_null())
            j.erase(name);
        else
            j[name] = value;
        return engine::ToPrettyJson(j);
    }
    // Hands the text to the completion step directly, without going through the cloud platform.
    // Passing false for readSucceeded plays a failed read, whatever the text holds.
    void LoadText(const std::string& text, bool readSucceeded = true) {
        lobby->LoadScreen();
        DM::LoadCompletion(text, readSucceeded);
    }
};

TEST_F(DataJsonTest, MembersAreTheFormatsNamesTypesAndRulesInOrder) {
    const engine::Json j = engine::ParseJson(SavedText()).value();
    // The names are compared position by position, so two swapped members fail just as a missing
    // one would.
    std::vector<std::string> written, expected;
    for (const auto& [name, value] : j.items()) written.push_back(name);
    for (const Member& m : kRecord) expected.push_back(m.name);
    ASSERT_EQ(expected.size(), 239u);
    EXPECT_THAT(written, ElementsAreArray(expected));

    // Two fewer than the 239 members: the version at the front and the restore type at the end
    // have no property behind them. The loop below relies on this count to stay inside kRecord.
    ASSERT_EQ(RecordFields().size(), 237u);
    for (std::size_t i = 0; i < RecordFields().size(); ++i) {
        const RecordField& f = RecordFields()[i];
        // Skips the version, so field 0 lines up with "_hp".
        const Member& m = kRecord[i + 1];
        SCOPED_TRACE(m.name);
        EXPECT_EQ(f.name, m.name);
        EXPECT_EQ(TypeName(Info(f.property).type), m.type);
        // The table here has None at 0, so a field rule of 0 must match Overwrite at 1, 1 must
        // match RaiseOnly at 2, and 2 must match SetWhileFalse at 3.
        EXPECT_EQ(static_cast<int>(f.rule) + 1, static_cast<int>(m.rule));
        const engine::Json& v = j.at(m.name);
        const std::string type = m.type;
        // Looks at how the number was spelled, not just at its value. A balance of 1000 has to be
        // written as 1000.0, because a plain 1000 would parse back as an integer and fail the
        // check for a double.
        const bool kindFits = type == "bool"                        ? v.is_boolean()
                              : type == "int32" || type == "int64"  ? v.is_number_integer()
                              : type == "float" || type == "double" ? v.is_number_float()
                                                                    : v.is_string();
        EXPECT_TRUE(kindFits);
    }
    EXPECT_EQ(j.at("_version"), 363);
    // An ordinary save leaves this empty; only support records name a type here.
    EXPECT_EQ(j.at("_restoreType"), "");
    // Three fields are named apart from their property; the others are "_" and the name.
    for (const RecordField& f : RecordFields()) {
        // The three exceptions are spelled out because these names are part of the save format:
        // correcting the spelling of one would make existing saves lose that member, and a missing
        // member loads as zero.
        const std::string property(Info(f.property).name);
        if (property == "worldBossClear")
            EXPECT_EQ(f.name, "_worldBossClear1");
        else if (property == "ownCommanderRifle")
            EXPECT_EQ(f.name, "_ownCommenderRifle");
        else if (property == "criticalPercent")
            EXPECT_EQ(f.name, "_criticalChance");
        else
            EXPECT_EQ(f.name, "_" + property);
    }
}

TEST_F(DataJsonTest, ThirteenPropertiesStayOutsideTheRecordAndALoadLeavesThemAlone) {
    // Whatever is left after removing the record's properties is compared by name and in any
    // order. A new property therefore has to be added either to the record or to this list.
    std::set<PropertyId> inRecord;
    for (const RecordField& f : RecordFields()) inRecord.insert(f.property);
    std::vector<std::string> outside;
    for (const auto& p : Properties())
        if (!inRecord.count(p.id)) outside.emplace_back(p.name);
    EXPECT_THAT(outside,
                ::testing::UnorderedElementsAre("isEnglish", "crtUnknownLevel", "crtCommandShipDifficulty",
                                                "crtBattleRoidDifficulty", "mysticMultiple",
                                                "worldBossMultiple", "worldBoss2Multiple", "defMultiple",
                                                "joyStickOn", "mute", "vibe", "offText", "offParticle"));

    // Taken before the fill, so the text and the store disagree almost everywhere when the load
    // runs. A load that reached one of the outside properties could not go unnoticed by writing
    // back the same value.
    const std::string saved = SavedText();
    FillEveryProperty();
    // These keys belong to no property, so they are checked one by one. The values differ from the
    // fallback of 0 used when reading them back, so a deleted key fails as well as a changed one.
    engine::Prefs().SetInt("saveKey", 2);
    engine::Prefs().SetInt("IsInGame", 1);
    engine::Prefs().SetInt("dailyBuff", 2);
    engine::Prefs().SetInt("restored", 1);
    const auto before = Snapshot();
    LoadText(saved);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    for (const auto& p : Properties()) {
        if (!inRecord.count(p.id)) {
            EXPECT_EQ(DM::Get(p.id), before.at(p.id)) << p.name;
        }
    }
    EXPECT_EQ(engine::Prefs().GetInt("saveKey", 0), 2);
    EXPECT_EQ(engine::Prefs().GetInt("IsInGame", 0), 1);
    EXPECT_EQ(engine::Prefs().GetInt("dailyBuff", 0), 2);
    EXPECT_EQ(engine::Prefs().GetInt("restored", 0), 1);
}

TEST_F(DataJsonTest, SavedTextLoadedBackChangesNoProperty) {
    FillEveryProperty();
    // Text and store hold the same values here, so all three load rules must come out as no
    // change: equal counts are not raised and flags already set stay set. What remains to be
    // caught is rounding or conversion on the way through the text.
    const auto before = Snapshot();
    LoadText(SavedText());
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DataJsonTest, SavedTextRestoresAWipedStoreWithTheRaisedOnlyCounts) {
    FillEveryProperty();
    const auto saved = Snapshot();
    const std::string text = SavedText();
    // With the store wiped, a filled value can only come back from the text. The filled values
    // differ from the defaults, so a field that was skipped would show its default and fail.
    engine::Prefs().DeleteAll();
    LoadText(text);
    for (const RecordField& f : RecordFields()) {
        const Value& value = saved.at(f.property);
        if (f.property == PropertyId::worldBoss1EnterCount)
            EXPECT_EQ(DM::worldBoss1EnterCount(), 5);  // saved 2: the fresh default 5 is larger
        else if (f.property == PropertyId::worldBoss2EnterCount)
            EXPECT_EQ(DM::worldBoss2EnterCount(), 9);
        else
            EXPECT_EQ(DM::Get(f.property), value) << f.name;
    }
}

TEST_F(DataJsonTest, TheLargestBalanceSavesAsANumberAndLoadsBack) {
    DM::crystal(std::numeric_limits<double>::max());
    // The sum of two largest doubles is infinity, for which JSON has no number. The setter is
    // handed that sum, and the saved text must still contain a number that can be read back, not a
    // null.
    DM::crystal(DM::crystal() + std::numeric_limits<double>::max());
    const std::string text = SavedText();
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    // Read back from the store instead of assumed, since the setter may keep something other than
    // what it was given.
    const double largest = DM::crystal();
    // Clears the balance so that the final comparison depends on the load.
    DM::crystal(0);
    LoadText(text);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_EQ(DM::crystal(), largest);
}

TEST_F(DataJsonTest, VersionsUpToTheFormatsLoadAndNewerOnesChangeNothing) {
    // The balance of 777 tells a load that happened from one that was refused, because each round
    // starts at 5.
    const std::string record = WithMember(SavedText(), "_crystal", 777.0);
    struct Case {
        engine::Json version;  // null: the member is left out
        bool loads;
    };
    // 363 is the version a save writes, so 364 is the nearest one that must be refused. Older
    // numbers load, and so does a record with no version at all.
    for (const Case& c : {Case{363, true}, Case{0, true}, Case{nullptr, true}, Case{12, true},
                          Case{364, false}, Case{999, false}}) {
        SCOPED_TRACE(c.version.dump());
        DM::crystal(5);
        // Panels stay up once shown, so without this a later round would still see the result of
        // an earlier one.
        HidePanels();
        // Taken after the balance is reset to 5, so a refused load must leave that 5 in place too.
        const auto before = Snapshot();
        LoadText(WithMember(record, "_version", c.version));
        EXPECT_EQ(Shown(lobby->loadSuccess), c.loads);
        EXPECT_EQ(Shown(lobby->loadFail), !c.loads);
        EXPECT_FALSE(OverlayShown());
        if (c.loads)
            EXPECT_EQ(DM::crystal(), 777.0);
        else
            EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(DataJsonTest, EntryCountsAreOnlyRaisedAndPaidRewardsStayPaid) {
    struct Case {
        std::int32_t stored, inRecord, after;
    };
    // The result is the larger of the two numbers: 3 stored against 1 in the record stays 3, and 4
    // against 5 becomes 5.
    for (const Case& c : {Case{3, 1, 3}, Case{1, 3, 3}, Case{0, 0, 0}, Case{4, 5, 5}}) {
        // The setter itself does lower the count, as when the second round goes from 3 to 1. Only
        // loading a record is limited to raising it.
        DM::worldBoss1EnterCount(c.stored);
        DM::worldBoss2EnterCount(c.stored);
        // The saved text already holds the stored count, so both members are replaced to make the
        // record disagree with the store.
        const std::string text = WithMember(WithMember(SavedText(), "_worldBoss1EnterCount", c.inRecord),
                                            "_worldBoss2EnterCount", c.inRecord);
        LoadText(text);
        EXPECT_EQ(DM::worldBoss1EnterCount(), c.after) << c.stored << " " << c.inRecord;
        EXPECT_EQ(DM::worldBoss2EnterCount(), c.after);
    }
    struct Flag {
        bool stored, inRecord, after;
    };
    // The outcome is true if either side is true. Loading a record made before a reward was paid
    // can therefore not clear the flag, and one made after it sets the flag.
    for (const Flag& f : {Flag{true, false, true}, Flag{false, true, true}, Flag{false, false, false}}) {
        DM::boss10Reward(f.stored);
        DM::worldBoss2VeryHardReward(f.stored);
        DM::boss10(f.stored);  // an ordinary flag is overwritten either way
        const std::string text = WithMember(WithMember(WithMember(SavedText(), "_boss10Reward", f.inRecord),
                                                       "_worldBoss2VeryHardReward", f.inRecord),
                                            "_boss10", f.inRecord);
        LoadText(text);
        EXPECT_EQ(DM::boss10Reward(), f.after);
        EXPECT_EQ(DM::worldBoss2VeryHardReward(), f.after);
        EXPECT_EQ(DM::boss10(), f.inRecord);
    }
}

TEST_F(DataJsonTest, UnknownMembersAreIgnoredAndMissingOnesStoreZero) {
    // An array is used because no known field has that shape, which shows that an unknown member's
    // value is not checked either.
    std::string text = WithMember(SavedText(), "_someLaterField", engine::Json::array({1, 2}));
    text = WithMember(text, "_hp", nullptr);
    text = WithMember(text, "_questClear", nullptr);
    text = WithMember(text, "_ownArmor", nullptr);
    // Set after the text was built, so the flag must be cleared by the load: a missing member is
    // stored as false and does not keep the current value.
    DM::ownArmor(true);
    LoadText(text);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    // The fresh default is 100, so 0 shows that a missing number is stored as zero and not as its
    // default.
    EXPECT_EQ(DM::hp(), 0.0);
    EXPECT_EQ(DM::questClear(), "");
    EXPECT_FALSE(DM::ownArmor());
    // The members that are present still load normally beside the missing ones.
    EXPECT_EQ(DM::crystal(), 1000.0);
}

TEST_F(DataJsonTest, UnusableTextsChangeNothingAndShowTheLoadFailure) {
    const std::string good = SavedText();
    // Single missing members are tolerated, and so is a missing version, yet an object with no
    // known member at all is refused; otherwise "{}" would set the whole record to zero. One
    // member of the wrong kind or out of range also refuses the entire text: 3000000000 is above
    // the int32 limit of 2147483647, and 1e300 is far above what a float can hold.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"   ", true},
        {"not json", true},
        {"[1, 2, 3]", true},
        {"\"text\"", true},
        {"{}", true},
        {"{\"unrelated\": 1}", true},
        {good.substr(0, good.size() / 2), true},              // cut short
        {WithMember(good, "_crystal", "lots"), true},         // a text for a number
        {WithMember(good, "_killBoss", 3000000000LL), true},  // beyond an int32
        {WithMember(good, "_killBoss", 1.5), true},           // a fraction for an integer
        {WithMember(good, "_atkSpeed", 1e300), true},         // beyond a float
        {WithMember(good, "_ownArmor", 1), true},             // a number for a flag
        {good, false},                                        // the read itself failed
    };
    // The good text holds 1000, so a balance still at 5 afterwards shows that no field was written
    // before the bad one was found.
    DM::crystal(5);
    for (const auto& [text, readSucceeded] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        HidePanels();
        // The comparison covers every property, which makes a load all or nothing: the record has
        // to be checked completely before the first value is stored.
        const auto before = Snapshot();
        LoadText(text, readSucceeded);
        EXPECT_TRUE(Shown(lobby->loadFail));
        EXPECT_FALSE(Shown(lobby->loadSuccess));
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(DataJsonTest, AWholeNumberReadsIntoAnIntegerFieldHoweverItIsSpelled) {
    // Written as 1000.0, a floating number in the text, yet it has no fraction and so fits the
    // int32 field. The 1.5 among the unusable texts is the case that doesn't.
    std::string text = WithMember(SavedText(), "_killBoss", 1000.0);
    text = WithMember(text, "_cosmic", 7);
    // The exponent form has to be put in by editing the text, because the JSON value would not be
    // written that way. The search depends on the printer's single space after the colon, and the
    // assertion stops the test if that ever changes; replacing at a position that was not found
    // would throw.
    const std::string plain = "\"_cosmic\": 7";
    ASSERT_NE(text.find(plain), std::string::npos);
    // 7e3 stands for 7000, which is the value expected below.
    text.replace(text.find(plain), plain.size(), "\"_cosmic\": 7e3");
    LoadText(text);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_EQ(DM::killBoss(), 1000);
    EXPECT_EQ(DM::cosmic(), 7000);
}

TEST_F(DataJsonTest, LoadsWriteThroughTheSettersAndRedrawTheLobby) {
    // The fixture attaches only the save/load text, so the two labels this test reads are added
    // before the load.
    lobby->crystalText = world.CreateObject("crystal")->AddComponent<engine::Text>();
    lobby->HpCostText = world.CreateObject("hpCost")->AddComponent<engine::Text>();
    std::string text = WithMember(SavedText(), "_crystal", 30000.0);
    text = WithMember(text, "_hpCost", 123456.0);
    LoadText(text);
    // The labels show shortened amounts: 30000 appears as 3,000 with an A, one digit fewer, and
    // 123456 as 1,234 with a B, its last two digits dropped. Nothing here asks for a redraw, so
    // the load has to cause it.
    EXPECT_EQ(lobby->crystalText->text, "3,000A");
    EXPECT_EQ(lobby->HpCostText->text, "1,234B");
}

// Runs support records through Restore, which picks its action from the record's restore type:
// Money adds balances, Init allows the next grant, and Whole replaces the fields.
class RestoreTest : public DataJsonTest {
  protected:
    // Starts from the current store, sets every number to zero, the version included, and then
    // gives each balance an amount of its own so that a mix-up between currencies shows. Flags and
    // texts keep their current values, since they are not numbers.
    std::string Support(const std::string& type, double crystal = 1000) {
        engine::Json j = engine::ParseJson(SavedText()).value();
        for (auto& [name, value] : j.items())
            if (value.is_number()) value = 0;
        j["_crystal"] = crystal;
        j["_cosmic"] = 20;
        j["_ruby"] = 30;
        j["_blueRuby"] = 40;
        j["_steel"] = 50;
        j["_mysticTicket"] = 60;
        j["_earnCrystal"] = 1e9;  // the record's own totals are never read by a grant
        j["_restoreType"] = type;
        return engine::ToPrettyJson(j);
    }
};

TEST_F(RestoreTest, MoneyGrantsTheBalancesOnceUntilAnInit) {
    DM::crystal(5);
    DM::cosmic(1);
    // Kept so the test can tell adding the granted 1000 from copying the record's own total of
    // 1e9.
    const double earned = DM::earnCrystal();
    DM::Restore(Support("Money"));
    // The grant is added to what is there: 5 + 1000 for the crystals and 1 + 20 for the cosmic
    // balance. Each earned total grows by the granted amount alone, so cosmic's reaches 20 and not
    // 21.
    EXPECT_EQ(DM::crystal(), 1005.0);
    EXPECT_EQ(DM::earnCrystal(), earned + 1000.0);
    EXPECT_EQ(DM::cosmic(), 21);
    EXPECT_EQ(DM::earnCosmic(), 20);
    EXPECT_EQ(DM::ruby(), 30);
    EXPECT_EQ(DM::earnRuby(), 30);
    EXPECT_EQ(DM::blueRuby(), 40);
    EXPECT_EQ(DM::earnBlueRuby(), 40);
    EXPECT_EQ(DM::steel(), 50);
    EXPECT_EQ(DM::earnSteel(), 50);
    EXPECT_EQ(DM::mysticTicket(), 60);
    // The record holds 0 for this, so an unchanged 100 shows that a grant does not write the other
    // fields.
    EXPECT_EQ(DM::hp(), 100.0);  // nothing but the balances
    // This key is what blocks a second grant.
    EXPECT_EQ(engine::Prefs().GetInt("restored", 0), 1);
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_FALSE(OverlayShown());

    HidePanels();
    // Refused while the key is set: the balance stays at 1005 and the failure panel is shown.
    DM::Restore(Support("Money"));
    EXPECT_EQ(DM::crystal(), 1005.0);
    EXPECT_TRUE(Shown(lobby->loadFail));
    EXPECT_FALSE(Shown(lobby->loadSuccess));

    DM::Restore(Support("Init"));
    // The fallback is 1, so the key must really be stored as 0 for this to pass.
    EXPECT_EQ(engine::Prefs().GetInt("restored", 1), 0);
    // An Init moves no balances itself; only the Money after it adds another 1000, giving 2005.
    EXPECT_EQ(DM::crystal(), 1005.0);
    DM::Restore(Support("Money"));
    EXPECT_EQ(DM::crystal(), 2005.0);
}

TEST_F(RestoreTest, WholeAppliesEveryFieldWithoutAVersionCheck) {
    // The support record holds 0 for this count, so the 3 still there at the end shows that the
    // raise-only rule applies to a whole restore as well.
    DM::worldBoss1EnterCount(3);
    DM::boss12Reward(true);
    // An ordinary load refuses version 999 as newer than the format.
    std::string text = WithMember(Support("Whole", 4242), "_version", 999);
    text = WithMember(text, "_hp", nullptr);
    DM::Restore(text);
    EXPECT_EQ(DM::crystal(), 4242.0);
    EXPECT_EQ(DM::hp(), 0.0);  // a member the record lacks stores its zero value
    // Here the record's total is taken over as it stands, unlike in a Money grant.
    EXPECT_EQ(DM::earnCrystal(), 1e9);
    EXPECT_EQ(DM::worldBoss1EnterCount(), 3);
    EXPECT_TRUE(DM::boss12Reward());
    EXPECT_TRUE(Shown(lobby->loadSuccess));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(RestoreTest, OtherTypesAndTextsDoNothing) {
    // The type has to match exactly, including case and trailing spaces. Unlike a repeated grant
    // or a failed load, these texts are dropped silently, with neither result panel shown.
    for (const std::string& text : {Support("money"), Support("MONEY"), Support(""), Support("Whole "),
                                    std::string("{}"), std::string("not json"), std::string("")}) {
        // Differs from the 1000 in the support records, so a grant or a replacement would show in
        // the snapshot.
        DM::crystal(5);
        const auto before = Snapshot();
        DM::Restore(text);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(Shown(lobby->loadSuccess));
        EXPECT_FALSE(Shown(lobby->loadFail));
        EXPECT_FALSE(OverlayShown());
    }
}

}  // namespace
}  // namespace state
