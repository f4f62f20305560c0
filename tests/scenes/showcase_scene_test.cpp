/*
 * Builds the character showcase from a table and works its rows as a player would, checking the
 * lists on screen against the objects, materials and clips they control. Open parses the text,
 * builds the scene and runs one frame; the helpers then read or change a row by its path under
 * Canvas. Changing the character, preset or variant rebuilds rows and marks old objects for
 * destruction, and they go only in a later frame. Many checks therefore ask for DestroyRequested.
 * The last test leaves the screen out and checks that the parser refuses tables the screen could
 * not handle.
 */
#include "scenes/showcase_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/present/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "lobby/character_rotate.h"
#include "lobby/generate_gui.h"
#include "lobby/preset_character.h"
#include "scenes/showcase_table.h"
#include "scenes/table_reader.h"
#include "tests/scenes/damaged_table_cases.h"
#include "tests/engine/support/expect_near.h"

namespace scenes {
namespace {

using engine::Object;
using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60;

std::string ShippedText() {
    return ReadTableFile(QUARNIX_SOURCE_DIR "/data/showcase.json").value_or("");
}

// One character with a preset, a template slot and a clip list whose default is not the first.
constexpr const char* kOneCharacter = R"({
  "materials": [{"name": "Red", "color": [1, 0, 0]}, {"name": "Blue", "color": [0, 0, 1]}],
  "camera": {"position": [0, 1, -4], "angles": [0, 0, 0]},
  "turntable": {"rotationSpeed": 1},
  "characters": [{
    "name": "Solo", "position": [2, 0, 3], "yaw": 90,
    "body": [{"name": "SoloBody", "position": [0, 1, 0], "renderer": "mesh", "materials": ["Red"]}],
    "animation": {"default": "Wave", "clips": [{"name": "Stand", "length": 1, "loop": true},
                                               {"name": "Wave", "length": 1, "loop": false}]},
    "slots": [{"displayName": "Hat", "slot": {"name": "HatSocket", "position": [0, 2, 0]}, "counter": 0,
               "variants": [{"inScene": false,
                             "model": {"name": "Beret", "renderer": "mesh", "materials": ["Red", "Blue"]},
                             "materials": [{"aviableMaterials": ["Red", "Blue"], "counter": 0}]}]}],
    "presets": [{"name": "Costume", "body": [{"name": "CostumeBody", "position": [0, 1, 0],
                                              "renderer": "mesh", "materials": ["Blue"]}]}]
  }]
})";

class Showcase : public ::testing::Test {
  protected:
    // Returns void because gtest's ASSERT macros need it. The parsed table is moved into the
    // fixture before the scene is built from it, so it lasts as long as the test.
    void Open(const std::string& text) {
        std::string error;
        auto parsed = ParseShowcaseTable(text, error);
        ASSERT_TRUE(parsed) << error;
        table = std::move(*parsed);
        BuildShowcase(world, table);
        // The GUI fills its rows when it starts, which takes a frame.
        world.Frame(kFrame);
        gui = world.FindFirst<lobby::GenerateGUI>();
        ASSERT_NE(gui, nullptr);
    }
    // Input is global, so a state left by an earlier test would reach this one.
    void SetUp() override { engine::Input::Reset(); }

