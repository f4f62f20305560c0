#pragma once

namespace engine {
class World;
class Transform;
class Object;
}  // namespace engine

// The lobby's progress panels, each built hidden under the canvas with a menu button that opens
// it ("missionMenu", "dailyRewardMenu", "bossDic") and a "closeBtn" inside. Each returns its panel.
namespace scenes {

// "questPanel" with its QuestManager; makes sure the server date service exists.
engine::Object* BuildQuestPanel(engine::World& world, engine::Transform& canvas);
// "dailyRewardPanel" with its DailyReward; makes sure the server date service exists.
engine::Object* BuildDailyRewardPanel(engine::World& world, engine::Transform& canvas);
// "bossDicPanel": the 26 entries ("bossEntry1" ... "bossEntry106") and the shared details panel "UI".
engine::Object* BuildBossInfoPanel(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
