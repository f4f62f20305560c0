/*
 * Checks the table of stored properties as a whole for unique names and keys and for its size,
 * then compares ten entries with their expected key, store and default.
 */
#include "state/property_table.h"

#include <gtest/gtest.h>

#include <set>

namespace state {
namespace {

TEST(PropertyTable, HoldsEveryStoredPropertyOnceWithItsStore) {
    int encrypted = 0, plain = 0;
    std::set<std::string_view> names, plainKeys, encryptedKeys;
    for (const auto& p : Properties()) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        // Keys need to be unique within their own store, so the same key may appear once in each.
        auto& keys = p.store == Store::Plain ? plainKeys : encryptedKeys;
        EXPECT_TRUE(keys.insert(p.key).second) << p.key;
        (p.store == Store::Encrypted ? encrypted : plain)++;
        EXPECT_EQ(Info(p.id).name, p.name);
    }
    // 212 and 38 add up to 250, so adding a property means changing the total and one of the two
    // parts.
    EXPECT_EQ(kPropertyCount, 250);
    EXPECT_EQ(encrypted, 212);
    EXPECT_EQ(plain, 38);
}

TEST(PropertyTable, KeysAndDefaultsAsStored) {
    struct Case {
        std::string_view name, key;
        Store store;
        Value def;
    };
    // A key cannot be derived from its name: brVeryHardMission is kept under vrVeryHardMission.
    // Saved values are found by key, so a tidied key would no longer reach them.
    const Case cases[] = {
        {"crystal", "Crystal", Store::Encrypted, Value(1000.0)},
        {"criticalDamage", "CriticalDamage", Store::Encrypted, Value(std::int32_t{200})},
        {"earnSteel", "earnSteel", Store::Encrypted, Value(std::int64_t{0})},
        {"atkSpeed", "AtkSpeed", Store::Encrypted, Value(1.0f)},
        {"boss19", "boss19", Store::Plain, Value(false)},
        {"brVeryHardMission", "vrVeryHardMission", Store::Encrypted, Value(std::int32_t{0})},
        {"worldBoss1Reward", "WorldStage1", Store::Encrypted, Value(false)},
        {"questClear", "questClear", Store::Plain, Value(std::string())},
        {"worldBoss1EnterCount", "worldBoss1EnterCount", Store::Encrypted, Value(std::int32_t{5})},
        {"airDroneDelay", "AirDroneDelay", Store::Encrypted, Value(0.5f)},
    };
    for (const auto& c : cases) {
        auto id = FindProperty(c.name);
        // Stops here when the name is missing, because id is dereferenced below.
        ASSERT_TRUE(id) << c.name;
        EXPECT_EQ(Info(*id).key, c.key);
        EXPECT_EQ(Info(*id).store, c.store);
        EXPECT_EQ(Info(*id).defaultValue, c.def) << c.name;
    }
    EXPECT_FALSE(FindProperty("nothing"));
}

}  // namespace
}  // namespace state