    // The live groups under a holder, by title.
    std::vector<std::string> Groups(const char* holder) {
        std::vector<std::string> names;
        // Rows that were replaced stay among the children until the next frame, so those marked
        // for destruction are skipped; otherwise a group would be listed twice after a change.
        // Each group's title must also equal its object's name.
        for (engine::Transform* t : ui.Find(std::string("Canvas/") + holder)->transform().Children())
            if (!t->object().DestroyRequested()) {
                names.push_back(t->object().Name());
                auto* title = t->object().GetComponentInChildren<engine::Text>();
                EXPECT_EQ(title ? title->text : "", names.back());
            }
        return names;
    }
    // Reports a missing row by its path and hands back null, which Options and Shown turn into an
    // empty result instead of a crash.
    engine::Dropdown* List(const std::string& row) {
        auto* d = ui.FindWidget<engine::Dropdown>("Canvas/" + row + "/assetList");
        EXPECT_NE(d, nullptr) << row;
        return d;
    }
    std::vector<std::string> Options(const std::string& row) {
        std::vector<std::string> out;
        if (auto* d = List(row))
            for (const auto& o : d->Options()) out.push_back(o.text);
        return out;
    }
    std::string Shown(const std::string& row) {
        auto* d = List(row);
        // The dropdown's value is a position in its options.
        return d ? d->Options()[static_cast<std::size_t>(d->Value())].text : "";
    }
    // Goes through the dropdown in the UI, so the same listeners run as for a player's choice.
    void Choose(const std::string& row, const std::string& option) {
        ASSERT_TRUE(ui.ChooseDropdown("Canvas/" + row + "/assetList", option)) << ui.LastError();
    }
    engine::Renderer* RendererOf(const char* path) {
        Object* o = ui.Find(path);
        return o ? o->GetComponent<engine::Renderer>() : nullptr;
    }
    std::vector<std::string> MaterialNames(engine::Renderer* r) {
        std::vector<std::string> out;
        for (const auto& m : r->Materials()) out.push_back(m->name);
        return out;
    }
    // The object the turntable rotates, which must follow whichever character or preset is
    // showing.
    Object* Turned() { return gui->GetComponent<lobby::CharacterRotate>()->objectToRotate.Get(); }

    engine::World world;
    engine::UiDriver ui{world};
    ShowcaseTable table;
    lobby::GenerateGUI* gui = nullptr;
};

TEST_F(Showcase, RowsAndLabelsComeInOrderFromTheCharactersLists) {
    Open(ShippedText());
    EXPECT_THAT(Groups("rightHolder"), ElementsAre("Characters", "Presets", "Animations"));
    EXPECT_THAT(Options("rightHolder/Characters/options"), ElementsAre("Ranger", "Engineer"));
    EXPECT_THAT(Options("rightHolder/Presets/options"), ElementsAre("None", "DesertRanger", "NightRanger"));
    EXPECT_EQ(Shown("rightHolder/Presets/options"), "None");
    EXPECT_THAT(Groups("itemsUIHolder"), ElementsAre("Helmet", "Backpack"));
    // An authored first variant: no "None"; a template slot starts on "None", showing nothing.
    EXPECT_THAT(Options("itemsUIHolder/Helmet/options"), ElementsAre("FieldCap", "VisorHelmet", "CrestHelmet"));
    EXPECT_THAT(Options("itemsUIHolder/Helmet/material0"), ElementsAre("Olive", "Khaki", "Navy"));
    // The cap has one list of materials, so it gets row material0 and no second row.
    EXPECT_EQ(ui.Find("Canvas/itemsUIHolder/Helmet/material1"), nullptr);
    EXPECT_THAT(Options("itemsUIHolder/Backpack/options"), ElementsAre("None", "FieldPack", "JetPack"));
    EXPECT_EQ(Shown("itemsUIHolder/Backpack/options"), "None");
    // With None chosen there is no copy in the socket, and so nothing to give a material row to.
    EXPECT_EQ(ui.Find("Ranger/BackSocket")->transform().ChildCount(), 0);
    EXPECT_EQ(ui.Find("Canvas/itemsUIHolder/Backpack/material0"), nullptr);
    EXPECT_THAT(Options("rightHolder/Animations/options"), ElementsAre("Idle", "Walk", "Shoot"));
    auto* animation = ui.Find("Ranger")->GetComponent<engine::Animation>();
    // The clips are listed, but opening the screen does not start one.
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(ui.Find("Engineer")->ActiveSelf());
    EXPECT_EQ(Turned(), ui.Find("Ranger"));

    // Changing the character hides the old one and rebuilds both holders from the new one's lists.
    Choose("rightHolder/Characters/options", "Engineer");
    EXPECT_FALSE(ui.Find("Ranger")->ActiveSelf());
    EXPECT_THAT(Groups("rightHolder"), ElementsAre("Characters", "Animations"));  // no presets
    EXPECT_THAT(Groups("itemsUIHolder"), ElementsAre("Tool"));
    EXPECT_EQ(Shown("rightHolder/Animations/options"), "Repair");  // the default clip, not the first
    EXPECT_EQ(Turned(), ui.Find("Engineer"));

    // One step back from Repair is Idle, and stepping to a clip also plays it.
    ui.Press("Canvas/rightHolder/Animations/options/previousButton");
    EXPECT_TRUE(ui.Find("Engineer")->GetComponent<engine::Animation>()->IsPlaying("Idle"));
}

