#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A boss-like unit: walks, hits, fires a salvo and dies.
AnimatorControllerRef MechController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "mech";
    c->AddBool("IsRun").AddBool("IsAttack").AddTrigger("Attack").AddTrigger("IsRocket").AddTrigger("IsDead");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Run", 0.8f, true).AddEvent(0.2f, "WalkSound1").AddEvent(0.6f, "WalkSound2");
    c->AddState("Attack", 1.0f)
        .AddEvent(0.25f, "AttackMuzzleLeft")
        .AddEvent(0.5f, "AttackMuzzleRight")
        .AddEvent(1.0f, "AttackEnd");
    c->AddState("Rocket", 2.0f).AddEvent(0.2f, "StartLaunchCoroutine").AddEvent(2.0f, "EndLaunch");
    c->AddState("Dead", 1.5f);
    c->AddTransition("Idle", "Run").When("IsRun");
    c->AddTransition("Run", "Idle").When("IsRun", ConditionMode::IfNot);
    c->AddTransition("Idle", "Attack").When("Attack");
    c->AddTransition("Attack", "Idle").AtExitTime(1);
    c->AddTransition("Rocket", "Idle").AtExitTime(1);
    c->AddAnyStateTransition("Rocket").When("IsRocket");
    c->AddAnyStateTransition("Dead").When("IsDead");
    return c;
}

// Writes each animation event it receives into a shared journal.
struct Listener : Behaviour {
    Listener(std::vector<std::string>& j, std::string l) : journal(j), label(std::move(l)) {}
    std::vector<std::string>& journal;
    std::string label;
    std::function<void(const std::string&)> onEvent;

