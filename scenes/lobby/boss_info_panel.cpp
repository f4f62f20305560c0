/*
 * Builds the lobby's boss dictionary: a hidden panel with one button per boss and a single details
 * panel that all the buttons share. Each button carries its own ShowBossStat, which knows its boss
 * index and holds handles to the shared panel and text, so a click needs no lookup here. Entries
 * from index 10 up also get a first-reward label.
 */
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/first_reward.h"
#include "lobby/show_boss_stat.h"
#include "scenes/lobby/progress_panels.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_parts.h"

namespace scenes {
using namespace progress;

namespace {

// The stage bosses from 10 on and every world boss pay a first-clear reward.
constexpr int kFirstRewardFrom = 10;

// The entry's "First Reward" label, struck through once that reward has been paid.
void FirstRewardLabel(engine::World& world, engine::Transform& entry, int index) {
    engine::Text* title = AddText(world, "FirstReward", entry, "첫 보상");
    engine::Object* strike = Element(world, "line", title->object().transform());
    auto* line = strike->AddComponent<engine::Image>();
    // Starts hidden, so an unpaid reward never shows as struck through; the FirstReward component
    // receives the image and the index to decide by.
    line->SetEnabled(false);
    auto* reward = title->object().AddComponent<lobby::FirstReward>();
    reward->line = line;
    reward->stage = index;
}

}  // namespace

engine::Object* BuildBossInfoPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* dictionary = HiddenPanel(world, "bossDicPanel", canvas);
    engine::Transform& root = dictionary->transform();

    // The details panel every entry writes into; it stays open with its last text until closed.
    engine::Object* details = HiddenPanel(world, "UI", root);
    // Created before the entries because each of them stores a handle to this text and its panel.
    engine::Text* bossText = AddText(world, "bossText", details->transform(), "");
    AddPanelSwitch(world, "closeBtn", details->transform(), *details, false);

    engine::Transform& entries = Element(world, "entries", root)->transform();
    // Stage bosses 1 to 20, then world bosses 101 to 106: 26 entries, with no buttons for the gap
    // between.
    static constexpr int kIndexes[] = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  11,  12,  13,
                                       14, 15, 16, 17, 18, 19, 20, 101, 102, 103, 104, 105, 106};
    for (int index : kIndexes) {
        engine::Button* entry = AddButton(world, "bossEntry" + std::to_string(index), entries);
        auto* stat = entry->object().AddComponent<lobby::ShowBossStat>();
        stat->bossIndex = index;
        stat->UI = engine::Handle<engine::Object>(details);
        stat->bossText = engine::Handle<engine::Text>(bossText);
        entry->onClick.AddBinding(*stat, "ShowStat");
        // Index 9 gets no label, while 10 and 101 do.
        if (index >= kFirstRewardFrom) FirstRewardLabel(world, entry->object().transform(), index);
    }
    AddPanelSwitch(world, "closeBtn", root, *dictionary, false);

    AddText(world, "text", AddPanelSwitch(world, "bossDic", canvas, *dictionary, true)->transform(),
            "보스 도감");
    return dictionary;
}

QX_SCENE_PART("lobby", BuildBossInfoPanel);

}  // namespace scenes
