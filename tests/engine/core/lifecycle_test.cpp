/*
 * Pins down when a behaviour's steps run, by comparing a journal of Recorder entries with the
 * exact expected order. Creation and enabling happen at once inside the call that makes or
 * activates an object, start waits for a frame, and destroys and scene loads take effect at a
 * frame's end. Tests clear the journal after their setup, so that only the steps under test remain
 * in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

class LifeCycle : public ::testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    World world;

    Recorder* MakeRecorded(const std::string& label, Transform* parent = nullptr) {
        Object* o = world.CreateObject(label, parent);
        return o->AddComponent<Recorder>(journal, label);
    }
    // The function given to MakeTemplate runs later, when a copy is made, so it holds label by
    // value; the reference parameter may be gone by then.
    TemplateRef RecorderTemplate(const std::string& label) {
        return MakeTemplate(label,
                            [this, label](Object& root) { root.AddComponent<Recorder>(journal, label); });
    }
};

TEST_F(LifeCycle, FrameRunsItsStepsInTheFixedOrder) {
    Recorder* r = MakeRecorded("a");
    // The delay is shorter than the 0.02 s frame below, so the call is due within that single
    // frame.
    r->Invoke("Ping", 0.01f);
    struct Routines : Behaviour {
        Recorder* r = nullptr;
        Routine Tick() {
            co_await WaitFrame{};
            r->Note("routine");
        }
    };
    auto* host = world.CreateObject("host")->AddComponent<Routines>();
    host->r = r;
    // Started before the frame, the routine is already waiting at WaitFrame, so it resumes in the
    // very next frame, after due calls and before the late step.
    host->StartRoutine(host->Tick());
    Object* doomed = world.CreateObject("doomed");
    doomed->AddComponent<Recorder>(journal, "d");
    // Requested before the first frame, so this object gets no start or frame step, only the
    // disable and destroy at the end.
    world.Destroy(doomed);
    journal.clear();

    // At 0.02 s this frame includes one physics step; the tests that pass 1/60 s (about 0.0167) to
    // their first frame see none.
    world.Frame(0.02f);
    EXPECT_THAT(journal, ElementsAre("a:start", "a:physics", "a:frame", "a:ping", "a:routine", "a:late",
                                     "d:disable", "d:destroy"));
}

TEST_F(LifeCycle, TemplateCopyCreatesAndEnablesBeforeReturningAndStartsLater) {
    auto t = RecorderTemplate("copy");
    Object* o = world.Instantiate(t, {1, 2, 3}, Quaternion::Identity());
    EXPECT_THAT(journal, ElementsAre("copy:create", "copy:enable"));
    auto* r = o->GetComponent<Recorder>();
    // Start has not run when Instantiate returns, so fieldAtStart ends up as 7 and not the default
    // 0.
    r->field = 7;  // the caller sets fields before the start step
    EXPECT_EQ(o->transform().Position(), (Vector3{1, 2, 3}));
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("copy:create", "copy:enable", "copy:start", "copy:frame", "copy:late"));
    EXPECT_EQ(r->fieldAtStart, 7);
}

TEST_F(LifeCycle, InactiveObjectIsCreatedAtItsFirstActivation) {
    auto t = MakeTemplate("sleeper", [this](Object& root) {
        root.AddComponent<Recorder>(journal, "s");
        // Switching the root off while the template is being built holds back even the create step
        // until SetActive(true).
        root.SetActive(false);
    });
    Object* o = world.Instantiate(t);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("s:create", "s:enable"));
}

TEST_F(LifeCycle, PoolFillRunsCreateEnableDisableAndStartsOnlyAfterLaterActivation) {
    Object* o = world.Instantiate(RecorderTemplate("p"));
    // Disabled before any frame ran, the copy still owes its start step. The five frames must not
    // deliver it; the first frame after reactivation does.
    o->SetActive(false);
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("p:create", "p:enable", "p:disable"));
    journal.clear();
    o->SetActive(true);
    o->GetComponent<Recorder>()->field = 3;
    // Leaves the frame and late steps out of the journal, so the expected list holds just enable
    // and start.
    o->GetComponent<Recorder>()->recordSteps = false;
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("p:enable", "p:start"));
    EXPECT_EQ(o->GetComponent<Recorder>()->fieldAtStart, 3);
}

TEST_F(LifeCycle, ComponentsOfOneObjectStartInTheOrderTheyWereAdded) {
    Object* o = world.CreateObject("unit");
    for (auto label : {"first", "second", "third"})
        o->AddComponent<Recorder>(journal, label)->recordSteps = false;
    journal.clear();
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("first:start", "second:start", "third:start"));
}

TEST_F(LifeCycle, StartStepMayDeactivateItsOwnObject) {
    Object* o = world.CreateObject("unit");
    auto* a = o->AddComponent<Recorder>(journal, "a");
    auto* b = o->AddComponent<Recorder>(journal, "b");
    // Deactivating the object from a's start leaves b enabled but not started: b gets a disable
    // without a start. After reactivation only b starts, since a has had its one start.
    a->deactivateOnStart = true;
    a->recordSteps = b->recordSteps = false;
    journal.clear();
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("a:start", "a:disable", "b:disable"));
    EXPECT_FALSE(o->ActiveInHierarchy());

    journal.clear();
    o->SetActive(true);
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("a:enable", "b:enable", "b:start"));
}

TEST_F(LifeCycle, SceneLoadCreatesEverythingBeforeAnyStartAndKeepsKeptObjects) {
    SceneRegistry registry;
    world.UseSceneRegistry(registry);
    // Registering only stores the function under an index and a name; the objects are made when
    // the scene is loaded.
    registry.Register(0, "first", [this](World& w) {
        w.CreateObject("old")->AddComponent<Recorder>(journal, "old")->recordSteps = false;
        Object* kept = w.CreateObject("kept");
        kept->AddComponent<Recorder>(journal, "kept")->recordSteps = false;
        kept->KeepAcrossLoads();
    });
    registry.Register(1, "second", [this](World& w) {
        for (auto label : {"x", "y"})
            w.CreateObject(label)->AddComponent<Recorder>(journal, label)->recordSteps = false;
        // Needs x to be findable while the scene is still being built, so the loop above must come
        // first. The child has no Recorder and adds nothing to the journal.
        w.CreateObject("child", &w.FindByName("x")->transform());
    });
    // Unlike LoadScene below, this builds the scene at once, so the following frame already starts
    // its objects.
    world.LoadSceneNow(0);
    world.Frame(1.0f / 60);
    journal.clear();

    EXPECT_TRUE(world.LoadScene("second"));
    EXPECT_EQ(world.ActiveSceneName(), "first");  // takes effect at the end of the frame
    world.Frame(1.0f / 60);
    // The old scene is torn down before the new one is built, and x and y wait for the next frame
    // to start. The kept object writes nothing because it is neither disabled nor made again.
    EXPECT_THAT(journal,
                ElementsAre("old:disable", "old:destroy", "x:create", "x:enable", "y:create", "y:enable"));
    EXPECT_EQ(world.ActiveSceneName(), "second");
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    journal.clear();
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("x:start", "y:start"));
    EXPECT_NE(world.FindByName("kept"), nullptr);
    EXPECT_EQ(world.FindByName("old"), nullptr);
    EXPECT_FALSE(world.LoadScene(5));
}

TEST_F(LifeCycle, DestroyTakesEffectAtFrameEndAndHandlesThenReadEmpty) {
    Recorder* r = MakeRecorded("v");
    Object* child = world.CreateObject("child", &r->transform());
    Handle<Object> handle(&r->object());
    Handle<Object> childHandle(child);
    Handle<Recorder> componentHandle(r);
    world.Frame(1.0f / 60);
    journal.clear();

    world.Destroy(&r->object());
    EXPECT_TRUE(handle);  // the request's caller finishes with it
    // Lookup by name skips the object as soon as its destroy is requested, while handles stay
    // valid until the frame ends.
    EXPECT_EQ(world.FindByName("v"), nullptr);
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("v:disable", "v:destroy"));  // no step after the request
    EXPECT_FALSE(handle);
    // The request named only the parent; its child and its component go with it.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
}

TEST_F(LifeCycle, CopyThatDestroysItselfWhileCreatedNeverStarts) {
    auto t = MakeTemplate("self", [this](Object& root) {
        root.AddComponent<Recorder>(journal, "self")->destroySelfOnCreate = true;
    });
    world.Instantiate(t);
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    // The request made during create also suppresses the enable step, so there is no matching
    // disable either.
    EXPECT_THAT(journal, ElementsAre("self:create", "self:destroy"));
}

TEST_F(LifeCycle, DelayedDestroyWaitsScaledTime) {
    Recorder* r = MakeRecorded("late");
    r->recordSteps = false;
    Handle<Object> h(&r->object());
    // The runner's frames add up to the delay: 29 frames of 1/60 s make about 0.483 s, which is
    // too early, and the 30th reaches 0.5 s.
    world.Destroy(&r->object(), 0.5f);
    HeadlessRunner run(world);
    run.RunFrames(29);
    EXPECT_TRUE(h);
    run.RunFrames(1);
    EXPECT_FALSE(h);
}

TEST_F(LifeCycle, DestroyingOneComponentLeavesTheObject) {
    Recorder* r = MakeRecorded("c");
    Object* o = &r->object();
    world.Frame(1.0f / 60);
    journal.clear();
    // Given a component and not its object, Destroy removes just that component; the object can
    // still be found by name.
    world.Destroy(r);
    world.Frame(1.0f / 60);
    EXPECT_THAT(journal, ElementsAre("c:disable", "c:destroy"));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(world.FindByName("c"), nullptr);
}

}  // namespace
}  // namespace engine
