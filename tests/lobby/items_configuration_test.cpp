/*
 * Checks how one equipment slot switches between its variants and their materials. A slot holds a
 * list of items, each with a model or a template and one row of material choices per material slot
 * of the renderer; counters remember which item and which choice are in use. The tests build a
 * slot with a worn model, call ActivateModel, ChangeMaterial or PrepareVariants, and compare the
 * renderer, the counters and the log with what they should hold, mostly for indices that do not
 * exist.
 */
#include "lobby/items_configuration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/present/renderer.h"
#include "tests/engine/log_capture.h"

namespace lobby {
namespace {

using ::testing::ElementsAre;

// A slot with one authored variant wearing two material slots, a template and the empty variant.
class Slot : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* character = world.CreateObject("Ranger");
        authored = world.CreateObject("Visor", &character->transform());
        renderer = authored->AddComponent<engine::MeshRenderer>();
        renderer->SetMaterials({steel, glass});
        slot.displayName = "Helmet";
        slot.slot = world.CreateObject("HeadSocket", &character->transform());
        ItemsConfiguration::item visor;
        visor.model = authored;
        // One row per renderer slot, each starting at choice 0, which matches the steel and glass
        // the renderer already wears.
        visor.materials = {Materials{{steel, gold}, 0}, Materials{{glass, gold}, 0}};
        ItemsConfiguration::item crest;
        crest.templateModel = engine::MakeTemplate("Crest", [](Object&) {});
        slot.items = {visor, crest};
        // Makes the authored model the current item, the state the tests start from.
        slot.ActivateModel(0);
    }
    using Object = engine::Object;
    std::vector<std::string> Worn() {
        std::vector<std::string> out;
        for (const auto& m : renderer->Materials()) out.push_back(m->name);
        return out;
    }

    engine::World world;
    engine::MaterialRef steel = engine::MakeMaterial("Steel"), glass = engine::MakeMaterial("Glass"),
                        gold = engine::MakeMaterial("Gold");
    Object* authored = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    ItemsConfiguration slot;
};

TEST_F(Slot, AnIndexOutOfRangeIsLoggedAndChangesNothing) {
    engine::testing_support::LogCapture log;
    // Two items make 0 and 1 the valid indices, so 2 is the first one past the end.
    slot.ActivateModel(2);
    slot.ActivateModel(-1);
    EXPECT_THAT(log.Lines(), ElementsAre("Element index out of range. index: 2 | items count: 2 | Name: Helmet",
                                         "Element index out of range. index: -1 | items count: 2 | Name: Helmet"));
    EXPECT_EQ(slot.counter, 0);
    EXPECT_EQ(slot.currentItem.Get(), authored);
    EXPECT_TRUE(authored->ActiveSelf());
}

TEST_F(Slot, AMaterialSlotOrChoiceTheVariantLacksLeavesTheModelAsItIs) {
    // Row 1 is glass then gold, so choice 1 puts gold in the second renderer slot, and the row's
    // counter moves to 1.
    slot.ChangeMaterial(1, 1);
    EXPECT_THAT(Worn(), ElementsAre("Steel", "Gold"));
    EXPECT_EQ(slot.items[0].materials[1].GetCounter(), 1);
    // The first number is the material slot and the second the choice; each pair has one of them
    // just outside 0 to 1.
    for (auto [j, m] : {std::pair{2, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        slot.ChangeMaterial(j, m);
        EXPECT_THAT(Worn(), ElementsAre("Steel", "Gold")) << j << "," << m;
    }
    EXPECT_EQ(slot.items[0].materials[0].GetCounter(), 0);
    // A renderer with fewer slots than the variant's rows.
    renderer->SetMaterials({steel});
    // Row 1 exists in the variant, but the renderer now has slot 0 alone, so there is nowhere to
    // put the glass.
    slot.ChangeMaterial(1, 0);
    EXPECT_THAT(Worn(), ElementsAre("Steel"));
}

TEST_F(Slot, ATemplateSlotStartsOnTheEmptyVariant) {
    ItemsConfiguration templates;
    templates.items = {slot.items[1]};
    // A counter beyond the list is set back to 0, which is the empty variant once PrepareVariants
    // has put it in front and Crest has moved to index 1.
    templates.counter = 3;
    templates.PrepareVariants();
    ASSERT_EQ(templates.items.size(), 2u);
    EXPECT_EQ(templates.items[0].ModelName(), "");
    EXPECT_EQ(templates.items[1].ModelName(), "Crest");
    EXPECT_EQ(templates.counter, 0);
    slot.PrepareVariants();  // an authored first variant: left as it is
    EXPECT_EQ(slot.items.size(), 2u);
}

}  // namespace
}  // namespace lobby