    void Note(const std::string& what) {
        journal.push_back(label + ":" + what);
        if (onEvent) onEvent(what);
    }
    void AttackMuzzleLeft() { Note("AttackMuzzleLeft"); }
    void AttackMuzzleRight() { Note("AttackMuzzleRight"); }
    void AttackEnd() { Note("AttackEnd"); }
    void StartLaunchCoroutine() { Note("StartLaunchCoroutine"); }
    void EndLaunch() { Note("EndLaunch"); }
    void WalkSound1() { Note("WalkSound1"); }
    void WalkSound2() { Note("WalkSound2"); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    void Scale(float f) { Note("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { Note("Say " + s); }

    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable(&Behaviour::Methods())
                                         .Add("AttackMuzzleLeft", &Listener::AttackMuzzleLeft)
                                         .Add("AttackMuzzleRight", &Listener::AttackMuzzleRight)
                                         .Add("AttackEnd", &Listener::AttackEnd)
                                         .Add("StartLaunchCoroutine", &Listener::StartLaunchCoroutine)
                                         .Add("EndLaunch", &Listener::EndLaunch)
                                         .Add("WalkSound1", &Listener::WalkSound1)
                                         .Add("WalkSound2", &Listener::WalkSound2)
                                         .Add("Count", &Listener::Count)
                                         .Add("Scale", &Listener::Scale)
                                         .Add("Say", &Listener::Say);
        return t;
    }
};

// Knows only the footsteps.
struct FootstepsOnly : Behaviour {
    int steps = 0;
    void WalkSound1() { ++steps; }
    const MethodTable& Methods() const override {
        static const MethodTable t =
            MethodTable(&Behaviour::Methods()).Add("WalkSound1", &FootstepsOnly::WalkSound1);
        return t;
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sink = AddLogSink([this](LogLevel, std::string_view m) { logs.emplace_back(m); });
        SetLogToStderr(false);
        unit = world.CreateObject("mech");
        listener = unit->AddComponent<Listener>(journal, "unit");
        animator = unit->AddComponent<Animator>(MechController());
    }
    void TearDown() override {
        RemoveLogSink(sink);
        SetLogToStderr(true);
    }

    std::vector<std::string> journal;
    std::vector<std::string> logs;
    int sink = 0;
    World world;
    HeadlessRunner run{world};
    Object* unit = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolsAndTriggersChooseTheState) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("IsRun", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_TRUE(animator->GetBool("IsRun"));

    // A trigger no transition of this state uses stays set until one can take it.
    animator->SetTrigger("Attack");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_TRUE(animator->GetBool("Attack"));
    animator->SetBool("IsRun", false);
    animator->Advance(0.1f);  // Run -> Idle, then the clip advances; the second check takes the trigger
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->GetBool("Attack"));  // consumed

    animator->SetTrigger("IsDead");
    animator->ResetTrigger("IsDead");
    animator->Advance(0.1f);
    EXPECT_NE(animator->CurrentStateName(), "Dead");
}

// Run leaves on a condition only, with no exit time: the check after the clip's advance still
// sees a parameter that an event handler set during it, in the same step.
TEST_F(AnimatorTest, TheCheckAfterTheAdvanceSeesWhatAHandlerSet) {
    listener->onEvent = [&](const std::string& what) {
        if (what == "WalkSound1") animator->SetBool("IsRun", false);
    };
    animator->SetBool("IsRun", true);
    animator->Advance(0.1f);
    ASSERT_EQ(animator->CurrentStateName(), "Run");
    animator->Advance(0.05f);  // no event reached: nothing changes
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    animator->Advance(0.1f);  // the footstep at 0.2 turns the run off
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // A clip with no events that reaches its exit time hands over in that same step.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1, true);
    c->AddState("Flash", 0.5f);
    c->AddTransition("Flash", "Idle").AtExitTime(1);
    animator->SetController(c);
    animator->Play("Flash");
    animator->Advance(0.4f);
    EXPECT_EQ(animator->CurrentStateName(), "Flash");
    animator->Advance(0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, IntAndFloatConditionsCompareWithTheirThresholds) {
    struct Case {
        ConditionMode mode;
        float threshold;
        int value;
        bool moves;
    };
    const Case cases[] = {
        {ConditionMode::Greater, 2, 3, true},  {ConditionMode::Greater, 2, 2, false},
        {ConditionMode::Less, 2, 1, true},     {ConditionMode::Less, 2, 2, false},
        {ConditionMode::Equals, 2, 2, true},   {ConditionMode::Equals, 2, 3, false},
        {ConditionMode::NotEqual, 2, 3, true}, {ConditionMode::NotEqual, 2, 2, false},
    };
    for (const Case& c : cases) {
        auto data = std::make_shared<AnimatorController>();
        data->AddInt("Level").AddFloat("Blend");
        data->AddState("A", 1, true);
        data->AddState("B", 1, true);
        data->AddState("C", 1, true);
        data->AddTransition("A", "B").When("Level", c.mode, c.threshold);
        data->AddTransition("B", "C").When("Blend", ConditionMode::Greater, 0.5f);
        auto* a = world.CreateObject("int")->AddComponent<Animator>(data);
        a->SetInteger("Level", c.value);
        a->Advance(0.1f);
        EXPECT_EQ(a->CurrentStateName(), c.moves ? "B" : "A") << static_cast<int>(c.mode) << " " << c.value;
        EXPECT_EQ(a->GetInteger("Level"), c.value);
        a->SetFloat("Blend", 0.75f);
        a->Advance(0.1f);
        EXPECT_EQ(a->CurrentStateName(), c.moves ? "C" : "A");
        EXPECT_EQ(a->GetFloat("Blend"), 0.75f);
    }
}

TEST_F(AnimatorTest, TimedEventsCallMethodsByNameWhenTheClipReachesThem) {
    animator->SetTrigger("Attack");
    animator->Advance(0.2f);
    EXPECT_THAT(journal, IsEmpty());
    animator->Advance(0.05f);  // exactly 0.25 s in
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft"));
    animator->Advance(0.5f);
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft", "unit:AttackMuzzleRight"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
    // Reaching the end delivers AttackEnd and hands over to Idle in the same step.
    animator->Advance(0.25f);
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft", "unit:AttackMuzzleRight", "unit:AttackEnd"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsReachEveryBehaviourThatHasTheMethodDisabledOnesIncluded) {
    auto* second = unit->AddComponent<Listener>(journal, "second");
    second->SetEnabled(false);
    auto* feet = unit->AddComponent<FootstepsOnly>();
    animator->SetBool("IsRun", true);
    animator->Advance(0.7f);  // Run at 0.7: both footsteps
    EXPECT_THAT(journal,
                ElementsAre("unit:WalkSound1", "second:WalkSound1", "unit:WalkSound2", "second:WalkSound2"));
    EXPECT_EQ(feet->steps, 1);  // has no WalkSound2: skipped without a word
    EXPECT_THAT(logs, IsEmpty());
}

TEST_F(AnimatorTest, AnEventNoBehaviourHasIsLoggedOnce) {
    auto data = std::make_shared<AnimatorController>();
    data->AddState("Loop", 0.5f, true).AddEvent(0.1f, "Nobody");
    auto* a = world.CreateObject("lonely")->AddComponent<Animator>(data);
    a->Advance(0.4f);
    a->Advance(0.4f);
    a->Advance(0.4f);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& l) { return l.find("Nobody") != std::string::npos; }),
              1);
}

