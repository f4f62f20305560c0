// The world's passes keep their lists between frames (pending starts and activations, destroy
// requests, the object stack of activation and teardown). These cases reenter each pass from a
// step it runs and check that the result is what fresh lists gave.
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/spare_list.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes its steps into a journal and runs an optional hook in each.
class Hook : public Behaviour {
  public:
    Hook(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void()> onEnable, onStart, onDisable, onDestroy;

    void Ping() { journal_.push_back(label_ + ":ping"); }
    const MethodTable& Methods() const override {
        static const MethodTable table = MethodTable(&Behaviour::Methods()).Add("Ping", &Hook::Ping);
        return table;
    }

  protected:
    void OnEnable() override { Step("enable", onEnable); }
    void OnStart() override { Step("start", onStart); }
    void OnDisable() override { Step("disable", onDisable); }
    void OnDestroy() override { Step("destroy", onDestroy); }

  private:
    void Step(const char* step, const std::function<void()>& hook) {
        journal_.push_back(label_ + ":" + step);
        if (hook) hook();
    }
    std::vector<std::string>& journal_;
    std::string label_;
};

class KeptLists : public ::testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    World world;

    Hook* Make(const std::string& label, Object* parent = nullptr) {
        Object* o = world.CreateObject(label, parent ? &parent->transform() : nullptr);
        return o->AddComponent<Hook>(journal, label);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
    }
};

TEST(SpareList, TakesThePendingItemsAndKeepsBothBuffers) {
    std::vector<int> pending{1, 2, 3}, spare;
    spare.reserve(8);
    const int* spareBuffer = spare.data();
    auto taken = TakePending(pending, spare);
    EXPECT_THAT(taken, ElementsAre(1, 2, 3));
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(pending.data(), spareBuffer);  // pending refills into what was the spare
    // Taken again while the first is out (a pass reentered): a fresh list, nothing lost.
    pending.push_back(4);
    auto nested = TakePending(pending, spare);
    EXPECT_THAT(nested, ElementsAre(4));
    GiveBack(nested, spare);
    GiveBack(taken, spare);
    EXPECT_TRUE(taken.empty() || spare.empty());
    EXPECT_GE(spare.capacity(), 3u);
}

// An enable step that activates another tree and adds a child to the object being activated:
// the children activated are those the object had when its turn came, the nested activation
// finishes first, and the added child is activated once, at its creation.
TEST_F(KeptLists, ActivationReenteredFromAnEnableStep) {
    Hook* root = Make("root");
    root->object().SetActive(false);
    Hook* a = Make("a", &root->object());
    Make("b", &root->object());
    Hook* other = Make("other");
    Make("other.child", &other->object());
    other->object().SetActive(false);
    journal.clear();
    a->onEnable = [&] {
        other->object().SetActive(true);
        world.CreateObject("late", &root->transform())->AddComponent<Hook>(journal, "late");
    };
    root->object().SetActive(true);
    EXPECT_THAT(journal, ElementsAre("root:enable", "a:enable", "other:enable", "other.child:enable", "late:enable",
                                     "b:enable"));
    // Again, now that the lists are kept: the same order.
    a->onEnable = nullptr;
    root->object().SetActive(false);
    journal.clear();
    root->object().SetActive(true);
    EXPECT_THAT(journal, ElementsAre("root:enable", "a:enable", "b:enable", "late:enable"));
}

// Steps run while a tree is torn down (disable and destroy steps) that activate another tree,
// make a new one and ask for more destroys: the whole tree still goes, the others as asked.
TEST_F(KeptLists, TeardownReenteredFromDisableAndDestroySteps) {
    Hook* root = Make("root");
    Hook* a = Make("a", &root->object());
    Hook* b = Make("b", &root->object());
    Make("b.child", &b->object());
    Hook* other = Make("other");
    Make("other.child", &other->object());
    other->object().SetActive(false);
    Hook* victim = Make("victim");
    Frames(1);
    a->onDisable = [&] { other->object().SetActive(true); };
    a->onDestroy = [&] {
        Hook* made = Make("made");
        Make("made.child", &made->object());
        world.Destroy(&victim->object());
    };
    Handle<Object> rootHandle(&root->object()), bChild(world.FindByName("b.child")), victimHandle(&victim->object());
    journal.clear();
    world.Destroy(&root->object());
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("root:disable", "a:disable", "other:enable", "other.child:enable", "b:disable",
                                     "b.child:disable", "root:destroy", "a:destroy", "made:enable", "made.child:enable",
                                     "b:destroy", "b.child:destroy", "victim:disable", "victim:destroy"));
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(bChild);
    EXPECT_FALSE(victimHandle);
    ASSERT_NE(world.FindByName("made.child"), nullptr);
    EXPECT_NE(world.FindByName("other.child"), nullptr);
    // Later frames start what was made and destroy again through the kept lists.
    journal.clear();
    world.Destroy(&other->object());
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("made:start", "made.child:start", "other:disable", "other.child:disable",
                                     "other:destroy", "other.child:destroy"));
}

