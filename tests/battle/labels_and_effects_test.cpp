/*
 * Checks the floating pickup labels and the small self-running effects by letting simulated time
 * pass. Labels compose their text from an amount and the stored language, rise, fade and end after
 * a fixed time. A label made directly is destroyed then, while one placed from a template is
 * switched off and used again by a later payout of that template. The effect tests add one
 * component to a bare object, set its fields before the first frame and compare position, alpha or
 * existence at chosen times. Objects expected to disappear are held through handles, which read
 * false once the object is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/monster_state.h"
#include "battle/pickup_labels.h"
#include "battle/small_effects.h"
#include "engine/present/text_mesh.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;

class Labels : public testing::BattleTest {
  protected:
    template <class L>
    L* Label() {
        // The text mesh goes on first, so it already exists when the label component is added. The
        // caller sets the amount afterwards and before the next frame, when the text is composed.
        engine::Object* o = world.CreateObject("label");
        o->AddComponent<engine::TextMesh>();
        return o->AddComponent<L>();
    }
    static std::string Shown(const PickupLabel* l) { return l->object().GetComponent<engine::TextMesh>()->Text(); }
    static void CosmicRecipe(engine::Object& o) {
        // A distinctive colour, so that a label placed again can be checked against its template's
        // colour.
        o.AddComponent<engine::TextMesh>()->SetColor(engine::Color::FromBytes(180, 120, 255));
        o.AddComponent<CosmicText>();
    }
};

TEST_F(Labels, ReadInTheStoredLanguage) {
    DataManager::isEnglish(true);
    auto* blue = Label<BlueRubyText>();
    blue->ruby = 30;
    auto* cosmic = Label<CosmicText>();
    cosmic->cosmic = 150;
    auto* stone = Label<DarkStoneText>();
    stone->stone = 4;
    auto* ruby = Label<RubyText>();
    ruby->ruby = 5;
    // The language flag was stored beforehand and the amounts are filled in; this frame runs the
    // start step that joins the two into text.
    RunFrames(1);
    EXPECT_EQ(Shown(blue), "Blue Ruby + 30");
    EXPECT_EQ(Shown(cosmic), "CosmicMatter + 150");
    EXPECT_EQ(Shown(stone), "Mystic Stone + 4");
    EXPECT_EQ(Shown(ruby), "Ruby + 5");

    // Only labels created from now on are checked in the other language.
    DataManager::isEnglish(false);
    auto* korean = Label<BlueRubyText>();
    korean->ruby = 30;
    auto* titanium = Label<TitaniumText>();
    titanium->titanium = 12;
    RunFrames(1);
    EXPECT_EQ(Shown(korean), "블루루비 + 30");
    EXPECT_EQ(Shown(titanium), "티타늄 + 12");
}

TEST_F(Labels, RiseFadeAndGoAfterTheirTime) {
    auto* cosmic = Label<CosmicText>();
    auto* ruby = Label<RubyText>();
    // Handles taken while both objects exist: the raw pointers would dangle once the labels are
    // destroyed, while a handle can still be asked.
    engine::Handle<engine::Object> c = &cosmic->object(), r = &ruby->object();
    RunSeconds(1);
    EXPECT_GT(cosmic->transform().Position().y, 0.5f);
    EXPECT_GT(ruby->transform().Position().y, 1.5f) << "rubies rise twice as fast";
    EXPECT_LT(cosmic->alpha.a, 1);
    // 2.1 s in total: past the cosmic label's 2 s but within the ruby label's longer life, which
    // is over by 3.1 s.
    RunSeconds(1.1);
    EXPECT_FALSE(c) << "a cosmic label goes after 2 s";
    EXPECT_TRUE(r);
    RunSeconds(1);
    EXPECT_FALSE(r);
}

// A label placed from a template is switched off when its time is up and placed again by the
// next payout of that template (another template's payout makes its own): at the new point,
// upright, in its first colour, with the new amount shown at once, and it goes again on time.
TEST_F(Labels, PlacedAgainByTheNextPayoutOfItsTemplate) {
    DataManager::isEnglish(true);
    const engine::TemplateRef cosmic = engine::MakeTemplate("cosmic", CosmicRecipe);
    const engine::TemplateRef other = engine::MakeTemplate("other cosmic", CosmicRecipe);
    // Without the argument FindAll leaves out switched-off objects, so this lists just the labels
    // on show.
    auto shownNow = [&] { return world.FindAll<CosmicText>(); };

    // The member pointer names both the label type and the field that receives the amount. The two
    // payouts overlap, so the second cannot reuse the first label and a pair is made.
    PlacePickupLabel(&CosmicText::cosmic, cosmic, {1, 0, 0}, 150);
    PlacePickupLabel(&CosmicText::cosmic, cosmic, {2, 0, 0}, 3);
    const auto firstTwo = shownNow();
    ASSERT_EQ(firstTwo.size(), 2u);
    // Read before any frame has run, since fading soon changes the alpha.
    const engine::Color color = firstTwo[0]->GetComponent<engine::TextMesh>()->GetColor();
    RunFrames(1);
    EXPECT_EQ(Shown(firstTwo[0]), "CosmicMatter + 150");
    RunSeconds(2.1);
    EXPECT_TRUE(shownNow().empty());
    EXPECT_EQ(world.FindAll<CosmicText>(true).size(), 2u) << "kept, switched off";

    PlacePickupLabel(&CosmicText::cosmic, other, {0, 0, 0}, 1);
    PlacePickupLabel(&CosmicText::cosmic, cosmic, {5, 0, 0}, 42);
    // Two parked labels plus one made for the other template: the second payout reused a parked
    // label and added none.
    EXPECT_EQ(world.FindAll<CosmicText>(true).size(), 3u);
    // Two labels are on show, one from each template, so the reused one is picked by its source
    // template.
    CosmicText* again = nullptr;
    for (CosmicText* l : shownNow())
        if (l->object().SourceTemplate() == cosmic) again = l;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, firstTwo[0]) << "the first one parked comes back first";
    // No frame has run since the payout: a label that has already started once shows its new
    // amount immediately.
    EXPECT_EQ(Shown(again), "CosmicMatter + 42");
    EXPECT_EQ(again->transform().Position(), engine::Vector3(5, 0, 0));
    EXPECT_EQ(again->GetComponent<engine::TextMesh>()->GetColor(), color);
    EXPECT_EQ(again->alpha.a, color.a);
    RunSeconds(1);
    EXPECT_GT(again->transform().Position().y, 0.5f);
    // Falling again from the full colour, so the fade was restarted and not carried on from its
    // earlier end.
    EXPECT_LT(again->alpha.a, color.a);
    // 2.1 s after the second placing: the timer started afresh too.
    RunSeconds(1.1);
    EXPECT_FALSE(again->object().ActiveSelf());
}

// A label made ahead (in a scene's build, whose steps wait for its end, or outside one) waits
// switched off, showing nothing; the first payout of its template places it rather than making
// one, shown from its start step as a new label is, and it is parked again after its time.
// Another template's payout leaves it waiting.
TEST_F(Labels, MadeAheadForTheFirstPayoutOfItsTemplate) {
    DataManager::isEnglish(true);
    for (const bool inBuild : {true, false}) {
        SCOPED_TRACE(inBuild ? "in a build" : "outside a build");
        // Made anew in each pass, so labels left from the first pass are not counted in the
        // second.
        const engine::TemplateRef cosmic = engine::MakeTemplate("cosmic", CosmicRecipe);
        const engine::TemplateRef other = engine::MakeTemplate("other cosmic", CosmicRecipe);
        auto madeFrom = [&](const engine::TemplateRef& t) {
            std::vector<CosmicText*> out;
            // Passing true includes switched-off labels, which is the state a prepared one waits
            // in.
            for (CosmicText* l : world.FindAll<CosmicText>(true))
                if (l->object().SourceTemplate() == t) out.push_back(l);
            return out;
        };
        if (inBuild) {
            // Its scope ends with this block, so the build is over before the label is inspected.
            engine::World::Batch build(world);
            PrepareLabel(world, cosmic);
        } else {
            PrepareLabel(world, cosmic);
        }
        const auto made = madeFrom(cosmic);
        ASSERT_EQ(made.size(), 1u);
        CosmicText* label = made[0];
        // A frame passes to show that waiting does not start the label: it stays off and without
        // text.
        RunFrames(1);
        EXPECT_FALSE(label->object().ActiveSelf());
        EXPECT_EQ(Shown(label), "");

        PlacePickupLabel(&CosmicText::cosmic, other, {}, 1);
        EXPECT_FALSE(label->object().ActiveSelf());
        EXPECT_EQ(madeFrom(other).size(), 1u);
        PlacePickupLabel(&CosmicText::cosmic, cosmic, {3, 0, 0}, 7);
        // Still one: the payout took the waiting label and made no other.
        EXPECT_EQ(madeFrom(cosmic).size(), 1u);
        EXPECT_TRUE(label->object().ActiveSelf());
        EXPECT_EQ(label->transform().Position(), engine::Vector3(3, 0, 0));
        // Unlike a label that is placed again, this one has never started, so its text appears a
        // frame later.
        EXPECT_EQ(Shown(label), "") << "shown from its start step";
        RunFrames(1);
        EXPECT_EQ(Shown(label), "CosmicMatter + 7");
        RunSeconds(2.1);
        EXPECT_FALSE(label->object().ActiveSelf()) << "parked again after its 2 s";
    }
}

class Effects : public testing::BattleTest {};

TEST_F(Effects, SelfDestructTimers) {
    // Returns a handle, not a pointer, because the tests below ask whether the object still exists
    // after its timer.
    auto make = [&](auto adder) {
        engine::Object* o = world.CreateObject("fx");
        adder(*o);
        return engine::Handle<engine::Object>(o);
    };
    auto script = make([](engine::Object& o) { o.AddComponent<SelfDestroyScript>(); });
    // Zero switches the timer off instead of ending the object at once; it is still there after
    // more than 100 s.
    auto never = make([](engine::Object& o) { o.AddComponent<SelfDestruct>()->selfdestruct_in = 0; });
    auto four = make([](engine::Object& o) { o.AddComponent<SelfDestruct>(); });
    auto sink = make([](engine::Object& o) { o.AddComponent<Move>(); });
    // Just short of the 3 s at which two of them go.
    RunSeconds(2.9);
    EXPECT_TRUE(script && never && four && sink);
    // With the frame counter at 101 this expects -50, and the tolerance allows one step of 0.5
    // either way.
    EXPECT_NEAR(sink->transform().Position().y, -0.5f * static_cast<float>(world.clock().frame - 1), 0.51f)
        << "half a unit down per frame, whatever the frame time";
    // 3.1 s: the script and the sinking object are gone, while the default timer lasts until some
    // point before 4.1 s.
    RunSeconds(0.2);
    EXPECT_FALSE(script);
    EXPECT_FALSE(sink);
    EXPECT_TRUE(four);
    RunSeconds(1);
    EXPECT_FALSE(four);
    RunSeconds(100);
    EXPECT_TRUE(never);
}

TEST_F(Effects, RandomAttackIntervalAroundItsBase) {
    for (int i = 0; i < 200; ++i) {
        engine::Object* o = world.CreateObject("monster");
        auto* m = o->AddComponent<MonsterState>();
        // Set before the first frame, in which the interval is drawn: a base of 1 gives 0.8 to
        // 1.2, a fifth either way.
        o->AddComponent<RandomAS>()->random = 1.0f;
        RunFrames(1);
        EXPECT_GE(m->atkSpeed, 0.8f);
        EXPECT_LE(m->atkSpeed, 1.2f);
        // Removed each round so that 200 monsters do not pile up in the world.
        world.Destroy(o);
    }
}

TEST_F(Effects, BobbingGoesUpThenDownAgain) {
    engine::Object* o = world.CreateObject("bob");
    o->AddComponent<UpDown>()->height = 5;
    // Sampled on the way up; after one second in total the object must be lower than this again.
    RunSeconds(0.45);
    const float top = o->transform().Position().y;
    EXPECT_GT(top, 0);
    RunSeconds(0.55);
    EXPECT_LT(o->transform().Position().y, top);
    engine::Object* still = world.CreateObject("still");
    still->AddComponent<UpDown>()->height = 0;
    RunSeconds(1);
    // An exact comparison is possible because a height of 0 adds nothing at any moment.
    EXPECT_EQ(still->transform().Position().y, 0);
}

TEST_F(Effects, BlinkingStartsEachPhaseFromItsEnd) {
    engine::Object* o = world.CreateObject("text");
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<TextFade>();
    EXPECT_EQ(text->color.a, 0);
    RunSeconds(1);
    // Half way after 1 s, so a full phase takes 2 s.
    EXPECT_NEAR(text->color.a, 0.5f, 0.02f);
    // 2.1 s is 0.1 s into the fade-out, so about 0.95 is expected. The range also rules out an
    // alpha that overshoots 1 or drops back to 0.
    RunSeconds(1.1);
    EXPECT_LT(text->color.a, 1) << "fading from exactly 1";
    EXPECT_GT(text->color.a, 0.9f);
}

TEST_F(Effects, ImagesStartAgainWhenReEnabled) {
    engine::Object* o = world.CreateObject("image");
    auto* image = o->AddComponent<engine::Image>();
    o->AddComponent<ImageFade>();
    RunSeconds(1);
    EXPECT_GT(image->color.a, 0.4f);
    // Off and on without a frame between: the alpha of more than 0.4 must be dropped by enabling
    // alone, not carried on.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_LT(image->color.a, 0.01f) << "from 0, one frame's step at most";
}

}  // namespace
}  // namespace battle