TEST_F(Showcase, OneCharacterHasNoCharacterRow) {
    Open(kOneCharacter);
    EXPECT_THAT(Groups("rightHolder"), ElementsAre("Presets", "Animations"));
    EXPECT_THAT(Groups("itemsUIHolder"), ElementsAre("Hat"));
    EXPECT_THAT(Options("itemsUIHolder/Hat/options"), ElementsAre("None", "Beret"));
    // Wave is the second clip in the table, so the row follows the default and not the list order.
    EXPECT_EQ(Shown("rightHolder/Animations/options"), "Wave");
    EXPECT_EQ(Turned(), ui.Find("Solo"));
}

TEST_F(Showcase, StepsStopAtBothEnds) {
    Open(ShippedText());
    const std::string row = "Canvas/itemsUIHolder/Helmet/options";
    // Press returns false when a button cannot be used. The helmet starts on the first of three
    // variants, so there is no way back, and two steps forward reach the last, where next is
    // refused in turn.
    EXPECT_FALSE(ui.Press(row + "/previousButton"));
    EXPECT_TRUE(ui.Press(row + "/nextButton"));
    EXPECT_TRUE(ui.Press(row + "/nextButton"));
    EXPECT_EQ(Shown("itemsUIHolder/Helmet/options"), "CrestHelmet");
    EXPECT_FALSE(ui.Press(row + "/nextButton"));
    // Past the end the step itself does nothing, whatever the buttons say.
    int applied = 0;
    auto* holder = ui.Find(row)->GetComponent<lobby::OptionsHolder>();
    // Calls the step directly, past the disabled button. The callback must not run, since there is
    // no option after the third to apply.
    lobby::GenerateGUI::Step(*holder, +1, [&] { ++applied; });
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(Shown("itemsUIHolder/Helmet/options"), "CrestHelmet");
    EXPECT_TRUE(ui.Press(row + "/previousButton"));
    EXPECT_EQ(Shown("itemsUIHolder/Helmet/options"), "VisorHelmet");
}

