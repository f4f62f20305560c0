/*
 * Builds the daily reward panel, with a timer button to claim and a second button to watch an ad.
 * Two components share the panel: DailyReward holds the labels and both buttons, and GoogleAd3
 * holds a reference back to DailyReward. The claim click goes to DailyReward and the ad click to
 * GoogleAd3.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lobby/daily_reward.h"
#include "scenes/lobby/progress_panels.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_parts.h"
#include "services/google_ad3.h"
#include "state/time_manager.h"

namespace scenes {
using namespace progress;

engine::Object* BuildDailyRewardPanel(engine::World& world, engine::Transform& canvas) {
    // Done before the DailyReward component is added, so the time manager is already in the world
    // by then.
    state::TimeManager::EnsureExists(world);
    engine::Object* panel = HiddenPanel(world, "dailyRewardPanel", canvas);
    auto* daily = panel->AddComponent<lobby::DailyReward>();
    engine::Transform& root = panel->transform();

    AddText(world, "dailyTitle", root, "일일 보상");
    daily->timeLabel = AddText(world, "timeLabel", root, "");
    engine::Button* claim = AddButton(world, "timerButton", root);
    claim->interactable = false;  // the probe and the day test open it
    claim->onClick.AddBinding(*daily, "rewardClicked");
    daily->timerButton = claim;
    daily->getText = AddText(world, "getText", claim->transform(), "받기");

    daily->adText = AddText(world, "adText", root, "광고 시청 시 보상 2배");
    daily->activeText = AddText(world, "activeText", root, "");
    // Showing the ad belongs to the ad placement that sits on this panel.
    engine::Button* ad = AddButton(world, "adBtn", root);
    daily->adBtn = ad;
    auto* adPlacement = panel->AddComponent<services::GoogleAd3>();
    // The placement needs this link to reach the panel's reward component, since the ad button
    // itself is not bound to DailyReward.
    adPlacement->dailyReward = daily;
    ad->onClick.AddBinding(*adPlacement, "ShowRewardedAd");
    daily->adBtnText = AddText(world, "adBtnText", ad->transform(), "시청");
    // These amounts start empty; DailyReward holds the references through which they can be
    // filled.
    daily->cosmicText = AddText(world, "cosmicText", root, "");
    daily->blueText = AddText(world, "blueText", root, "");
    AddPanelSwitch(world, "closeBtn", root, *panel, false);

    AddText(world, "text", AddPanelSwitch(world, "dailyRewardMenu", canvas, *panel, true)->transform(),
            "일일 보상");
    return panel;
}

QX_SCENE_PART("lobby", BuildDailyRewardPanel);

}  // namespace scenes
