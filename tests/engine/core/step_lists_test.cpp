#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes "<label>:<step>" for the steps its class has; the classes below override a few each.
class Noting : public Behaviour {
  public:
    Noting(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Note(const char* step) { journal_.push_back(label_ + ":" + step); }

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

struct NoSteps : Noting {
    using Noting::Noting;
};
struct LateOnly : Noting {
    using Noting::Noting;
    void OnLateFrame() override { Note("late"); }
};
class PrivateFrame : public Noting {
  public:
    using Noting::Noting;

  private:
    void OnFrame() override { Note("frame"); }
};
class ProtectedPhysicsBase : public Noting {
  public:
    using Noting::Noting;

  protected:
    void OnPhysicsStep() override { Note("physics"); }
};
struct InheritsPhysics : ProtectedPhysicsBase {
    using ProtectedPhysicsBase::ProtectedPhysicsBase;
};
// Calls the empty base step from its own: still its own step.
struct CallsBaseFrame : Noting {
    using Noting::Noting;
    void OnFrame() override {
        Behaviour::OnFrame();
        Note("frame");
    }
};

static_assert(OwnSteps<NoSteps>::mask == 0);
static_assert(OwnSteps<LateOnly>::mask == Behaviour::kLateStep);
static_assert(OwnSteps<PrivateFrame>::mask == Behaviour::kFrameStep);
static_assert(OwnSteps<InheritsPhysics>::mask == Behaviour::kPhysicsStep);
static_assert(OwnSteps<CallsBaseFrame>::mask == Behaviour::kFrameStep);

class StepLists : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    World world;

    template <class T>
    T* Make(const std::string& label) {
        return world.CreateObject(label)->AddComponent<T>(journal, label);
    }
};

TEST_F(StepLists, EachStepRunsTheClassesThatHaveItInCreationOrder) {
    Make<LateOnly>("a");
    Make<NoSteps>("n");
    Make<PrivateFrame>("b");
    Make<InheritsPhysics>("c");
    Make<CallsBaseFrame>("d");
    Make<LateOnly>("e");
    world.Frame(0.02f);
    EXPECT_THAT(journal, ElementsAre("c:physics", "b:frame", "d:frame", "a:late", "e:late"));
}

// Does one thing to its target in its frame step, once.
struct Meddler : Behaviour {
    std::function<void()> act;
    void OnFrame() override {
        if (auto a = std::exchange(act, nullptr)) a();
    }
};

TEST_F(StepLists, ChangesDuringAFrameStepReachTheRestOfTheFrame) {
    auto* meddler = world.CreateObject("m")->AddComponent<Meddler>();
    auto* doomed = Make<LateOnly>("doomed");
    auto* disabled = Make<PrivateFrame>("disabled");
    auto* deactivated = Make<LateOnly>("deactivated");
    Make<LateOnly>("kept");
    world.Frame(1.0f / 60);  // starts them all
    journal.clear();

    meddler->act = [&] {
        world.Destroy(&doomed->object());
        disabled->SetEnabled(false);
        deactivated->object().SetActive(false);
        Make<LateOnly>("late-comer");  // not started before the next frame
    };
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("kept:late"));

    journal.clear();
    disabled->SetEnabled(true);
    deactivated->object().SetActive(true);
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("disabled:frame", "deactivated:late", "kept:late", "late-comer:late"));
}

TEST_F(StepLists, DestroyingManyKeepsTheOthersInOrder) {
    std::vector<LateOnly*> made;
    for (int i = 0; i < 9; ++i) made.push_back(Make<LateOnly>(std::to_string(i)));
    for (int i : {0, 4, 5, 8}) world.Destroy(&made[i]->object());
    world.Destroy(made[2]);  // the component alone
    world.Frame(1.0f / 60);
    journal.clear();
    Make<LateOnly>("new");
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("1:late", "3:late", "6:late", "7:late", "new:late"));
}

// Runs its work in the physics step or the frame step it is given, once.
struct StepMeddler : Behaviour {
    std::function<void()> inPhysics, inFrame;
    void OnPhysicsStep() override {
        if (auto a = std::exchange(inPhysics, nullptr)) a();
    }
    void OnFrame() override {
        if (auto a = std::exchange(inFrame, nullptr)) a();
    }
};
struct EveryStep : Noting {
    using Noting::Noting;
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

// Behaviours made while a step list runs join every list after the ones made before them, by
// the next pass: one made in a physics step starts before the frame steps and takes its frame
// step in the same frame; one made and destroyed in a step never steps.
TEST_F(StepLists, MadeDuringAStepJoinTheListsInCreationOrder) {
    auto* meddler = world.CreateObject("m")->AddComponent<StepMeddler>();
    Make<EveryStep>("old");
    world.Frame(0.02f);
    journal.clear();

    meddler->inPhysics = [&] {
        Make<EveryStep>("p1");
        Make<LateOnly>("p2");
        world.Destroy(&Make<EveryStep>("gone")->object());
    };
    meddler->inFrame = [&] { Make<EveryStep>("f"); };
    world.Frame(0.02f);
    EXPECT_THAT(journal,
                ElementsAre("old:physics", "old:frame", "p1:frame", "old:late", "p1:late", "p2:late"));

    journal.clear();
    world.Frame(0.02f);
    EXPECT_THAT(journal, ElementsAre("old:physics", "p1:physics", "f:physics", "old:frame", "p1:frame",
                                     "f:frame", "old:late", "p1:late", "p2:late", "f:late"));
}

}  // namespace
}  // namespace engine