TEST_F(Showcase, APresetStandsInForTheCharacterUntilNoneOrAnItemChange) {
    Open(ShippedText());
    Object* ranger = ui.Find("Ranger");
    auto* presets = ranger->GetComponent<lobby::PresetCharacter>();
    Choose("rightHolder/Presets/options", "DesertRanger");
    // The preset is an object of its own, separate from the ranger, which is only hidden.
    Object* desert = presets->GetCurrentCharacter();
    ASSERT_NE(desert, nullptr);
    EXPECT_FALSE(ranger->ActiveSelf());
    // The preset must appear where the ranger stood and face the same way, or the figure would
    // jump on the turntable.
    engine::testing::ExpectNear(desert->transform().Position(), ranger->transform().Position());
    EXPECT_NEAR(engine::Angle(desert->transform().Rotation(), ranger->transform().Rotation()), 0, 1e-3);
    EXPECT_EQ(Turned(), desert);
    // The animation row now lists the preset's clips in place of the ranger's Idle, Walk and
    // Shoot.
    EXPECT_THAT(Options("rightHolder/Animations/options"), ElementsAre("Salute", "Idle"));

    // Another preset replaces it; "None" brings the character back.
    Choose("rightHolder/Presets/options", "NightRanger");
    // Destruction waits for a frame and none has run since, so the old pointer can still be asked.
    EXPECT_TRUE(desert->DestroyRequested());
    Object* night = presets->GetCurrentCharacter();
    ASSERT_NE(night, nullptr);
    // A preset without clips leaves the animation row as it was, so the previous preset's clips
    // are still listed.
    EXPECT_THAT(Options("rightHolder/Animations/options"), ElementsAre("Salute", "Idle"));  // it has none
    Choose("rightHolder/Presets/options", "None");
    EXPECT_TRUE(night->DestroyRequested());
    EXPECT_TRUE(ranger->ActiveSelf());
    EXPECT_EQ(Turned(), ranger);

    // A variant change while a preset shows brings the character back with its own rows.
    Choose("rightHolder/Presets/options", "DesertRanger");
    Object* again = presets->GetCurrentCharacter();
    ASSERT_NE(again, nullptr);
    // The helmet belongs to the ranger, so changing it ends the preset: the ranger returns, the
    // preset row falls back to None and the turntable takes the ranger again.
    Choose("itemsUIHolder/Helmet/options", "VisorHelmet");
    EXPECT_TRUE(ranger->ActiveSelf());
    EXPECT_TRUE(again->DestroyRequested());
    EXPECT_EQ(Shown("rightHolder/Presets/options"), "None");
    EXPECT_EQ(Turned(), ranger);
    EXPECT_THAT(Options("rightHolder/Animations/options"), ElementsAre("Idle", "Walk", "Shoot"));
    // This frame carries out the destructions, after which neither preset may be left in the
    // world, including the ones replaced earlier.
    world.Frame(kFrame);
    int presetsLeft = 0;
    for (const char* name : {"DesertRanger", "NightRanger"}) presetsLeft += world.FindByName(name) != nullptr;
    EXPECT_EQ(presetsLeft, 0);
}

TEST_F(Showcase, VariantsAreHiddenOrCopiedAndCopiesGoWhenPutAway) {
    Open(ShippedText());
    // The cap and the visor are part of the scene under the ranger and are only switched on and
    // off. The crest helmet and the packs are templates, copied into a socket when chosen.
    Object* cap = ui.Find("Ranger/FieldCap");
    Object* visor = ui.Find("Ranger/VisorHelmet");
    EXPECT_TRUE(cap->ActiveSelf());
    EXPECT_FALSE(visor->ActiveSelf());

    Choose("itemsUIHolder/Helmet/options", "CrestHelmet");
    Object* crest = ui.Find("Ranger/HeadSocket/CrestHelmet");
    ASSERT_NE(crest, nullptr);
    // The copy must be a child of the socket, so that it moves with the head.
    EXPECT_EQ(crest->transform().Parent(), &ui.Find("Ranger/HeadSocket")->transform());
    EXPECT_FALSE(cap->ActiveSelf());
    Choose("itemsUIHolder/Helmet/options", "FieldCap");
    // Putting a copy away destroys it, so choosing it again makes a new one.
    EXPECT_TRUE(crest->DestroyRequested());
    EXPECT_TRUE(cap->ActiveSelf());  // the authored one comes back, not destroyed

    Choose("itemsUIHolder/Backpack/options", "FieldPack");
    Object* pack = ui.Find("Ranger/BackSocket/FieldPack");
    ASSERT_NE(pack, nullptr);
    // Its material rows dress the new copy as last chosen.
    EXPECT_THAT(MaterialNames(pack->GetComponent<engine::Renderer>()), ElementsAre("Olive", "Olive"));
    Choose("itemsUIHolder/Backpack/options", "None");
    EXPECT_TRUE(pack->DestroyRequested());
    // The material row goes together with the copy it was dressing.
    EXPECT_EQ(ui.Find("Canvas/itemsUIHolder/Backpack/material0"), nullptr);
}

