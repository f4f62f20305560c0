/*
 * Checks the lifetime of a per-world service through a journal that the test owns. The service
 * writes when built and destroyed, and a component asks for it while being destroyed, so the
 * expected order shows the service outliving the world's objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// A per-world service that records when it is made and gone.
struct Registry {
    explicit Registry(World&) { journal()->push_back("made"); }
    ~Registry() { journal()->push_back("gone"); }
    int uses = 0;
    static std::vector<std::string>*& journal() {
        static std::vector<std::string>* j = nullptr;
        return j;
    }
};

struct UsesRegistryWhenDestroyed : Component {
    void OnDestroy() override {
        object().world().Service<Registry>().uses++;
        Registry::journal()->push_back("component destroyed");
    }
};

TEST(WorldService, MadeOnceOnFirstUseAndGoneAfterTheObjects) {
    std::vector<std::string> journal;
    // Set before the world exists and cleared after the inner scope ends, as the service's
    // destructor still writes through it.
    Registry::journal() = &journal;
    {
        World world;
        EXPECT_TRUE(journal.empty());
        Registry& r = world.Service<Registry>();
        EXPECT_EQ(&world.Service<Registry>(), &r);
        world.CreateObject("user")->AddComponent<UsesRegistryWhenDestroyed>();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"made", "component destroyed", "gone"}));
    Registry::journal() = nullptr;
}

}  // namespace
}  // namespace engine
