#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Part : Component {
    explicit Part(int id = 0) : id(id) {}
    int id;
};
struct Wheel : Part {
    using Part::Part;
};
// An interface that is not a component: found by a cross cast.
struct Steerable {
    virtual ~Steerable() = default;
    virtual int Heading() const = 0;
};
struct Rudder : Component, Steerable {
    int Heading() const override { return 7; }
};

std::vector<int> Ids(const Object& o) {
    std::vector<int> ids;
    for (Part* p : o.ComponentsOf<Part>()) ids.push_back(p->id);
    return ids;
}

class ComponentLookups : public ::testing::Test {
  protected:
    World world;
    Object* o = world.CreateObject("car");
};

TEST_F(ComponentLookups, AnswersFollowAddsDestroyRequestsAndRemovals) {
    EXPECT_EQ(o->GetComponent<Part>(), nullptr);  // an empty answer is kept too
    EXPECT_EQ(o->GetComponent<Steerable>(), nullptr);
    o->AddComponent<Rudder>();
    auto* first = o->AddComponent<Wheel>(1);
    o->AddComponent<Part>(2);
    auto* third = o->AddComponent<Wheel>(3);
    EXPECT_EQ(o->GetComponent<Part>(), first);  // a derived class counts, attach order
    EXPECT_EQ(o->GetComponent<Steerable>()->Heading(), 7);
    EXPECT_EQ(o->GetComponent<const Wheel>(), first);
    EXPECT_THAT(Ids(*o), ElementsAre(1, 2, 3));
    EXPECT_EQ(o->GetComponents<Wheel>(), (std::vector<Wheel*>{first, third}));

    world.Destroy(first);  // skipped from the request on, before it goes
    EXPECT_EQ(o->GetComponent<Wheel>(), third);
    EXPECT_THAT(Ids(*o), ElementsAre(2, 3));
    world.Frame(1.0f / 60);
    EXPECT_EQ(o->GetComponent<Wheel>(), third);
    EXPECT_EQ(o->Components().size(), 3u);
    o->AddComponent<Wheel>(4);
    EXPECT_THAT(Ids(*o), ElementsAre(2, 3, 4));

    world.Destroy(o);
    EXPECT_EQ(o->GetComponent<Part>(), nullptr);
    EXPECT_THAT(Ids(*o), IsEmpty());
}

TEST_F(ComponentLookups, ChangesWhileARangeIsOpenShowAfterIt) {
    o->AddComponent<Part>(1);
    o->AddComponent<Part>(2);
    std::vector<int> seen;
    for (Part* p : o->ComponentsOf<Part>()) {
        seen.push_back(p->id);
        if (p->id == 1) {
            o->AddComponent<Part>(3);                      // not visited by this range
            EXPECT_THAT(Ids(*o), ElementsAre(1, 2, 3));    // a nested range sees it
            EXPECT_EQ(o->GetComponent<Wheel>(), nullptr);  // a type first asked meanwhile
            o->AddComponent<Wheel>(4);
            EXPECT_EQ(o->GetComponent<Wheel>()->id, 4);
        }
    }
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_THAT(Ids(*o), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(o->GetComponent<Wheel>()->id, 4);
}

// Its destructor still asks its object, as teardown code does, while the others go too.
struct Answer {
    bool asked = false;
    Part* part = nullptr;
};
struct Asker : Component {
    Answer& answer;
    explicit Asker(Answer& answer) : answer(answer) {}
    ~Asker() override {
        answer.asked = true;
        answer.part = object().GetComponent<Part>();
    }
};

TEST_F(ComponentLookups, QueriesFromDestructorsReadNoDestroyedComponent) {
    Answer answer;
    o->AddComponent<Part>(1);
    o->AddComponent<Asker>(answer);
    o->AddComponent<Part>(2);
    EXPECT_EQ(o->GetComponent<Part>()->id, 1);  // fills the cache with the part destroyed first
    world.Destroy(o);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(answer.asked);
    EXPECT_EQ(answer.part, nullptr);  // every component is destroy-requested by then
}

}  // namespace
}  // namespace engine