// A start step that makes a behaviour and a template copy whose enable step copies another:
// everything made starts in the same frame's pass, in the order their enable steps ended, and
// every copy is enabled before it returns.
TEST_F(KeptLists, StartsAndBatchesReentered) {
    auto inner = MakeTemplate("inner", [this](Object& o) { o.AddComponent<Hook>(journal, "inner"); });
    auto outer = MakeTemplate("outer", [this, inner](Object& o) {
        o.AddComponent<Hook>(journal, "outer")->onEnable = [this, inner] {
            world.Instantiate(inner);
            journal.push_back("inner copied");
        };
    });
    Hook* first = Make("first");
    first->onStart = [&] {
        Make("second");
        world.Instantiate(outer);
        journal.push_back("outer copied");
    };
    journal.clear();
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("first:start", "second:enable", "outer:enable", "inner:enable", "inner copied",
                                     "outer copied", "second:start", "inner:start", "outer:start"));
}

// A delayed destroy runs among the delayed calls by its due time and scheduling order, of an
// object or of one component, and does nothing once its target is gone. Components asked to go
// go first at the frame's end, then objects in the order asked.
TEST_F(KeptLists, DelayedDestroysRunInDueOrder) {
    Hook* early = Make("early");
    Hook* late = Make("late");
    Hook* part = Make("part");
    Hook* gone = Make("gone");
    Frames(1);
    early->Invoke("Ping", 0.5f);
    world.Destroy(&early->object(), 0.5f);  // after its call: the call runs
    world.Destroy(&late->object(), 0.5f);
    late->Invoke("Ping", 0.5f);  // after the destroy request: it does not
    world.Destroy(part, 0.5f);
    world.Destroy(&gone->object(), 0.5f);
    world.Destroy(&gone->object());
    journal.clear();
    Frames(29);
    EXPECT_THAT(journal, ElementsAre("gone:disable", "gone:destroy"));
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("early:ping", "part:disable", "part:destroy", "early:disable", "early:destroy",
                                     "late:disable", "late:destroy"));
    EXPECT_NE(world.FindByName("part"), nullptr);  // only its component went
    EXPECT_EQ(world.FindByName("early"), nullptr);
}

// The due calls of a frame run from a list kept between frames, which takes room for the whole
// pending list when that grows. A due call that schedules many calls (growing the pending list
// while the due ones run) has them wait for a later frame, even with no delay; one that cancels
// a call due in the same run stops it. Run twice, so the second round uses the kept room.
TEST_F(KeptLists, DueCallsScheduleAndCancelWhileTheyRun) {
    Hook* owner = Make("owner");
    Frames(1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        journal.clear();
        world.ScheduleCall(nullptr, nullptr, 0.05f, [&] {
            journal.push_back("first");
            owner->CancelInvoke("Ping");
            for (int i = 0; i < 40; ++i)
                world.ScheduleCall(nullptr, nullptr, 0, [&, i] { journal.push_back(std::to_string(i)); });
            world.ScheduleCall(nullptr, nullptr, 0.05f, [&] { journal.push_back("later"); });
        });
        owner->Invoke("Ping", 0.05f);  // due in the same run, after the call that cancels it
        world.ScheduleCall(nullptr, nullptr, 0.05f, [&] { journal.push_back("second"); });
        while (journal.empty()) Frames(1);
        EXPECT_THAT(journal, ElementsAre("first", "second"));
        journal.clear();
        Frames(1);
        ASSERT_EQ(journal.size(), 40u);
        for (int i = 0; i < 40; ++i) EXPECT_EQ(journal[i], std::to_string(i));
        journal.clear();
        while (journal.empty()) Frames(1);
        EXPECT_THAT(journal, ElementsAre("later"));
        EXPECT_EQ(world.PendingCallCount(), 0u);
    }
}

TEST_F(KeptLists, LiveObjectsListWhatAllObjectsLists) {
    Hook* a = Make("a");
    Make("a.child", &a->object());
    Hook* b = Make("b");
    b->object().SetActive(false);
    Make("c");
    Frames(1);
    world.Destroy(&a->object());
    auto names = [&] {
        std::vector<std::string> out;
        for (Object* o : world.LiveObjects()) {
            out.push_back(o->Name());
            if (o->Name() == "c") world.CreateObject("made while listing");
        }
        return out;
    };
    // Destroy-requested and inactive objects are listed until they go; ones made meanwhile wait.
    EXPECT_THAT(names(), ElementsAre("a", "a.child", "b", "c"));
    Frames(1);
    EXPECT_THAT(names(), ElementsAre("b", "c", "made while listing"));
    std::vector<std::string> all;
    for (Object* o : world.AllObjects()) all.push_back(o->Name());
    EXPECT_THAT(all, ElementsAre("b", "c", "made while listing", "made while listing"));
}

}  // namespace
}  // namespace engine
