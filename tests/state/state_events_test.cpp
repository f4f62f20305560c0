#include "state/state_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/data_manager.h"
#include "tests/state/prefs_fixture.h"

namespace state {
namespace {

using StateEventsTest = testing::FreshStore;

// Screens rely on both sides of a write: the anti-macro count runs before a boss kill is stored,
// the lobby's refresh after, and both before the setter returns.
TEST_F(StateEventsTest, AWriteIsAnnouncedBeforeAndAfterItIsStoredInsideTheSetter) {
    DataManager::cosmic(5);
    std::vector<std::string> seen;
    engine::Subscription before = PropertyWriting().Subscribe([&](PropertyId id) {
        if (id == PropertyId::cosmic) seen.push_back("before " + std::to_string(DataManager::cosmic()));
    });
    engine::Subscription after = PropertyWritten().Subscribe([&](PropertyId id) {
        if (id == PropertyId::cosmic) seen.push_back("after " + std::to_string(DataManager::cosmic()));
    });
    DataManager::cosmic(7);
    seen.push_back("returned");
    DataManager::Set(PropertyId::cosmic, Value(std::int64_t{9}));
    EXPECT_EQ(seen, (std::vector<std::string>{"before 5", "after 7", "returned", "before 7", "after 9"}));

    after.Reset();  // a screen that is gone hears nothing more
    DataManager::cosmic(11);
    EXPECT_EQ(seen.back(), "before 9");
}

}  // namespace
}  // namespace state