TEST_F(Showcase, MaterialRowJChangesSlotJOnlyAndIsRememberedPerVariant) {
    Open(ShippedText());
    Choose("itemsUIHolder/Helmet/options", "VisorHelmet");
    // The visor is hidden and not destroyed when it is put away, so this pointer stays good
    // through the character changes below.
    engine::Renderer* visor = RendererOf("Ranger/VisorHelmet");
    EXPECT_THAT(MaterialNames(visor), ElementsAre("Steel", "Glass"));
    // Row 1 changes material slot 1 and must leave Steel in slot 0; the row 0 change that follows
    // must likewise leave Gold in slot 1.
    Choose("itemsUIHolder/Helmet/material1", "Gold");
    EXPECT_THAT(MaterialNames(visor), ElementsAre("Steel", "Gold"));
    Choose("itemsUIHolder/Helmet/material0", "Crimson");
    EXPECT_THAT(MaterialNames(visor), ElementsAre("Crimson", "Gold"));

    // Leaving the ranger and coming back rebuilds the rows, so the chosen variant and both
    // materials must come from what was remembered and not from the table's first entries.
    Choose("rightHolder/Characters/options", "Engineer");
    Choose("rightHolder/Characters/options", "Ranger");
    EXPECT_EQ(Shown("itemsUIHolder/Helmet/options"), "VisorHelmet");
    EXPECT_EQ(Shown("itemsUIHolder/Helmet/material0"), "Crimson");
    EXPECT_EQ(Shown("itemsUIHolder/Helmet/material1"), "Gold");
    EXPECT_THAT(MaterialNames(visor), ElementsAre("Crimson", "Gold"));
}

// The shipped text with one change, which must reject it with a reason naming the fault.
TEST(ShowcaseTable, TablesThatBreakTheScreensAssumptionsAreRefused) {
    // Positions count from 0 in the table, so a counter of 3 is the first one past a list of
    // three, for the materials and the variants alike. Messages count from 1: damage to presets[1]
    // is reported as presets 2. A slash is refused in a name because object paths use it to
    // separate names.
    const testing::DamagedTableCase cases[] = {
        {"a slot without variants", [](engine::Json& d) { d["characters"][0]["slots"][0]["variants"] = engine::Json::array(); },
         "variants is not a list of one or more"},
        {"more material rows than slots",
         [](engine::Json& d) {
             d["characters"][0]["slots"][0]["variants"][0]["materials"].push_back(
                 d["characters"][0]["slots"][0]["variants"][0]["materials"][0]);
         },
         "more material rows"},
        {"a choice past its list",
         [](engine::Json& d) { d["characters"][0]["slots"][0]["variants"][0]["materials"][0]["counter"] = 3; },
         "counter is past the end of aviableMaterials"},
        {"a variant past the list", [](engine::Json& d) { d["characters"][0]["slots"][0]["counter"] = 3; },
         "counter is past the end of variants"},
        {"an unknown default clip", [](engine::Json& d) { d["characters"][0]["animation"]["default"] = "Dance"; },
         "default is not one of the clips"},
        {"an unknown material", [](engine::Json& d) { d["characters"][1]["body"][0]["materials"][0] = "Chrome"; },
         "names a material"},
        {"an empty preset", [](engine::Json& d) { d["characters"][0]["presets"][1] = engine::Json::object(); },
         "presets 2: missing name"},
        {"two slots of one title",
         [](engine::Json& d) { d["characters"][0]["slots"][1]["displayName"] = "Helmet"; }, "given twice"},
        {"a name with a slash", [](engine::Json& d) { d["characters"][1]["name"] = "A/B"; }, "without spaces"},
    };
    testing::ExpectEachDamageRefused(cases, ShippedText(), [](const std::string& text, std::string& error) {
        return ParseShowcaseTable(text, error).has_value();
    });
    std::string error;
    // Valid JSON, but a list where an object is expected; it must give a reason and not a table.
    EXPECT_FALSE(ParseShowcaseTable("[]", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace scenes