TEST_F(AnimatorTest, EventArgumentsArriveAsIntFloatOrText) {
    auto data = std::make_shared<AnimatorController>();
    data->AddState("Talk", 1.0f)
        .AddEvent(0.1f, "Count", 3)
        .AddEvent(0.2f, "Scale", 1.5f)
        .AddEvent(0.3f, "Say", std::string("hello"));
    animator->SetController(data);
    animator->Advance(0.5f);
    EXPECT_THAT(journal, ElementsAre("unit:Count 3", "unit:Scale 1.500000", "unit:Say hello"));
}

// A delivery reaches the behaviours of its moment, from a list kept between events: one that a
// handler adds waits for the next event, and a handler that swaps the controller leaves the
// event's name and argument to the behaviours after it.
TEST_F(AnimatorTest, ADeliveryReachesTheBehavioursOfItsMoment) {
    auto talk = std::make_shared<AnimatorController>();
    talk->AddState("Talk", 1.0f).AddEvent(0.1f, "Say", std::string("a text longer than a short one"));
    auto quiet = std::make_shared<AnimatorController>();
    quiet->AddState("Still", 1.0f, true);
    listener->onEvent = [&](const std::string&) {
        if (!unit->GetComponent<FootstepsOnly>()) {
            unit->AddComponent<FootstepsOnly>();
            unit->AddComponent<Listener>(journal, "added");
        }
        animator->SetController(quiet);
    };
    unit->AddComponent<Listener>(journal, "after");
    const std::string said = "Say a text longer than a short one";
    animator->SetController(talk);
    animator->Advance(0.15f);
    EXPECT_THAT(journal, ElementsAre("unit:" + said, "after:" + said));
    journal.clear();
    animator->SetController(talk);
    animator->Advance(0.15f);
    EXPECT_THAT(journal, ElementsAre("unit:" + said, "after:" + said, "added:" + said));
}

TEST_F(AnimatorTest, LoopingClipDeliversItsEventsOnEveryCycle) {
    animator->SetBool("IsRun", true);
    animator->Advance(0.05f);                                                     // enters Run and starts it
    for (int i = 0; i < 39; ++i) animator->Advance(0.05f);                        // 2.0 s of Run
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unit:WalkSound1"), 3);  // 0.2, 1.0, 1.8
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unit:WalkSound2"), 2);  // 0.6, 1.4
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-4f);

    // One long step over several cycles delivers each of them in order.
    journal.clear();
    animator->Play("Run");
    animator->Advance(1.85f);
    EXPECT_THAT(journal, ElementsAre("unit:WalkSound1", "unit:WalkSound2", "unit:WalkSound1",
                                     "unit:WalkSound2", "unit:WalkSound1"));

    // An absurd speed neither hangs the step nor overflows the clip's time.
    animator->SetSpeed(1e30f);
    animator->Advance(0.3f);
    animator->Advance(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_LT(animator->StateTime(), 0.8);
}

TEST_F(AnimatorTest, AnInterruptedClipStillDeliversItsEndEventsButNotTheRest) {
    animator->SetTrigger("Attack");
    animator->Advance(0.3f);  // muzzle left fired, right not yet
    animator->SetTrigger("IsRocket");
    animator->Advance(0.1f);  // Attack is cut short by the salvo
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft", "unit:AttackEnd"));
    EXPECT_EQ(animator->CurrentStateName(), "Rocket");

    // The salvo dies before it launched: its end event still comes, its launch does not.
    journal.clear();
    animator->SetTrigger("IsDead");
    animator->Advance(0.1f);
    EXPECT_THAT(journal, ElementsAre("unit:EndLaunch"));
    EXPECT_EQ(animator->CurrentStateName(), "Dead");

    // An event marked as an end event counts as one wherever it sits in the clip.
    auto data = std::make_shared<AnimatorController>();
    data->AddTrigger("Go");
    data->AddState("Swing", 1.0f).AddEvent(0.5f, "AttackEnd", {}, true).AddEvent(0.6f, "AttackMuzzleRight");
    data->AddState("Rest", 1.0f, true);
    data->AddTransition("Swing", "Rest").When("Go");
    animator->SetController(data);
    journal.clear();
    animator->Advance(0.1f);
    animator->SetTrigger("Go");
    animator->Advance(0.1f);
    EXPECT_THAT(journal, ElementsAre("unit:AttackEnd"));
}

