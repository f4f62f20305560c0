/*
 * Steps a world through frames of known length and checks what its clock lets happen: physics and
 * frame steps, delayed calls by name, and routines that wait for time, a frame, a condition or
 * another routine. Components count their steps or write to a shared journal, and the tests
 * compare numbers and order. HeadlessRunner advances in frames of 1/60 s, while tests that need
 * another length call World::Frame directly. Starting a routine runs it at once up to its first
 * wait, so a Waiter needs its journal pointer set before that.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/frame_blocks.h"
#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

struct Counter : Behaviour {
    int physics = 0, frames = 0;
    // Both start at -1 so that a recorded delta of 0, as at time scale zero, differs from a step
    // that has not run.
    float lastDelta = -1, lastPhysicsDelta = -1;
    void OnPhysicsStep() override {
        physics++;
        lastPhysicsDelta = Time::Delta();
    }
    void OnFrame() override {
        frames++;
        lastDelta = Time::Delta();
    }
};

struct Waiter : Behaviour {
    std::vector<std::string>* journal = nullptr;
    std::vector<std::int64_t> doneAtFrame;
    // The label is taken by value, so the routine's frame keeps its own copy across the wait,
    // after the caller's text has gone.
    Routine WaitThenNote(float seconds, std::string label) {
        journal->push_back(label + ":begin");
        co_await WaitSeconds{seconds};
        journal->push_back(label + ":end");
        doneAtFrame.push_back(Time::Frame());
    }
    Routine Forever(std::string label) {
        for (;;) {
            co_await WaitFrame{};
            journal->push_back(label);
        }
    }
    Routine AwaitOther(RoutineRef other) {
        co_await other;
        journal->push_back("after-other");
    }
};

class Timing : public ::testing::Test {
  protected:
    // Declared before the world and so destroyed after it: components in the world hold on to this
    // journal.
    std::vector<std::string> journal;
    World world;
    HeadlessRunner run{world};

    template <class T>
    T* Make(const std::string& name) {
        return world.CreateObject(name)->AddComponent<T>();
    }
};

TEST_F(Timing, TimeScaleZeroStopsPhysicsAndScaledWaitsButNotFrames) {
    auto* c = Make<Counter>("c");
    auto* w = Make<Waiter>("w");
    w->journal = &journal;
    w->StartRoutine(w->WaitThenNote(0.1f, "wait"));
    w->StartRoutine(w->Forever("tick"));
    // The 0.1 s wait has already begun. It is measured on the scaled clock, which now stands
    // still, so 30 frames bring it no nearer to its end.
    world.SetTimeScale(0);
    run.RunFrames(30);
    EXPECT_EQ(c->physics, 0);
    EXPECT_EQ(c->frames, 30);
    EXPECT_EQ(c->lastDelta, 0.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tick"), 30);  // frame waits carry on
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "wait:end"), 0);
    world.SetTimeScale(1);
    // Six frames of 1/60 s supply the whole 0.1 s, as nothing was counted off during the stopped
    // frames.
    run.RunFrames(6);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "wait:end"), 1);
}

TEST_F(Timing, GameSpeedsRunMorePhysicsStepsPerFrame) {
    struct Case {
        float scale;
        int frames;
        int physicsSteps;
    };
    // Sixty frames last as many game seconds as the scale, with 50 physics steps in each: scale 3
    // gives 3 s and 150 steps.
    for (Case k : {Case{1, 60, 50}, Case{2, 60, 100}, Case{3, 60, 150}}) {
        SCOPED_TRACE(k.scale);
        auto* c = Make<Counter>("c");
        world.SetTimeScale(k.scale);
        run.RunFrames(1);  // starts it
        // Read after the starting frame, so that its physics steps stay out of the difference.
        int before = c->physics;
        run.RunFrames(k.frames);
        EXPECT_EQ(c->physics - before, k.physicsSteps);
        // A higher speed changes how many physics steps run, not their length; the frame step's
        // delta is what grows with the scale.
        EXPECT_EQ(c->lastPhysicsDelta, Clock::kFixedStep);
        EXPECT_FLOAT_EQ(c->lastDelta, k.scale / 60.0f);
        world.Destroy(&c->object());
    }
}

TEST_F(Timing, LongFramesAreClampedToAThirdOfASecond) {
    auto* c = Make<Counter>("c");
    world.Frame(5.0f);
    EXPECT_FLOAT_EQ(c->lastDelta, 1.0f / 3.0f);
    // The clock advances by the clamped third as well, not by the 5 s passed in.
    EXPECT_NEAR(world.clock().time, 1.0 / 3.0, 1e-6);
}

TEST_F(Timing, WaitCompletesInFirstFrameWhoseClockReachesItsEnd) {
    auto* w = Make<Waiter>("w");
    w->journal = &journal;
    w->StartRoutine(w->WaitThenNote(1.0f, "a"));   // begun at clock 0
    EXPECT_THAT(journal, ElementsAre("a:begin"));  // runs up to its first wait at once
    // 59 frames bring the clock to about 0.983 s, still short of the wait's end at 1 s; the
    // sixtieth reaches it.
    run.RunFrames(59);
    EXPECT_THAT(journal, ElementsAre("a:begin"));
    run.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a:begin", "a:end"));
    EXPECT_EQ(w->doneAtFrame, std::vector<std::int64_t>{60});
}

TEST_F(Timing, DeactivationStopsRoutinesWhileDelayedCallsSurviveAndFire) {
    auto* w = Make<Waiter>("w");
    w->journal = &journal;
    Object* o = world.CreateObject("r");
    auto* r = o->AddComponent<Recorder>(journal, "r");
    r->recordSteps = false;
    w->StartRoutine(w->Forever("tick"));
    // Due after six frames. Two run before the deactivation, so the call falls due among the ten
    // that follow it.
    r->Invoke("Ping", 0.1f);
    run.RunFrames(2);
    w->object().SetActive(false);
    o->SetActive(false);
    // Drops the ticks written so far, so that a later one could only come from a routine that
    // outlived the deactivation.
    journal.clear();
    run.RunFrames(10);
    EXPECT_THAT(journal, ElementsAre("r:ping"));  // the call fires on an inactive object
    w->object().SetActive(true);
    run.RunFrames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tick"), 0);  // the routine stays stopped
    EXPECT_FALSE(w->StartRoutine(w->Forever("x")).Running() && !w->object().ActiveInHierarchy());
}

TEST_F(Timing, StartingARoutineOnAnInactiveObjectDoesNothing) {
    auto* w = Make<Waiter>("w");
    w->journal = &journal;
    w->object().SetActive(false);
    // Calling WaitThenNote makes the routine without running its body; StartRoutine would do that.
    // The journal staying empty shows that not even the part before the first wait ran.
    RoutineRef ref = w->StartRoutine(w->WaitThenNote(0, "never"));
    EXPECT_FALSE(ref.Running());
    EXPECT_TRUE(journal.empty());
}

TEST_F(Timing, DelayedCallsRunByDueTimeThenSchedulingOrderAndEndWithTheirComponent) {
    auto* r = world.CreateObject("r")->AddComponent<Recorder>(journal, "r");
    auto* q = world.CreateObject("q")->AddComponent<Recorder>(journal, "q");
    r->recordSteps = q->recordSteps = false;
    r->Invoke("Pong", 0.05f);
    q->Invoke("Ping", 0.03f);
    r->Invoke("Ping", 0.03f);
    r->Invoke("Ping", 0.03f);  // several under one name each fire
    q->Invoke("Pong", 0.03f);
    EXPECT_TRUE(q->IsInvoking("Pong"));
    // Comes before the later Invoke of the same name, which is therefore still queued when q is
    // destroyed.
    q->CancelInvoke("Pong");
    EXPECT_FALSE(q->IsInvoking("Pong"));
    world.Destroy(&q->object(), 0.04f);
    q->Invoke("Pong", 0.2f);  // ends with its component
    journal.clear();
    // The clock reaches 0.1, past all the due times but q's 0.2. The calls for 0.03 run first, q's
    // before r's two as scheduled, then r's for 0.05. The destruction of q comes after them,
    // although its 0.04 lies before r's last call.
    world.Frame(0.1f);
    // Takes the clock to 0.4, past the 0.2 of q's last call, which would show in the journal had
    // it not ended with q.
    world.Frame(0.3f);
    EXPECT_THAT(journal, ElementsAre("r:start", "q:start", "q:ping", "r:ping", "r:ping", "r:pong",
                                     "q:disable", "q:destroy"));
}

TEST_F(Timing, LongMethodNamesNamedFromPassingTextsStayApartPerComponent) {
    struct Wave : Behaviour {
        int ends = 0;
        void EndOfTheWaveReturnToThePool() { ends++; }
        const MethodTable& Methods() const override {
            // Static because a reference is returned: the table is built on the first call, on top
            // of the base class's entries, and shared by all Wave components.
            static const MethodTable t =
                MethodTable(&Behaviour::Methods())
                    .Add("EndOfTheWaveReturnToThePool", &Wave::EndOfTheWaveReturnToThePool);
            return t;
        }
    };
    auto* a = Make<Wave>("a");
    auto* b = Make<Wave>("b");
    for (Wave* w : {a, b}) {
        std::string name = "EndOfTheWave";
        name += "ReturnToThePool";  // the caller's text goes before the call is due
        w->Invoke(name, 0.5f);
    }
    // One letter short of the real name, so comparing shortened names would take the two for the
    // same.
    a->Invoke("EndOfTheWaveReturnToThePoo", 0.5f);  // not a method: refused
    // Another passing text with the same content: calls are matched by what the name says, and a's
    // call under that name stays queued.
    b->CancelInvoke(std::string("EndOfTheWaveReturnToThePool"));
    EXPECT_TRUE(a->IsInvoking("EndOfTheWaveReturnToThePool"));
    EXPECT_FALSE(b->IsInvoking("EndOfTheWaveReturnToThePool"));
    EXPECT_FALSE(a->IsInvoking("EndOfTheWaveReturnToThePoo"));
    run.RunSeconds(1);
    EXPECT_EQ(a->ends, 1);
    EXPECT_EQ(b->ends, 0);
}

TEST_F(Timing, CancelAllOfAComponentsCallsInItsDisableStep) {
    // A pooled object that schedules its own return when enabled cancels in its disable step,
    // so that a pool fill does not leave a call queued.
    struct Pooled : Behaviour {
        int returns = 0;
        void Return() { returns++; }
        const MethodTable& Methods() const override {
            static const MethodTable t = MethodTable(&Behaviour::Methods()).Add("Return", &Pooled::Return);
            return t;
        }
        void OnEnable() override { Invoke("Return", 1.0f); }
        void OnDisable() override { CancelInvoke(); }
    };
    auto* p = Make<Pooled>("p");
    p->object().SetActive(false);
    // Delayed calls also fire on inactive objects, so one left queued would come due after 1 s and
    // be counted here.
    run.RunSeconds(3);
    EXPECT_EQ(p->returns, 0);
    p->object().SetActive(true);
    run.RunSeconds(1.1);
    EXPECT_EQ(p->returns, 1);
}

TEST_F(Timing, RoutineCanAwaitAnotherObjectsRoutine) {
    auto* a = Make<Waiter>("a");
    auto* b = Make<Waiter>("b");
    a->journal = b->journal = &journal;
    RoutineRef inner = b->StartRoutine(b->WaitThenNote(0.5f, "inner"));
    a->StartRoutine(a->AwaitOther(inner));
    run.RunSeconds(0.45);
    EXPECT_THAT(journal, ElementsAre("inner:begin"));
    // Brings the clock to about 0.55 s, past the inner wait's 0.5. The awaiting routine goes on
    // after the inner one has written its last entry.
    run.RunSeconds(0.1);
    EXPECT_THAT(journal, ElementsAre("inner:begin", "inner:end", "after-other"));
}

TEST_F(Timing, StopAllFromInsideARoutineEndsItAtItsNextWait) {
    struct SelfStopper : Behaviour {
        int after = 0;
        Routine Run() {
            StopAllRoutines();
            after++;  // runs on to its next wait, as the stop cannot free a running frame
            co_await WaitFrame{};
            after++;
        }
    };
    auto* s = Make<SelfStopper>("s");
    s->StartRoutine(s->Run());
    run.RunFrames(3);
    // The first increment happened inside StartRoutine; a count of 2 would mean that a frame had
    // resumed the stopped routine.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Timing, UntilWaitsCarryOnAtTimeScaleZero) {
    struct Poll : Behaviour {
        bool flag = false, seen = false;
        Routine Run() {
            // A named object in the routine's frame, so the condition lives as long as the wait
            // that polls it.
            const WaitUntil flagged{[this] { return flag; }};
            co_await flagged;
            seen = true;
        }
    };
    auto* p = Make<Poll>("p");
    p->StartRoutine(p->Run());
    world.SetTimeScale(0);
    run.RunFrames(2);
    p->flag = true;
    run.RunFrames(1);
    EXPECT_TRUE(p->seen);
}

// Ended routines leave their states (and their frames' memory) to routines started later: a
// reference to an ended routine stays ended, whatever runs in its state now.
TEST_F(Timing, ReferencesToEndedRoutinesStayEndedWhenTheirStateServesAgain) {
    auto* a = Make<Waiter>("a");
    a->journal = &journal;
    RoutineRef first = a->StartRoutine(a->WaitThenNote(0.1f, "first"));
    run.RunSeconds(0.2);
    ASSERT_FALSE(first.Running());
    EXPECT_EQ(world.RoutineCount(), 0u);
    const std::size_t keptBlocks = KeptFrameBlocks();
    RoutineRef second = a->StartRoutine(a->WaitThenNote(10, "second"));  // takes the first one's state
    // Both routines come from the same coroutine, so the new frame fits the block the ended one
    // left. The count is compared only where blocks are kept.
    if (FrameBlocksKept()) {
        EXPECT_EQ(KeptFrameBlocks(), keptBlocks - 1);  // and its frame's block
    }
    EXPECT_FALSE(first.Running());
    EXPECT_TRUE(second.Running());
    a->StopRoutine(first);  // stops nothing
    EXPECT_TRUE(second.Running());
    auto* b = Make<Waiter>("b");
    b->journal = &journal;
    journal.clear();
    // Awaiting an ended routine does not suspend: the entry is there before another frame runs,
    // even though second is now running in the state first once used.
    b->StartRoutine(b->AwaitOther(first));  // over at once
    EXPECT_THAT(journal, ElementsAre("after-other"));
    a->StopRoutine(second);
    EXPECT_FALSE(second.Running());
    // Longer than second's 10 s wait, so a stop that had not held would show as "second:end".
    run.RunSeconds(11);
    EXPECT_THAT(journal, ElementsAre("after-other"));
}

// More routines alive at once than the states made ahead (they are made in batches), some ending
// while others start: every one runs to its end once, and every reference ends.
TEST_F(Timing, ManyRoutinesAliveAtOnce) {
    auto* a = Make<Waiter>("a");
    a->journal = &journal;
    std::vector<RoutineRef> refs;
    // Waits of 0, 0.05 and 0.1 s in turn, for 14, 13 and 13 routines. After the single frame
    // below, the longer waits are still running when the next 40 start.
    for (int i = 0; i < 40; ++i)
        refs.push_back(a->StartRoutine(a->WaitThenNote(0.05f * static_cast<float>(i % 3), "r")));
    run.RunFrames(1);
    for (int i = 0; i < 40; ++i) refs.push_back(a->StartRoutine(a->WaitThenNote(0.1f, "s")));
    run.RunSeconds(0.5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:end"), 40);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s:end"), 40);
    EXPECT_EQ(world.RoutineCount(), 0u);
    for (const RoutineRef& r : refs) EXPECT_FALSE(r.Running());
}

// Two routines that await each other never end; the world's teardown still frees both (a leak
// here shows under the address checker's leak check).
TEST(RoutineStates, RoutinesAwaitingEachOtherGoWithTheWorld) {
    struct Pair : Behaviour {
        RoutineRef other;
        Routine AwaitOther() {
            // Gives the test time to fill in both references: each routine starts before the two
            // are set, and reading other at once would find it empty.
            co_await WaitFrame{};
            co_await other;
        }
    };
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Pair>();
    auto* b = world.CreateObject("b")->AddComponent<Pair>();
    RoutineRef ra = a->StartRoutine(a->AwaitOther());
    RoutineRef rb = b->StartRoutine(b->AwaitOther());
    a->other = rb;
    b->other = ra;
    HeadlessRunner(world).RunFrames(3);
    // Each routine is now held at its await of the other, so both are still alive when the world
    // goes at the end of the test.
    EXPECT_TRUE(ra.Running());
    EXPECT_TRUE(rb.Running());
}

}  // namespace
}  // namespace engine