// A check that took no transition in a state without an exit time is not judged again until a
// parameter changes or the state does: every way of changing either still hands over at the
// next step, and a value written back unchanged keeps the answer.
TEST_F(AnimatorTest, AChecksAnswerStandsOnlyWhileWhatItJudgedStays) {
    animator->Advance(0.1f);
    animator->SetBool("IsRun", false);  // the same value
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("IsRun", true);
    animator->SetBool("IsRun", false);  // changed and back: judged again, the same answer
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("IsRun", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    animator->Advance(0.1f);
    animator->SetBool("IsRun", false);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Another state with the same parameters: Run leaves at once, as IsRun is off.
    animator->Advance(0.1f);
    animator->Play("Run");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Switched off and on: the defaults and the default state, judged afresh.
    animator->SetBool("IsRun", true);
    unit->SetActive(false);
    unit->SetActive(true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("IsRocket");  // a transition from any state
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Rocket");

    // A new controller with the same state names starts over and is judged afresh.
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("Level");
    c->AddState("Idle", 1, true);
    c->AddState("Run", 1, true);
    c->AddTransition("Idle", "Run").When("Level", ConditionMode::Greater, 1);
    animator->SetController(c);
    animator->Advance(0.1f);
    animator->SetInteger("Level", 1);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetInteger("Level", 2);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
}

TEST_F(AnimatorTest, SwitchingTheUnitOffEndsTheClipAndItComesBackFresh) {
    animator->SetBool("IsAttack", true);
    animator->SetTrigger("Attack");
    animator->Advance(0.3f);
    unit->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft", "unit:AttackEnd"));
    animator->Advance(1.0f);  // stands still while inactive
    EXPECT_EQ(journal.size(), 2u);

    unit->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("IsAttack"));
    EXPECT_EQ(animator->StateTime(), 0);

    // Destruction drops the clip without its end events.
    journal.clear();
    animator->SetTrigger("Attack");
    animator->Advance(0.1f);
    world.Destroy(unit);
    run.RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AnimatorTest, HandlersMayMoveTheAnimatorOnWithoutEventsRepeating) {
    // The hit's end re-arms and swings again at once, from inside the event.
    int swings = 0;
    listener->onEvent = [&](const std::string& what) {
        if (what == "AttackEnd" && ++swings < 3) animator->Play("Attack");
        if (what == "StartLaunchCoroutine") unit->SetActive(false);
    };
    animator->SetTrigger("Attack");
    animator->Advance(1.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unit:AttackEnd"), 1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    animator->Advance(1.0f);
    animator->Advance(1.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unit:AttackEnd"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unit:AttackMuzzleLeft"), 3);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Switched off by its own launch event: the end event comes once, from the switch-off.
    journal.clear();
    animator->SetTrigger("IsRocket");
    animator->Advance(2.5f);
    EXPECT_THAT(journal, ElementsAre("unit:StartLaunchCoroutine", "unit:EndLaunch"));
}

TEST_F(AnimatorTest, TheFrameStepAdvancesInScaledTime) {
    animator->SetTrigger("Attack");
    world.SetTimeScale(0);
    run.RunFrames(60);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");  // paused: not even the trigger is taken
    world.SetTimeScale(2);
    run.RunFrames(15);  // 0.25 s of real time is 0.5 s of game time
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_NEAR(animator->StateTime(), 0.5, 1e-5);
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft", "unit:AttackMuzzleRight"));

    animator->SetSpeed(0);
    run.RunFrames(30);
    EXPECT_NEAR(animator->StateTime(), 0.5, 1e-5);
    animator->SetSpeed(1);
    animator->SetEnabled(false);  // a disabled animator ends its clip and stands still
    EXPECT_THAT(journal, ElementsAre("unit:AttackMuzzleLeft", "unit:AttackMuzzleRight", "unit:AttackEnd"));
    run.RunFrames(30);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
    animator->SetBool("IsFlying", true);
    animator->SetBool("IsFlying", true);
    animator->SetInteger("IsRun", 3);  // wrong type
    EXPECT_FALSE(animator->GetBool("IsFlying"));
    EXPECT_FALSE(animator->GetBool("IsRun"));
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(logs.size(), 3u);
}

TEST_F(AnimatorTest, FaultyTransitionsAreLeftOutAndReported) {
    auto data = std::make_shared<AnimatorController>();
    data->AddBool("Ok");
    data->AddState("A", 1, true);
    data->AddState("B", 1, true);
    data->AddTransition("A", "Nowhere").When("Ok");
    data->AddTransition("A", "B").When("Missing");
    data->AddTransition("A", "B").When("Ok", ConditionMode::Greater);
    data->AddTransition("A", "B").When("Ok");
    EXPECT_EQ(data->Problems().size(), 3u);
    auto* a = world.CreateObject("faulty")->AddComponent<Animator>(data);
    EXPECT_EQ(logs.size(), 3u);
    a->Advance(0.1f);
    EXPECT_EQ(a->CurrentStateName(), "A");
    a->SetBool("Ok", true);
    a->Advance(0.1f);
    EXPECT_EQ(a->CurrentStateName(), "B");
}

}  // namespace
}  // namespace engine
